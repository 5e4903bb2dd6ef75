/*
 * Turns key and touch events into the state of one frame, which the queries then only read.
 * `beginFrame` has to run before the frame's events are applied, otherwise it would wipe their
 * edges before anyone saw them. Held keys and live touches carry over from frame to frame, while
 * presses, releases and ended touches last for one.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>

namespace gemhop::platform {

void Input::beginFrame() {
    pressed_.fill(false);
    released_.fill(false);
    std::erase_if(touches_, [](const Touch& t) { return t.ended; });
    for (auto& t : touches_) t.began = false;
}

void Input::apply(const InputEvent& e) {
    // Called before any filtering, so the listener also gets events that change nothing here, such
    // as key repeats.
    if (listener_) listener_(e);
    if (e.kind == InputEvent::Kind::Key) {
        size_t i = index(e.key);
        if (i == 0 || i >= kKeys) return;
        if (e.phase == InputEvent::Phase::Down) {
            if (!held_[i]) pressed_[i] = true;  // key repeat is not a new press
            held_[i] = true;
        } else if (e.phase == InputEvent::Phase::Up) {
            // An up without a held key makes no release edge. A key that goes down and up within
            // one frame shows both edges although it is no longer held.
            if (held_[i]) released_[i] = true;
            held_[i] = false;
        }
        return;
    }
    // Ended touches are passed over, so an id that comes down again in the same frame starts a new
    // touch.
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.id == e.touchId && !t.ended; });
    switch (e.phase) {
        case InputEvent::Phase::Down:
            // A second down for a live touch only moves it and is not a new beginning.
            if (it == touches_.end()) touches_.push_back(Touch{e.touchId, e.position, true, false});
            else it->position = e.position;
            break;
        case InputEvent::Phase::Move:
            if (it != touches_.end()) it->position = e.position;
            break;
        case InputEvent::Phase::Up:
            if (it != touches_.end()) {
                it->position = e.position;
                it->ended = true;
            }
            break;
    }
}

// Goes through `apply`, so the listener gets these releases like real ones.
void Input::releaseAll() {
    for (size_t i = 1; i < kKeys; ++i)
        if (held_[i]) apply(InputEvent::keyUp(static_cast<Key>(i)));
    for (auto& t : std::vector<Touch>(touches_))
        if (!t.ended) apply(InputEvent::touch(t.id, InputEvent::Phase::Up, t.position));
}

// Works on the state directly, so the listener hears nothing. As the keys no longer count as held,
// their later up events make no release edge either.
void Input::discardFrame() {
    held_.fill(false);
    pressed_.fill(false);
    released_.fill(false);
    std::erase_if(touches_, [](const Touch& t) { return t.ended; });
    for (auto& t : touches_) t.began = false;
}

namespace {
template <class Test>
bool anyKeyOf(const KeyBindings& b, Action action, Test test) {
    for (InputDevice d : {InputDevice::Keyboard, InputDevice::Pad})
        for (Key k : b.keys(action, d))
            if (k != Key::Unknown && test(k)) return true;
    return false;
}
}  // namespace

bool Input::actionHeld(Action a) const { return anyKeyOf(bindings_, a, [this](Key k) { return getKey(k); }); }
bool Input::actionDown(Action a) const { return anyKeyOf(bindings_, a, [this](Key k) { return getKeyDown(k); }); }
bool Input::actionUp(Action a) const { return anyKeyOf(bindings_, a, [this](Key k) { return getKeyUp(k); }); }

// With several keys pressed in one frame this gives the lowest in `Key` order, not the earliest.
std::optional<Key> Input::firstKeyDown() const {
    for (size_t i = 1; i < kKeys; ++i)
        if (pressed_[i]) return static_cast<Key>(i);
    return std::nullopt;
}

void Input::setStickDeadzone(float deadzone) {
    // NaN would pass through `std::clamp` unchanged, so it is replaced first, as are infinities.
    // Finite values go to the nearest limit: 2 becomes 0.9 and 0 becomes 0.05.
    if (!std::isfinite(deadzone)) deadzone = kDefaultStickDeadzone;
    stickDeadzone_ = std::clamp(deadzone, kMinStickDeadzone, kMaxStickDeadzone);
}

bool Input::anyKeyDown() const {
    return std::any_of(pressed_.begin(), pressed_.end(), [](bool b) { return b; });
}

const Touch* Input::touch(int id) const {
    for (auto& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

bool Input::pointerPressed() const {
    return std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) { return t.began; });
}

bool Input::pointerReleased() const {
    return std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) { return t.ended; });
}

}  // namespace gemhop::platform
