/*
 * Turns art text into an ArtSheet in one pass, line by line. Reader carries the state between
 * lines: the palette, the sprite being built and the frame being filled. Inside a frame a line is
 * a row of pixels; elsewhere it is a keyword line. A blank line or the end of the text closes a
 * frame, and the next 'sprite' line or the end of the text closes a sprite, which is when its
 * pivot and borders are settled against the frame size. Pixels are coloured as rows are read, so a
 * colour must be defined before the rows that use it.
 */
#include "platform/render/ArtParser.h"

#include "platform/render/ArtError.h"
#include "platform/services/RegularFile.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

namespace gemhop::platform {

namespace {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

// A '\r' is dropped only at the end, so files with CRLF line ends read like the others.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The words are views into `s`, so they are valid only as long as the text behind it.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        size_t start = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    // A word starting with '#' after the keyword begins a comment (a colour is not one).
    for (size_t k = 1; k < out.size(); ++k) {
        // Words 1 and 2 of a color line are exempt, as both the palette character and the colour
        // may start with '#'. So "color # #fff" keeps three words, while "pivot center # note" is
        // cut to two.
        if (out[k].front() == '#' && !(out[0] == "color" && k <= 2)) {
            out.resize(k);
            break;
        }
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Rgba> parseColour(std::string_view s) {
    if (s == "transparent") return Rgba{};
    if (s.empty() || s.front() != '#') return std::nullopt;
    s.remove_prefix(1);
    // With every digit checked here, the lambdas below never compute with hexDigit's -1.
    for (char c : s)
        if (hexDigit(c) < 0) return std::nullopt;
    auto byte = [&](size_t i) { return static_cast<std::uint8_t>(hexDigit(s[i]) * 16 + hexDigit(s[i + 1])); };
    // Times 17 doubles the digit: 'a' is 10 * 17 = 170, the same as "aa".
    auto nibble = [&](size_t i) { return static_cast<std::uint8_t>(hexDigit(s[i]) * 17); };
    switch (s.size()) {
        case 3: return Rgba{nibble(0), nibble(1), nibble(2), 255};
        case 6: return Rgba{byte(0), byte(2), byte(4), 255};
        case 8: return Rgba{byte(0), byte(2), byte(4), byte(6)};
        default: return std::nullopt;
    }
}

std::optional<float> parseNumber(std::string_view s) {
    float v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole word must be used up, so "12px" is refused instead of read as 12.
    if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<int> parseInt(std::string_view s) {
    int v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

bool validName(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
              c == '/' || c == '.'))
            return false;
    return true;
}

std::string describeChar(char c) {
    // The cast matters where char is signed: a byte above 127 would otherwise be negative.
    if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) >= 127) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned char>(c));
        return buf;
    }
    return std::string(1, c);
}

// All but Given depend on the frame size, which is unknown at the pivot line, so the choice is
// kept until closeSprite.
enum class Pivot { Given, Center, Bottom, TopLeft, BottomLeft };

// Good for one run, which moves the sheet out. It keeps a view of the text and a reference to the
// file name, so both must outlive it.
class Reader {
public:
    Reader(std::string_view text, const std::string& file) : text_(text), file_(file) {
        palette_.fill(std::nullopt);
        palette_[static_cast<unsigned char>('.')] = Rgba{};
    }

    ArtSheet run() {
        sheet_.file = file_;
        size_t pos = 0;
        int lineNo = 0;
        // The `<=` lets text that ends in a newline yield one last empty line: "a\n" is read as
        // "a" and then "".
        while (pos <= text_.size()) {
            size_t end = text_.find('\n', pos);
            if (end == std::string_view::npos) end = text_.size();
            std::string_view raw = text_.substr(pos, end - pos);
            ++lineNo;
            line(trim(raw), lineNo);
            if (end == text_.size()) break;
            pos = end + 1;
        }
        // The text may end inside a frame. The frame has to be closed first, because closeSprite
        // refuses a sprite whose frame list is empty.
        closeFrame(lineNo);
        closeSprite(lineNo);
        return std::move(sheet_);
    }

private:
    [[noreturn]] void fail(int line, const std::string& message) const { throw ArtError(file_, line, message); }

    void line(std::string_view s, int no) {
        // Keywords and '#' mean nothing special in here: a row may start with '#' if the palette
        // has it, and the next keyword needs a blank line before it.
        if (inFrame_) {
            if (s.empty()) {
                closeFrame(no);
                return;
            }
            row(s, no);
            return;
        }
        if (s.empty() || s.front() == '#') return;
        // The line is trimmed and not empty, so there is at least one word and w[0] is valid.
        auto w = words(s);
        std::string_view key = w[0];
        if (key == "color") {
            // Anything after the colour is a note about it.
            if (w.size() < 3) fail(no, "expected 'color <character> <#rrggbb>'");
            // The size is in bytes, so a character that takes several in UTF-8 is refused.
            if (w[1].size() != 1) fail(no, "a palette entry is one character, got '" + std::string(w[1]) + "'");
            char c = w[1][0];
            if (c == '.') fail(no, "'.' is always transparent and cannot be given a colour");
            auto colour = parseColour(w[2]);
            if (!colour) fail(no, "bad colour '" + std::string(w[2]) + "' (use #rgb, #rrggbb, #rrggbbaa or transparent)");
            // A character may be given a new colour later; rows already read keep the old one,
            // since they hold copied pixels.
            palette_[static_cast<unsigned char>(c)] = *colour;
        } else if (key == "sprite") {
            if (w.size() != 2) fail(no, "expected 'sprite <name>'");
            if (!validName(w[1])) fail(no, "bad sprite name '" + std::string(w[1]) + "' (letters, digits, _ - / . only)");
            // Closing comes before the search for duplicates, so that the sprite just finished is
            // in the list and a repeat of its name right after it is found.
            closeSprite(no);
            for (auto& other : sheet_.sprites)
                if (other.name == w[1])
                    fail(no, "sprite '" + std::string(w[1]) + "' is already defined on line " + std::to_string(other.line));
            current_ = ArtSheet::Sprite{};
            current_->name = std::string(w[1]);
            current_->line = no;
            pivotKind_ = Pivot::Center;
        } else if (key == "pivot") {
            needSprite(no, "pivot");
            if (w.size() == 2) {
                if (w[1] == "center" || w[1] == "centre") pivotKind_ = Pivot::Center;
                else if (w[1] == "bottom") pivotKind_ = Pivot::Bottom;
                else if (w[1] == "top-left") pivotKind_ = Pivot::TopLeft;
                else if (w[1] == "bottom-left") pivotKind_ = Pivot::BottomLeft;
                else fail(no, "unknown pivot '" + std::string(w[1]) + "' (center, bottom, top-left, bottom-left or two numbers)");
            } else if (w.size() == 3) {
                auto x = parseNumber(w[1]), y = parseNumber(w[2]);
                if (!x || !y) fail(no, "the pivot needs two numbers: pixels from the left and from the top");
                current_->pivot = {*x, *y};
                pivotKind_ = Pivot::Given;
            } else {
                fail(no, "expected 'pivot <x> <y>' or 'pivot center'");
            }
        } else if (key == "border") {
            needSprite(no, "border");
            if (w.size() != 5) fail(no, "expected 'border <left> <top> <right> <bottom>'");
            int v[4];
            for (int i = 0; i < 4; ++i) {
                auto n = parseInt(w[i + 1]);
                if (!n || *n < 0 || *n > ArtParser::kMaxFrameSize)
                    fail(no, "border sizes are whole numbers of pixels, 0 to " + std::to_string(ArtParser::kMaxFrameSize));
                v[i] = *n;
            }
            current_->border = {v[0], v[1], v[2], v[3]};
            // The borders can only be checked once the frame size is known, so the line is
            // remembered for that message.
            borderLine_ = no;
        } else if (key == "frame") {
            needSprite(no, "frame");
            if (w.size() != 1) fail(no, "'frame' takes nothing after it; the rows of pixels follow on the next lines");
            inFrame_ = true;
            frameLine_ = no;
            // closeFrame moved the previous frame out, so each one starts from a fresh value with
            // height 0.
            frame_ = ArtSheet::Frame{};
        } else {
            fail(no, "unknown keyword '" + std::string(key) + "' (color, sprite, pivot, border, frame)");
        }
    }

    void needSprite(int no, const char* what) {
        if (!current_) fail(no, std::string("'") + what + "' must follow a 'sprite <name>' line");
    }

    void row(std::string_view s, int no) {
        // The first row, read while the height is 0, sets the width for the rest.
        if (frame_.height > 0 && static_cast<int>(s.size()) != frame_.width)
            fail(no, "row is " + std::to_string(s.size()) + " pixels wide, the rows above are " +
                         std::to_string(frame_.width));
        if (static_cast<int>(s.size()) > ArtParser::kMaxFrameSize || frame_.height >= ArtParser::kMaxFrameSize)
            fail(no, "a frame can be at most " + std::to_string(ArtParser::kMaxFrameSize) + " pixels on a side");
        for (size_t i = 0; i < s.size(); ++i) {
            char c = s[i];
            // An unsigned index keeps bytes above 127 within the table's 256 entries.
            const auto& entry = palette_[static_cast<unsigned char>(c)];
            if (!entry) {
                std::string what = c == ' ' || c == '\t' ? std::string("a space") : "'" + describeChar(c) + "'";
                fail(no, "column " + std::to_string(i + 1) + ": " + what + " is not in the palette");
            }
            frame_.rgba.insert(frame_.rgba.end(), {entry->r, entry->g, entry->b, entry->a});
        }
        frame_.width = static_cast<int>(s.size());
        ++frame_.height;
    }

    void closeFrame(int no) {
        // run calls this at the end of the text whether or not a frame is open.
        if (!inFrame_) return;
        inFrame_ = false;
        // Faults of the frame as a whole point at its 'frame' line, not at the line that ended it.
        if (frame_.height == 0) fail(frameLine_, "the frame has no rows of pixels");
        if (!current_->frames.empty()) {
            auto& first = current_->frames.front();
            if (first.width != frame_.width || first.height != frame_.height)
                fail(frameLine_, "frame " + std::to_string(current_->frames.size() + 1) + " of '" + current_->name +
                                     "' is " + std::to_string(frame_.width) + "x" + std::to_string(frame_.height) +
                                     ", the first frame is " + std::to_string(first.width) + "x" +
                                     std::to_string(first.height));
        }
        (void)no;
        current_->frames.push_back(std::move(frame_));
    }

    void closeSprite(int no) {
        if (!current_) return;
        if (current_->frames.empty()) fail(current_->line, "sprite '" + current_->name + "' has no frame");
        const auto& f = current_->frames.front();
        float w = static_cast<float>(f.width), h = static_cast<float>(f.height);
        switch (pivotKind_) {
            case Pivot::Given: break;
            case Pivot::Center: current_->pivot = {w * 0.5f, h * 0.5f}; break;
            // y counts down from the top, so the bottom edge is h: an 8x3 frame has its centre at
            // (4, 1.5) and its bottom pivot at (4, 3).
            case Pivot::Bottom: current_->pivot = {w * 0.5f, h}; break;
            case Pivot::TopLeft: current_->pivot = {0, 0}; break;
            case Pivot::BottomLeft: current_->pivot = {0, h}; break;
        }
        auto& b = current_->border;
        // At least one column and one row must remain between the borders: in a frame 8 wide, 4 +
        // 3 passes and 4 + 4 fails.
        if (std::int64_t{b.left} + b.right >= f.width || std::int64_t{b.top} + b.bottom >= f.height)
            fail(borderLine_, "the borders of '" + current_->name + "' leave no middle in its " +
                                  std::to_string(f.width) + "x" + std::to_string(f.height) + " frame");
        (void)no;
        sheet_.sprites.push_back(std::move(*current_));
        // Moving from an optional leaves it engaged, so without the reset the same sprite would be
        // closed a second time.
        current_.reset();
        borderLine_ = 0;
    }

    std::string_view text_;
    const std::string& file_;
    ArtSheet sheet_;
    // Indexed by byte. An empty entry is an undefined character, which is an error in a row,
    // unlike an entry that is transparent.
    std::array<std::optional<Rgba>, 256> palette_;
    std::optional<ArtSheet::Sprite> current_;
    Pivot pivotKind_ = Pivot::Center;
    bool inFrame_ = false;
    int frameLine_ = 0;
    int borderLine_ = 0;
    ArtSheet::Frame frame_;
};

}  // namespace

ArtSheet ArtParser::parse(std::string_view text, const std::string& file) { return Reader(text, file).run(); }

ArtSheet ArtParser::parseFile(const std::string& path, const std::string& displayName) {
    const std::string& name = displayName.empty() ? path : displayName;
    std::string error;
    std::optional<std::string> text = RegularFile::read(path, error);
    if (!text) throw ArtError(name, 0, error);
    return parse(*text, name);
}

}  // namespace gemhop::platform
