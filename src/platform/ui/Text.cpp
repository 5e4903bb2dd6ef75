/*
 * Measures and paints a label in the built-in bitmap font. Measuring and painting both pass the
 * text through shown, which strips a colour tag around the whole text, so the size matches what is
 * drawn. Nothing is cached: the tag is parsed again on each call.
 */
#include "platform/ui/Text.h"

#include "platform/core/Reflection.h"
#include "platform/render/Painter.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace gemhop::platform {

GEMHOP_COMPONENT(Text, Graphic) {
    EnumNames<TextAlign>::names = {{"UpperLeft", 0},   {"UpperCenter", 1},  {"UpperRight", 2},
                                   {"MiddleLeft", 3},  {"MiddleCenter", 4}, {"MiddleRight", 5},
                                   {"LowerLeft", 6},   {"LowerCenter", 7},  {"LowerRight", 8}};
    t.field("text", &Text::text);
    t.field("alignment", &Text::alignment);
    t.field("scale", &Text::scale);
    t.field("wrap", &Text::wrap);
    t.field("shadowColor", &Text::shadowColor);
    t.field("richText", &Text::richText);
}

namespace {

// Writes out only on success, so the caller's colour survives an unknown name. Names are matched
// exactly, in lower case; hex digits may be in either case.
bool colourOf(std::string_view name, Color& out) {
    static const std::pair<std::string_view, Color> named[] = {
        {"yellow", {1, 0.92f, 0.016f, 1}}, {"white", {1, 1, 1, 1}},     {"black", {0, 0, 0, 1}},
        {"red", {1, 0, 0, 1}},             {"green", {0, 1, 0, 1}},     {"blue", {0, 0, 1, 1}},
        {"orange", {1, 0.65f, 0, 1}},      {"grey", {0.5f, 0.5f, 0.5f, 1}}};
    for (auto& [n, c] : named)
        if (n == name) {
            out = c;
            return true;
        }
    if (name.size() != 7 || name[0] != '#') return false;
    unsigned value = 0;
    for (char ch : name.substr(1)) {
        int digit = ch >= '0' && ch <= '9' ? ch - '0' : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10 : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10 : -1;
        if (digit < 0) return false;
        value = value * 16 + static_cast<unsigned>(digit);
    }
    // Six digits fill the low 24 bits: #ff8000 splits into 255, 128 and 0, giving 1, about 0.5 and
    // 0.
    out = {((value >> 16) & 255) / 255.0f, ((value >> 8) & 255) / 255.0f, (value & 255) / 255.0f, 1};
    return true;
}

}  // namespace

// The returned view points into text, so it must not be kept past a change of that string. The
// colour is changed only when a tag is accepted.
std::string_view Text::shown(Color& colour) const {
    std::string_view all = text;
    constexpr std::string_view open = "<color=", close = "</color>";
    if (!richText || !all.starts_with(open) || !all.ends_with(close)) return all;
    // The closing tag guarantees that a '>' is found. If that tag directly follows the equals
    // sign, the first '>' is the last character, and the length of inner wraps round; the start is
    // then the end of the text, which substr allows, and the test below rejects the case.
    std::size_t end = all.find('>');
    std::string_view inner = all.substr(end + 1, all.size() - close.size() - end - 1);
    Color tagged;
    if (end + 1 > all.size() - close.size() || inner.find("<color=") != std::string_view::npos ||
        !colourOf(all.substr(open.size(), end - open.size()), tagged))
        return all;
    // The caller's alpha is kept, so a faded label stays faded whatever its tag says.
    colour = Color{tagged.r, tagged.g, tagged.b, colour.a};
    return inner;
}

int Text::preferredWidth() const {
    Color unused;
    return BitmapFont::builtin().measure(shown(unused), std::max(1, scale));
}

int Text::preferredHeight() const {
    Color unused;
    return BitmapFont::textHeight(static_cast<int>(BitmapFont::builtin().lines(shown(unused)).size()),
                                  std::max(1, scale));
}

void Text::paint(Painter& painter, const RectI& rect, Color colour, bool, bool) {
    if (text.empty()) return;
    Color shadow = shadowColor;
    // The shadow fades with the label: a shadow alpha of 0.8 under a label at 0.5 is drawn at 0.4.
    shadow.a *= colour.a;
    std::string_view visible = shown(colour);
    painter.text(visible, rect, alignment, colour, std::clamp(scale, 1, 16), wrap, shadow);
}

}  // namespace gemhop::platform
