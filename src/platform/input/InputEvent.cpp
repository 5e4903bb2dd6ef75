/*
 * Writes input events as lines of text and reads them back. The writer and the line parser share
 * one word order, so a written line can be read again, and `parseInputEvents` applies the parser
 * line by line up to the first fault. The `error` text is part of the result, as it separates a
 * faulty line from one that holds no event.
 */
#include "platform/input/InputEvent.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>
#include <vector>

namespace gemhop::platform {
namespace {

const char* phaseName(InputEvent::Phase p) {
    switch (p) {
        case InputEvent::Phase::Down: return "down";
        case InputEvent::Phase::Move: return "move";
        case InputEvent::Phase::Up: return "up";
    }
    return "down";
}

std::optional<InputEvent::Phase> phaseFromName(std::string_view s) {
    if (s == "down") return InputEvent::Phase::Down;
    if (s == "move") return InputEvent::Phase::Move;
    if (s == "up") return InputEvent::Phase::Up;
    return std::nullopt;
}

// The whole word has to be used up: `from_chars` would accept the 12 of "12x", but the end check
// refuses it. Numbers too large for the type fail as well.
template <class T>
bool parseNumber(const std::string& s, T& out) {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size();
}

}  // namespace

// Gives lines such as "12 touch 0 3.5 4.25 down". A change to the words or their order must be
// made in `parseInputEvent` too.
std::string formatInputEvent(int frame, const InputEvent& e) {
    if (e.kind == InputEvent::Kind::Key)
        return fmt::format("{} key {} {}", frame, keyName(e.key), phaseName(e.phase));
    return fmt::format("{} touch {} {} {} {}", frame, e.touchId, e.position.x, e.position.y, phaseName(e.phase));
}

// An empty result has two meanings: with an empty `error` the line was blank or only a comment,
// otherwise it was faulty.
std::optional<std::pair<int, InputEvent>> parseInputEvent(std::string_view line, std::string& error) {
    error.clear();
    // '#' starts a comment, at the start of a line or after an event.
    line = line.substr(0, line.find('#'));
    std::istringstream in{std::string(line)};
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (words.empty()) return std::nullopt;

    int frame = 0;
    if (!parseNumber(words[0], frame) || frame < 0) {
        error = "a line must start with a frame number";
        return std::nullopt;
    }
    // The word count is part of the test, so a key line with a word too many or too few ends at
    // the general message below.
    if (words.size() == 4 && words[1] == "key") {
        auto key = keyFromName(words[2]);
        auto phase = phaseFromName(words[3]);
        if (!key) { error = "unknown key '" + words[2] + "'"; return std::nullopt; }
        // Move is a valid phase name but applies to touches alone, so it is refused here.
        if (!phase || *phase == InputEvent::Phase::Move) { error = "a key is 'down' or 'up'"; return std::nullopt; }
        return std::pair{frame, InputEvent{InputEvent::Kind::Key, *phase, *key, 0, {}}};
    }
    if (words.size() == 6 && words[1] == "touch") {
        int id = 0;
        float x = 0, y = 0;
        auto phase = phaseFromName(words[5]);
        if (!parseNumber(words[2], id) || !parseNumber(words[3], x) || !parseNumber(words[4], y)) {
            error = "a touch is 'touch ID X Y down|move|up'";
            return std::nullopt;
        }
        if (!phase) { error = "unknown touch phase '" + words[5] + "'"; return std::nullopt; }
        return std::pair{frame, InputEvent::touch(id, *phase, {x, y})};
    }
    error = "expected 'FRAME key NAME down|up' or 'FRAME touch ID X Y down|move|up'";
    return std::nullopt;
}

// Events are appended to what `events` already holds, and those read before a faulty line stay
// there on failure. Go by the return value: an empty text succeeds without touching `error`.
bool parseInputEvents(std::string_view text, std::vector<std::pair<int, InputEvent>>& events, std::string& error) {
    int number = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        // Blank and comment lines count too, so the number in the message matches the line in the
        // text.
        ++number;
        std::string_view line = text.substr(start, end - start);
        // Lines may end in CR LF; without this a line of only CR would not be a problem, but an
        // error message could quote less cleanly than the text reads.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        auto event = parseInputEvent(line, error);
        if (!error.empty()) {
            error = fmt::format("line {}: {}", number, error);
            return false;
        }
        if (event) events.push_back(*event);
        // Steps over the line break. After a final one `start` equals the size, so no extra empty
        // line is read.
        start = end + 1;
    }
    return true;
}

}  // namespace gemhop::platform
