#pragma once
// The input of one frame: keys held, pressed and released this frame, and the
// touches (the mouse is touch 0). Every event passes through `apply`, so a
// recorder sees exactly what the game sees.
#include "platform/input/InputEvent.h"
#include "platform/input/KeyBindings.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace gemhop::platform {

struct Touch {
    int id = 0;
    Vec2 position{};
    bool began = false;  // pressed this frame
    bool ended = false;  // released this frame (still listed for this frame)
};

class Input {
public:
    static constexpr float kDefaultStickDeadzone = 0.35f;
    static constexpr float kMinStickDeadzone = 0.05f, kMaxStickDeadzone = 0.9f;

    // Starts a frame: this frame's edges are cleared, ended touches are dropped.
    void beginFrame();
    void apply(const InputEvent& event);
    // Everything is released (focus lost); releases count as this frame's edges.
    void releaseAll();
    // Something that covers the whole screen (a full-screen ad) has taken this frame's input:
    // keys pressed, held or released and touches that began or ended are forgotten, without
    // release edges. A touch still down stays known, as one held from before, so that whoever
    // took it can see it come up.
    void discardFrame();

    bool getKey(Key key) const { return held_[index(key)]; }
    bool getKeyDown(Key key) const { return pressed_[index(key)]; }
    bool getKeyUp(Key key) const { return released_[index(key)]; }
    bool anyKeyDown() const;
    // The keys and pad buttons of the game's actions, and whether one of an action's keys is
    // held, went down or came up this frame.
    KeyBindings& bindings() { return bindings_; }
    const KeyBindings& bindings() const { return bindings_; }
    bool actionHeld(Action action) const;
    bool actionDown(Action action) const;
    bool actionUp(Action action) const;
    // A key of the Back action (Escape, a gamepad's Back or Start by default) went down this frame.
    bool backPressed() const { return actionDown(Action::Back); }
    // A key of the Back action is held down now.
    bool backHeld() const { return actionHeld(Action::Back); }
    // The first key (or pad button) that went down this frame, if any.
    std::optional<Key> firstKeyDown() const;

    // How far a gamepad's stick must lean (0..1) before it counts as a direction.
    float stickDeadzone() const { return stickDeadzone_; }
    void setStickDeadzone(float deadzone);

    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* touch(int id) const;
    // The mouse or any touch went down / up this frame.
    bool pointerPressed() const;
    bool pointerReleased() const;

    // Called for every applied event (recording).
    void setListener(std::function<void(const InputEvent&)> listener) { listener_ = std::move(listener); }

private:
    static size_t index(Key k) { return static_cast<size_t>(k); }

    static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
    std::array<bool, kKeys> held_{}, pressed_{}, released_{};
    std::vector<Touch> touches_;
    KeyBindings bindings_;
    float stickDeadzone_ = kDefaultStickDeadzone;
    std::function<void(const InputEvent&)> listener_;
};

}  // namespace gemhop::platform
