/*
 * Each SDL event goes through handle, which sends input to sink_ at once and returns what the
 * engine itself has to do, such as pause or quit. Keyboard keys pass straight through, while
 * mouse, fingers and pads keep state between events, so that a release is sent only for a press
 * that was sent. Pad buttons, d-pad and stick all end in padKey, which counts holders over all
 * pads. openControllers feeds made-up events through handle, so controllers found at start take
 * the same path as those plugged in later.
 */
#include "platform/render/WindowInput.h"

#include "platform/input/Input.h"
#include "platform/input/InputEvent.h"
#include "platform/services/Log.h"

#include <SDL.h>

#include <cmath>

namespace gemhop::platform {

namespace {
// The order is shared with the direction numbers 0 to 3 in handle and with the dpad and stick
// arrays of Pad; change them together.
constexpr Key kDirections[4] = {Key::PadLeft, Key::PadRight, Key::PadUp, Key::PadDown};
size_t idx(Key k) { return static_cast<size_t>(k); }
}  // namespace

WindowInput::WindowInput(std::function<void(const InputEvent&)> sink, std::function<Vec2(Vec2)> toCanvas,
                         std::function<Vec2(Vec2)> normalizedToCanvas)
    : sink_(std::move(sink)), toCanvas_(std::move(toCanvas)), normalizedToCanvas_(std::move(normalizedToCanvas)) {}

// Only closes the devices and sends no key releases; call closeControllers first where the
// receiver must see held keys let go.
WindowInput::~WindowInput() {
    for (auto& [id, pad] : pads_)
        if (pad.controller) SDL_GameControllerClose(pad.controller);
}

std::optional<Key> WindowInput::keyFor(int sym) {
    // The ranges count on Key listing its letters, digits and F keys in the same unbroken order as
    // SDL: SDLK_c is SDLK_a + 2 and so becomes Key::A + 2.
    if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (sym - SDLK_0));
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return static_cast<Key>(static_cast<int>(Key::Num1) + (sym - SDLK_KP_1));
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (sym - SDLK_F1));
    switch (sym) {
        // SDL numbers keypad 0 after keypad 9, so it cannot join the range above.
        case SDLK_KP_0: return Key::Num0;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN: case SDLK_KP_ENTER: case SDLK_RETURN2: return Key::Enter;
        // SDLK_AC_BACK is the Back button on Android, which therefore acts as Escape.
        case SDLK_ESCAPE: case SDLK_AC_BACK: return Key::Escape;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftCtrl;
        case SDLK_RCTRL: return Key::RightCtrl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RALT: return Key::RightAlt;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        default: return std::nullopt;
    }
}

std::optional<Key> WindowInput::padButtonKey(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return Key::PadA;
        case SDL_CONTROLLER_BUTTON_B: return Key::PadB;
        case SDL_CONTROLLER_BUTTON_X: return Key::PadX;
        case SDL_CONTROLLER_BUTTON_Y: return Key::PadY;
        case SDL_CONTROLLER_BUTTON_START: return Key::PadStart;
        case SDL_CONTROLLER_BUTTON_BACK: return Key::PadBack;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return Key::PadLeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return Key::PadRightShoulder;
        default: return std::nullopt;
    }
}

// SDL may announce the same controllers by itself as well; handle recognises the second
// announcement by the instance id, so the order does not matter.
void WindowInput::openControllers() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_Event e{};
        e.type = SDL_CONTROLLERDEVICEADDED;
        e.cdevice.which = i;
        handle(e);
    }
}

void WindowInput::closeControllers() {
    std::vector<int> ids;
    // The ids are copied first because removePad erases from pads_, which would break a loop
    // running over the map itself.
    for (auto& [id, pad] : pads_) ids.push_back(id);
    for (int id : ids) removePad(id);
}

// Records one pad's state of a key and sends an event only when the state over all pads changes.
// Calls that change nothing return early, so callers may repeat a state freely and the holder
// count moves once a change.
void WindowInput::padKey(Pad& pad, Key key, bool down) {
    if (pad.held[idx(key)] == down) return;
    pad.held[idx(key)] = down;
    int& holders = padHolders_[idx(key)];
    // With two pads on PadA the count goes 1, 2, 1, 0: the press is sent at the first 1 and the
    // release at 0.
    holders += down ? 1 : -1;
    // A key two pads hold is pressed once and released when the last lets go.
    if (down && holders == 1) sink_(InputEvent::keyDown(key));
    if (!down && holders == 0) sink_(InputEvent::keyUp(key));
}

// Keeps d-pad and stick apart, so letting go of one does not release a direction that the other
// still holds.
void WindowInput::padDirection(Pad& pad, int direction, bool fromStick, bool down) {
    (fromStick ? pad.stick : pad.dpad)[direction] = down;
    padKey(pad, kDirections[direction], pad.stick[direction] || pad.dpad[direction]);
}

// Forgets a pad, releasing its keys first; an unknown id is ignored.
void WindowInput::removePad(int instanceId) {
    auto it = pads_.find(instanceId);
    if (it == pads_.end()) return;
    // Going through padKey lowers the shared holder counts, so a key that another pad still holds
    // stays pressed.
    for (size_t k = 0; k < it->second.held.size(); ++k)
        if (it->second.held[k]) padKey(it->second, static_cast<Key>(k), false);
    if (it->second.controller) SDL_GameControllerClose(it->second.controller);
    pads_.erase(it);
}

// Gives the touch id of a finger, or -1 when it is unknown and allocate is false. Only a finger
// going down allocates, so a move or lift without a known press is dropped by handle.
int WindowInput::fingerTouchId(long long fingerId, bool allocate) {
    if (auto it = fingers_.find(fingerId); it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    int id = 1;  // touch 0 is the mouse
    // Finds the lowest free id: with touches 1 and 2 down and 1 lifted, the next finger gets 1
    // again. The break comes before ++id, so id is still the free one.
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (auto& [f, t] : fingers_)
            if (t == id) taken = true;
        if (!taken) break;
    }
    fingers_[fingerId] = id;
    return id;
}

WindowInput::Request WindowInput::handle(const SDL_Event& e) {
    using Phase = InputEvent::Phase;
    switch (e.type) {
        case SDL_QUIT: return Request::Quit;
        case SDL_APP_WILLENTERBACKGROUND: return Request::Pause;
        case SDL_APP_DIDENTERFOREGROUND: return Request::Resume;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST: case SDL_WINDOWEVENT_MINIMIZED: return Request::Pause;
                case SDL_WINDOWEVENT_FOCUS_GAINED: case SDL_WINDOWEVENT_RESTORED: return Request::Resume;
                default: return Request::None;
            }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // SDL repeats the key-down while a key is held; only the first one counts as a press.
            if (e.key.repeat) return Request::None;
            auto key = keyFor(e.key.keysym.sym);
            if (!key) return Request::None;
            sink_(e.type == SDL_KEYDOWN ? InputEvent::keyDown(*key) : InputEvent::keyUp(*key));
            // These keys reach the sink as ordinary input too; the request comes on top.
            if (e.type == SDL_KEYDOWN && *key == Key::F11) return Request::ToggleFullscreen;
            if (e.type == SDL_KEYDOWN && *key == Key::F12) return Request::Screenshot;
            return Request::None;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL also makes mouse events out of touches. Letting them in would report one finger
            // twice, as touch 0 and as its own touch.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return Request::None;
            Vec2 p = toCanvas_({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // Drops a second press or a release with no press before it, so touch 0 strictly
            // alternates between Down and Up.
            if (down == mouseDown_) return Request::None;
            mouseDown_ = down;
            sink_(InputEvent::touch(0, down ? Phase::Down : Phase::Up, p));
            return Request::None;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return Request::None;
            Vec2 p = toCanvas_({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            sink_(InputEvent::touch(0, Phase::Move, p));
            return Request::None;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // The reverse case: touches that SDL makes out of the mouse are already covered by
            // touch 0.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return Request::None;
            Vec2 p = normalizedToCanvas_({e.tfinger.x, e.tfinger.y});
            int id = fingerTouchId(static_cast<long long>(e.tfinger.fingerId), e.type == SDL_FINGERDOWN);
            if (id < 0) return Request::None;
            Phase phase = e.type == SDL_FINGERDOWN ? Phase::Down : e.type == SDL_FINGERUP ? Phase::Up : Phase::Move;
            // The id was looked up above, so the finger can be forgotten before its Up is sent;
            // from here on the id is free for a new finger.
            if (phase == Phase::Up) fingers_.erase(static_cast<long long>(e.tfinger.fingerId));
            sink_(InputEvent::touch(id, phase, p));
            return Request::None;
        }
        case SDL_CONTROLLERDEVICEADDED: {
            SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);
            if (!c) {
                Log::warning("A game controller could not be opened: {}", SDL_GetError());
                return Request::None;
            }
            // An added event carries a device index, while later events name the instance id, so
            // pads_ is keyed by the latter.
            int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
            if (pads_.count(id)) {
                // SDL counts the opens of a device, so this gives back only the extra one and the
                // pad in pads_ stays usable.
                SDL_GameControllerClose(c);  // already open (listed at start and announced again)
                return Request::None;
            }
            pads_[id].controller = c;
            const char* name = SDL_GameControllerName(c);
            Log::info("Game controller connected: {}", name ? name : "unnamed");
            return Request::None;
        }
        case SDL_CONTROLLERDEVICEREMOVED:
            // Unlike the added event, this one carries the instance id, which is the key of pads_.
            removePad(e.cdevice.which);
            return Request::None;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            auto it = pads_.find(e.cbutton.which);
            if (it == pads_.end()) return Request::None;
            bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            int direction = -1;
            switch (e.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_DPAD_LEFT: direction = 0; break;
                case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: direction = 1; break;
                case SDL_CONTROLLER_BUTTON_DPAD_UP: direction = 2; break;
                case SDL_CONTROLLER_BUTTON_DPAD_DOWN: direction = 3; break;
                default: break;
            }
            if (direction >= 0) padDirection(it->second, direction, false, down);
            else if (auto key = padButtonKey(e.cbutton.button)) padKey(it->second, *key, down);
            return Request::None;
        }
        case SDL_CONTROLLERAXISMOTION: {
            auto it = pads_.find(e.caxis.which);
            if (it == pads_.end()) return Request::None;
            // Scales the 16-bit axis value to about -1..1; 20000 becomes roughly 0.61, which with
            // a deadzone of 0.5 holds the positive direction.
            float v = e.caxis.value / 32767.0f;
            const float dead = deadzone_ ? deadzone_() : Input::kDefaultStickDeadzone;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                // Both sides are set at each move, so a stick flung from left to right also lets
                // go of PadLeft. The comparisons are strict: a stick exactly at the deadzone holds
                // neither.
                padDirection(it->second, 0, true, v < -dead);
                padDirection(it->second, 1, true, v > dead);
            } else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {  // SDL's y grows downwards
                padDirection(it->second, 2, true, v < -dead);
                padDirection(it->second, 3, true, v > dead);
            }
            return Request::None;
        }
        default: return Request::None;
    }
}

}  // namespace gemhop::platform
