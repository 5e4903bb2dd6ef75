#include "platform/ui/Text.h"

#include "platform/core/Reflection.h"
#include "platform/render/Painter.h"

#include <algorithm>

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
}

int Text::preferredWidth() const { return BitmapFont::builtin().measure(text, std::max(1, scale)); }

int Text::preferredHeight() const {
    return BitmapFont::textHeight(static_cast<int>(BitmapFont::builtin().lines(text).size()), std::max(1, scale));
}

void Text::paint(Painter& painter, const RectI& rect, Color colour, bool, bool) {
    if (text.empty()) return;
    Color shadow = shadowColor;
    shadow.a *= colour.a;
    painter.text(text, rect, alignment, colour, std::clamp(scale, 1, 16), wrap, shadow);
}

}  // namespace gemhop::platform
