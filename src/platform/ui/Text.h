#pragma once
// A text label in the bitmap font: aligned in its rectangle, in its colour, at a
// whole-number scale (1: capitals 7 pixels tall), optionally broken between words
// to fit the width, optionally with a one-pixel drop shadow.
//
// With richText, a text wrapped whole in one colour tag ("<color=yellow>Name</color>", a
// colour name or "#rrggbb") is drawn in that colour without its tags; other text, and tags
// that do not wrap the whole text, are drawn as they are.
#include "platform/render/BitmapFont.h"
#include "platform/ui/Graphic.h"

#include <string>

namespace gemhop::platform {

class Text : public Graphic {
public:
    std::string text;
    TextAlign alignment = TextAlign::UpperLeft;
    int scale = 1;
    bool wrap = false;
    Color shadowColor{0, 0, 0, 0};
    bool richText = true;

    void setText(std::string value) { text = std::move(value); }
    // The width and height the text needs, in pixels (unwrapped).
    int preferredWidth() const;
    int preferredHeight() const;
    // The text drawn and its colour: the inside of a whole-text colour tag in the tag's
    // colour, else the text itself in `colour`.
    std::string_view shown(Color& colour) const;

    void paint(Painter& painter, const RectI& rect, Color colour, bool mirrorX, bool mirrorY) override;
};

}  // namespace gemhop::platform
