/*
 * Computes anchored rectangles from the parent's rectangle. layoutIn is pure arithmetic that
 * ignores the transform; screenRect asks Ui for the final place on the canvas, and size and
 * setSize work in layout units.
 */
#include "platform/ui/UiRect.h"

#include "platform/core/Reflection.h"
#include "platform/ui/Ui.h"

namespace gemhop::platform {

GEMHOP_COMPONENT(UiRect, Component) {
    t.field("anchorMin", &UiRect::anchorMin);
    t.field("anchorMax", &UiRect::anchorMax);
    t.field("pivot", &UiRect::pivot);
    t.field("anchoredPosition", &UiRect::anchoredPosition);
    t.field("sizeDelta", &UiRect::sizeDelta);
}

Rect UiRect::layoutIn(const Rect& parent) const {
    Vec2 a0{parent.x + anchorMin.x * parent.w, parent.y + anchorMin.y * parent.h};
    Vec2 a1{parent.x + anchorMax.x * parent.w, parent.y + anchorMax.y * parent.h};
    Vec2 size{a1.x - a0.x + sizeDelta.x, a1.y - a0.y + sizeDelta.y};
    // In a parent 200 wide with both anchors at 0.5 and sizeDelta 100, a pivot of 0 gives 100 to
    // 200, a pivot of 0.5 gives 50 to 150.
    Vec2 at{a0.x + (a1.x - a0.x) * pivot.x + anchoredPosition.x, a0.y + (a1.y - a0.y) * pivot.y + anchoredPosition.y};
    return {at.x - size.x * pivot.x, at.y - size.y * pivot.y, size.x, size.y};
}

Rect UiRect::screenRect() const {
    Rect r;
    Ui::screenRectOf(object(), r);
    return r;
}

Vec2 UiRect::size() const {
    Rect parent;
    if (Object* p = object().parent()) Ui::layoutRectOf(*p, parent);
    Rect own = layoutIn(parent);
    return {own.w, own.h};
}

void UiRect::setSize(Vec2 s) {
    Vec2 current = size();
    // Adding the difference works for any anchors: stretched over 200 with sizeDelta -20 the width
    // is 180, and asking for 150 makes sizeDelta -50.
    sizeDelta.x += s.x - current.x;
    sizeDelta.y += s.y - current.y;
}

void UiRect::stretch(float margin) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    // The margin comes off both sides, hence twice: with a centred pivot, 10 in a parent 200 wide
    // leaves 10 to 190.
    sizeDelta = {-2 * margin, -2 * margin};
}

}  // namespace gemhop::platform
