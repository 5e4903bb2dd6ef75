/*
 * Turns replay text into header values and input events and back, and converts between key events
 * and a track of controls held per frame. Parsing stops at the first bad line with its number;
 * what it accepts ends up sorted by frame, which controlsFrom() and lastEventFrame() depend on.
 * eventsFor() and controlsFrom() are opposites: one writes only the changes in a track, the other
 * replays those changes to rebuild it.
 */
#include "ReplayFile.h"

#include "platform/services/RegularFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <system_error>

namespace gemhop::levels {

namespace fs = std::filesystem;
using platform::InputEvent;

namespace {

// 4 * 2^20 = 4194304 bytes, the limit handed to the file reader.
constexpr std::size_t kReplayLimit = std::size_t{4} << 20;

// from_chars stops quietly at the first character it cannot use, so the end is compared as well:
// "600" passes, while "600x", "1.5" and an empty text do not. The minus sign is refused by hand
// because signed types would accept it.
template <class T>
bool wholeNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && text[0] != '-' && ec == std::errc() && end == text.data() + text.size();
}

// Carriage returns go too, so files with Windows line ends read the same. A blank line comes back
// empty.
std::string trimmed(std::string s) {
    auto first = s.find_first_not_of(" \t\r");
    auto last = s.find_last_not_of(" \t\r");
    return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}

}  // namespace

std::optional<ReplayFile> ReplayFile::read(const fs::path& path, std::string& error) {
    auto text = platform::RegularFile::read(path, error, kReplayLimit);
    if (!text) {
        error = path.string() + ": " + error;
        return std::nullopt;
    }
    return parse(*text, path.string(), error);
}

std::optional<ReplayFile> ReplayFile::parse(const std::string& text, const std::string& name, std::string& error) {
    ReplayFile r;
    std::istringstream in(text);
    std::string line;
    auto fail = [&](int number, const std::string& why) {
        error = fmt::format("{}:{}: {}", name, number, why);
        return std::nullopt;
    };
    for (int number = 1; std::getline(in, line); ++number) {
        std::string t = trimmed(line);
        if (t.empty()) continue;
        if (t[0] == '#') {
            std::string body = trimmed(t.substr(1));
            std::istringstream words(body);
            std::string key, value;
            // The first word is the key and the rest of the line the value, so "# expect a b c"
            // gives "expect" and "a b c". A repeated frames, scene or seed line replaces the
            // earlier value, while expect lines add up.
            words >> key;
            std::getline(words >> std::ws, value);
            value = trimmed(value);
            if (key == "frames") {
                if (!wholeNumber(value, r.frames) || r.frames <= 0) return fail(number, "'# frames' needs a whole number above 0");
            } else if (key == "scene") {
                if (value.empty() || value.find(' ') != std::string::npos) return fail(number, "'# scene' needs one name");
                r.scene = value;
            } else if (key == "seed") {
                std::uint64_t seed = 0;
                if (!wholeNumber(value, seed)) return fail(number, "'# seed' needs a whole number");
                r.seed = seed;
            } else if (key == "expect") {
                if (value.empty()) return fail(number, "'# expect' needs what to expect");
                r.expectations.push_back(value);
            } else {
                // A comment whose first word is no known key is kept whole as a note. A bare "#"
                // becomes an empty note, which text() writes as "#" again.
                r.notes.push_back(body);
            }
            continue;
        }
        std::string why;
        auto event = platform::parseInputEvent(t, why);
        if (!event) return fail(number, why.empty() ? "not an event" : why);
        r.events.push_back(*event);
    }
    // The file may list frames in any order. The stable sort keeps the written order within one
    // frame, where a key's up and down would mean something else if swapped.
    std::stable_sort(r.events.begin(), r.events.end(), [](const Event& a, const Event& b) { return a.first < b.first; });
    return r;
}

// Notes are gathered at the top and the header follows in a fixed order, wherever the lines stood
// when read. Seed 0 is written, since the optional tells it from no seed; frames 0 means unset and
// is left out.
std::string ReplayFile::text() const {
    std::string out;
    for (const auto& n : notes) out += n.empty() ? "#\n" : "# " + n + "\n";
    if (!scene.empty()) out += "# scene " + scene + "\n";
    if (seed) out += fmt::format("# seed {}\n", *seed);
    if (frames > 0) out += fmt::format("# frames {}\n", frames);
    for (const auto& e : expectations) out += "# expect " + e + "\n";
    for (const auto& [frame, event] : events) out += platform::formatInputEvent(frame, event) + "\n";
    return out;
}

bool ReplayFile::write(const fs::path& path, std::string& error) const {
    fs::path partial = path;
    partial += ".partial";
    {
        // The inner block closes the stream before the rename. The flush pushes buffered bytes out
        // first, so a failed write is noticed while the old file is still in place.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text();
        if (!out.flush()) {
            error = "cannot write " + partial.string();
            return false;
        }
    }
    std::error_code ec;
    fs::rename(partial, path, ec);
    if (ec) {
        error = "cannot rename " + partial.string() + " to " + path.string() + ": " + ec.message();
        // The message is built before this call, which reuses ec and overwrites the rename's
        // error.
        fs::remove(partial, ec);
        return false;
    }
    return true;
}

// With first = 100 and the track Right, Right, Right + Jump, None, this gives Right down at 100,
// Jump down at 102 and both up at 103.
std::vector<ReplayFile::Event> ReplayFile::eventsFor(int first, const std::vector<Controls>& track) {
    std::vector<Event> out;
    Controls held = control::None;
    auto change = [&](int frame, Controls next) {
        // Releases before presses, so a left-to-right turn never has both held.
        for (const auto& ck : kControlKeys)
            if ((held & ck.control) && !(next & ck.control)) out.emplace_back(frame, InputEvent::keyUp(ck.key));
        for (const auto& ck : kControlKeys)
            if (!(held & ck.control) && (next & ck.control)) out.emplace_back(frame, InputEvent::keyDown(ck.key));
        held = next;
    };
    for (size_t i = 0; i < track.size(); ++i)
        if (track[i] != held) change(first + static_cast<int>(i), track[i]);
    // A track that ends with something held gets its releases on the frame just after it: two
    // frames of Right from 100 are let go at 102.
    if (held != control::None) change(first + static_cast<int>(track.size()), control::None);
    return out;
}

std::vector<Controls> ReplayFile::controlsFrom(int first, int count) const {
    // A negative count gives an empty track instead of wrapping to a huge size.
    std::vector<Controls> track(static_cast<size_t>(std::max(0, count)), control::None);
    Controls held = control::None;
    size_t next = 0;
    for (int i = 0; i < count; ++i) {
        int frame = first + i;
        // Events before the first frame are applied as well, so a key pressed at 50 and not
        // released shows as held from frame 100. The index only moves forward, so one pass over
        // the sorted events is enough.
        for (; next < events.size() && events[next].first <= frame; ++next) {
            const InputEvent& e = events[next].second;
            if (e.kind != InputEvent::Kind::Key) continue;
            for (const auto& ck : kControlKeys)
                if (ck.key == e.key) held = e.phase == InputEvent::Phase::Down ? (held | ck.control) : (held & ~ck.control);
        }
        // Stored after all of the frame's events, so a key pressed and released within one frame
        // does not show in the track.
        track[static_cast<size_t>(i)] = held;
    }
    return track;
}

}  // namespace gemhop::levels
