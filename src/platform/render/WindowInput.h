#pragma once
// Turns the window's SDL events into the platform's input events: keys by our own
// key codes, the left mouse button as touch 0, each finger as a touch of its own
// (ids from 1, reused once lifted), game controllers (opened and closed as they
// are plugged in and out) as the Pad keys, with the d-pad and the left stick past
// the deadzone (the player's setting, read at each move of the stick) both driving
// PadLeft/PadRight/PadUp/PadDown. Positions are canvas pixels from the top left.
#include "platform/core/Math.h"
#include "platform/input/Key.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

union SDL_Event;
struct _SDL_GameController;

namespace gemhop::platform {

class Input;
struct InputEvent;

class WindowInput {
public:
    // What an event asks of the engine besides input.
    enum class Request { None, Quit, Pause, Resume, ToggleFullscreen, Screenshot };

    // `toCanvas` maps window coordinates, `normalizedToCanvas` maps 0..1 window coordinates.
    WindowInput(std::function<void(const InputEvent&)> sink, std::function<Vec2(Vec2)> toCanvas,
                std::function<Vec2(Vec2)> normalizedToCanvas);
    ~WindowInput();
    WindowInput(const WindowInput&) = delete;
    WindowInput& operator=(const WindowInput&) = delete;

    Request handle(const SDL_Event& event);
    // Opens the controllers already plugged in (hot-plugging adds the rest).
    void openControllers();
    // Closes every controller; their held keys are released.
    void closeControllers();
    size_t controllerCount() const { return pads_.size(); }
    // Where the stick's deadzone is read from (0..1); unset: Input's default.
    void setDeadzone(std::function<float()> deadzone) { deadzone_ = std::move(deadzone); }

    static std::optional<Key> keyFor(int sdlKeycode);
    static std::optional<Key> padButtonKey(int sdlButton);

private:
    struct Pad {
        _SDL_GameController* controller = nullptr;
        std::array<bool, 4> dpad{};   // left, right, up, down
        std::array<bool, 4> stick{};
        std::array<bool, static_cast<size_t>(Key::Count)> held{};
    };

    void padKey(Pad& pad, Key key, bool down);
    void padDirection(Pad& pad, int direction, bool fromStick, bool down);
    void removePad(int instanceId);
    int fingerTouchId(long long fingerId, bool allocate);

    std::function<void(const InputEvent&)> sink_;
    std::function<Vec2(Vec2)> toCanvas_, normalizedToCanvas_;
    std::function<float()> deadzone_;
    std::map<int, Pad> pads_;  // by joystick instance id
    std::array<int, static_cast<size_t>(Key::Count)> padHolders_{};  // how many pads hold each key
    std::map<long long, int> fingers_;  // SDL finger id → touch id
    bool mouseDown_ = false;
};

}  // namespace gemhop::platform
