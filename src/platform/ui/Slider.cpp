/*
 * Turns touches into a value from 0 to 1 and passes changes on. Touches go through dragTo to
 * setValue, which stores the value, moves the parts and only then notifies. The touch that owns
 * the drag is kept in holder_, -1 for none, and others are ignored until it is lifted, cancelled
 * or the slider is disabled.
 */
#include "platform/ui/Slider.h"

#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/ui/UiRect.h"

#include <cmath>

namespace gemhop::platform {

GEMHOP_COMPONENT(Slider, Selectable) {
    t.field("value", &Slider::value);
    t.field("fillRect", &Slider::fillRect);
    t.field("handleRect", &Slider::handleRect);
    t.field("onValueChanged", &Slider::onValueChanged);
    t.operation("SetValue", &Slider::setValueNotified);
}

void Slider::start() {
    // Loaded data may hold a value out of range; it is brought in here without notifying.
    value = clamp01(value);
    placeParts();
}

void Slider::placeParts() {
    if (UiRect* f = fillRect.get()) {
        f->anchorMin.x = 0;
        f->anchorMax.x = value;
    }
    if (UiRect* h = handleRect.get()) h->anchorMin.x = h->anchorMax.x = value;
}

void Slider::setValue(float v, bool notify) {
    // NaN or infinity becomes 0 before it can reach the anchors or the listeners.
    v = std::isfinite(v) ? clamp01(v) : 0;
    bool changed = v != value;
    value = v;
    placeParts();
    if (!changed || !notify) return;
    // Copies are called, so a callback may add or clear listeners, or set the value again, without
    // upsetting these loops.
    auto bindings = onValueChanged;
    auto listeners = listeners_;
    Object& self = object();
    for (auto& b : bindings) b.invoke(self, Value{v});
    for (auto& [id, fn] : listeners) fn(v);
}

int Slider::addListener(std::function<void(float)> listener) {
    listeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void Slider::dragTo(Vec2 p) {
    UiRect* r = getComponent<UiRect>();
    if (!r) return;
    Rect area = r->screenRect();
    if (area.w <= 0) return;
    // With the area starting at x 100 and 200 wide, a touch at 150 gives 0.25; setValue clamps
    // touches beyond the ends.
    setValue((p.x - area.x) / area.w);
}

void Slider::pointerDown(int touch, Vec2 p) {
    if (holder_ >= 0) return;  // one finger drags it
    holder_ = touch;
    dragTo(p);
}

void Slider::pointerMove(int touch, Vec2 p, bool) {
    if (touch == holder_) dragTo(p);
}

void Slider::pointerUp(int touch, Vec2 p, bool) {
    if (touch != holder_) return;
    dragTo(p);
    holder_ = -1;
}

void Slider::pointerCancel(int touch) {
    if (touch == holder_) holder_ = -1;
}

}  // namespace gemhop::platform
