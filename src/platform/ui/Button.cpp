/*
 * Merges two kinds of hold, the touch ids in holders_ and the pressedByCode_ flag, into one state
 * and calls the button's handlers. Outside onDisable(), Press fires when held() turns true and
 * Release when it turns false, so overlapping touches and keys give one pair. Clicks come from
 * pointerUp() or click() and go through fire() like the other two.
 */
#include "platform/ui/Button.h"

#include "platform/core/Object.h"
#include "platform/core/Reflection.h"

#include <algorithm>

namespace gemhop::platform {

GEMHOP_COMPONENT(Button, Selectable) {
    t.field("onClick", &Button::onClick);
    t.field("onPress", &Button::onPress);
    t.field("onRelease", &Button::onRelease);
    t.operation("Click", &Button::click);
}

// The id comes from one counter shared by the three kinds, so removeListener() needs no kind, and
// a removed id is not handed out again.
int Button::addClickListener(std::function<void()> fn) {
    listeners_.push_back({nextListener_, Kind::Click, std::move(fn)});
    return nextListener_++;
}
int Button::addPressListener(std::function<void()> fn) {
    listeners_.push_back({nextListener_, Kind::Press, std::move(fn)});
    return nextListener_++;
}
int Button::addReleaseListener(std::function<void()> fn) {
    listeners_.push_back({nextListener_, Kind::Release, std::move(fn)});
    return nextListener_++;
}
void Button::removeListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}
void Button::removeAllListeners() { listeners_.clear(); }

void Button::fire(Kind kind) {
    if (kind == Kind::Click) ++clicks_;
    const auto& bindings = kind == Kind::Click ? onClick : kind == Kind::Press ? onPress : onRelease;
    // Copies: a handler may change the lists or destroy this button.
    auto ownBindings = bindings;
    // A listener removed by an earlier handler in this round still runs, since the copies were
    // taken first.
    std::vector<std::function<void()>> fns;
    for (auto& l : listeners_)
        if (l.kind == kind) fns.push_back(l.fn);
    Object& self = object();
    for (auto& b : ownBindings) b.invoke(self);
    for (auto& fn : fns) fn();
}

void Button::click() {
    if (interactable && isActiveAndEnabled()) fire(Kind::Click);
}

void Button::press() {
    if (!interactable || !isActiveAndEnabled() || pressedByCode_) return;
    bool first = !held();
    pressedByCode_ = true;
    if (first) fire(Kind::Press);
}

void Button::release() {
    // Does not look at interactable, so a button switched off while code holds it can still get
    // its Release.
    if (!pressedByCode_) return;
    pressedByCode_ = false;
    if (!held()) fire(Kind::Release);
}

void Button::pointerDown(int touch, Vec2) {
    if (std::find(holders_.begin(), holders_.end(), touch) != holders_.end()) return;
    bool first = !held();
    holders_.push_back(touch);
    if (first) fire(Kind::Press);
}

void Button::letGo(int touch) {
    auto it = std::find(holders_.begin(), holders_.end(), touch);
    if (it == holders_.end()) return;
    holders_.erase(it);
    if (!held()) fire(Kind::Release);
}

void Button::pointerMove(int touch, Vec2, bool inside) {
    if (!inside) letGo(touch);  // sliding off lets go
}

void Button::pointerUp(int touch, Vec2, bool inside) {
    // Read before letGo() removes the touch. Release handlers run before Click, and the active
    // check comes after them because they may have disabled the button.
    bool holding = std::find(holders_.begin(), holders_.end(), touch) != holders_.end();
    letGo(touch);
    if (holding && inside && isActiveAndEnabled()) fire(Kind::Click);
}

void Button::pointerCancel(int touch) { letGo(touch); }

void Button::onDisable() {
    // Gone from the screen: what held it no longer does. Nothing is called from here.
    holders_.clear();
    pressedByCode_ = false;
}

}  // namespace gemhop::platform
