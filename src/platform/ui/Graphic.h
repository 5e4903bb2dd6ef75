#pragma once
// What every drawn widget has: a colour (its alpha is the widget's opacity) and
// whether it catches touches. The interface draws each one in its object's
// rectangle, multiplied by the tint of a button or slider that targets it and by
// the alpha of the canvas groups above it.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/AlphaTarget.h"
#include "platform/render/Rect.h"

namespace gemhop::platform {

class Painter;

class Graphic : public Component, public AlphaTarget {
public:
    Color color{};
    bool raycastTarget = true;

    float alpha() const override { return color.a; }
    void setAlpha(float a) override { color.a = a; }

    // Set by the selectable (button, slider) that targets this graphic.
    Color tint() const { return tint_; }
    void setTint(Color tint) { tint_ = tint; }

    // Draws into `rect` (canvas pixels from the top left) in `colour` (color × tint × group alpha);
    // the mirror flags come from negative scales on the way down from the canvas.
    virtual void paint(Painter& painter, const RectI& rect, Color colour, bool mirrorX, bool mirrorY) = 0;

private:
    Color tint_{};
};

}  // namespace gemhop::platform
