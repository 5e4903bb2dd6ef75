#pragma once
// The rectangle of an interface object, anchored in its parent's rectangle:
//
//   - the anchors (anchorMin, anchorMax: fractions of the parent's rectangle, 0,0 at
//     its bottom left and 1,1 at its top right) mark a box in the parent;
//   - the rectangle is that box grown by sizeDelta (so with both anchors at one point
//     sizeDelta is simply the size), placed so that its pivot (a fraction of its own
//     size) sits at the anchors' point given by the pivot, moved by anchoredPosition.
//
// Units are canvas pixels, y up (as in the usual anchored-rectangle layout). On top of
// that, the object's transform applies: its local position moves the rectangle by that
// many pixels and its local scale scales it (and its children) about the pivot, so an
// animation of offset or scale moves a panel. Rotation is ignored. An object without a
// UiRect under a canvas fills its parent.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Rect.h"

namespace gemhop::platform {

class UiRect : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};

    // The rectangle in the parent's space (y up), from the parent's rectangle.
    Rect layoutIn(const Rect& parent) const;
    // Where it is on the canvas now, in canvas pixels from the top left (as touches are);
    // an empty rectangle when it is not under an active canvas.
    Rect screenRect() const;
    // Its size in pixels (before the transform's scale).
    Vec2 size() const;
    // Sets the size: with the anchors together this is sizeDelta; stretched anchors keep
    // their box and sizeDelta makes up the difference.
    void setSize(Vec2 size);
    // Anchors and pivot in one go: a point of the parent (both anchors there).
    void anchorAt(Vec2 point) { anchorMin = anchorMax = point; }
    // Fill the parent, inset by `margin` pixels on every side.
    void stretch(float margin = 0);
};

}  // namespace gemhop::platform
