// Window events to input: keys, the mouse as touch 0, fingers, game controllers,
// and what the window asks of the engine (quit, pause, resume). Runs on SDL's
// dummy video driver, which gives a real (invisible) window and software renderer.
#include "platform/core/Engine.h"
#include "platform/input/InputEvent.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/render/WindowInput.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <array>
#include <filesystem>

using namespace gemhop::platform;

namespace {

struct Recorder {
    std::vector<InputEvent> events;
    WindowInput input{[this](const InputEvent& e) { events.push_back(e); },
                      [](Vec2 p) { return Vec2{p.x / 2, p.y / 2}; },  // a window at twice the canvas size
                      [](Vec2 n) { return Vec2{n.x * 384, n.y * 216}; }};
};

// Only the keycode is filled in and the scancode stays zero, so these tests exercise the mapping
// by keycode.
SDL_Event keyEvent(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

// The defaults describe the left button of an ordinary mouse; which is a parameter because SDL
// marks mouse events it makes from touches there.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

// As in SDL, x and y are fractions from 0 to 1, not pixels. The touch device is the same
// throughout, so fingers differ by their id alone.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

}  // namespace

TEST(WindowInput, KeysMapToOurCodes) {
    struct Case {
        SDL_Keycode sym;
        Key key;
    };
    // Several SDL keys may share one code: the keypad's Enter counts as Enter, and Android's back
    // button counts as Escape.
    const Case cases[] = {{SDLK_a, Key::A},         {SDLK_z, Key::Z},          {SDLK_0, Key::Num0},
                          {SDLK_KP_7, Key::Num7},   {SDLK_SPACE, Key::Space},  {SDLK_RETURN, Key::Enter},
                          {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},
                          {SDLK_LEFT, Key::Left},   {SDLK_DOWN, Key::Down},    {SDLK_F12, Key::F12},
                          {SDLK_LSHIFT, Key::LeftShift}, {SDLK_RALT, Key::RightAlt}};
    for (const auto& c : cases) EXPECT_EQ(WindowInput::keyFor(c.sym), c.key) << SDL_GetKeyName(c.sym);
    // A key without a code gives an empty result, not a default key; the recorder below shows that
    // such a press sends nothing.
    EXPECT_FALSE(WindowInput::keyFor(SDLK_CAPSLOCK));

    Recorder r;
    r.input.handle(keyEvent(SDL_KEYDOWN, SDLK_RIGHT));
    r.input.handle(keyEvent(SDL_KEYDOWN, SDLK_RIGHT, true));  // repeats are not new presses
    r.input.handle(keyEvent(SDL_KEYUP, SDLK_RIGHT));
    r.input.handle(keyEvent(SDL_KEYDOWN, SDLK_CAPSLOCK));
    EXPECT_EQ(r.events, (std::vector<InputEvent>{InputEvent::keyDown(Key::Right), InputEvent::keyUp(Key::Right)}));
    // The press is answered by the return value, apart from the events sent to the callback.
    EXPECT_EQ(r.input.handle(keyEvent(SDL_KEYDOWN, SDLK_F11)), WindowInput::Request::ToggleFullscreen);
}

TEST(WindowInput, TheMouseIsTouchZeroAndFingersGetTheirOwnIds) {
    using Phase = InputEvent::Phase;
    Recorder r;
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 50;
    move.motion.y = 60;
    r.input.handle(move);                                               // not pressed: nothing
    r.input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 40));
    r.input.handle(move);
    r.input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));  // only the left button
    r.input.handle(mouseButton(SDL_MOUSEBUTTONUP, 52, 62));
    // Taking this one as well would report a single finger twice, once under its own id and once
    // as touch 0.
    r.input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 8, 8, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));  // made from a touch
    // Six inputs give three touches, each at half its window position: (100, 40) to (50, 20), (50,
    // 60) to (25, 30) and (52, 62) to (26, 31).
    EXPECT_EQ(r.events, (std::vector<InputEvent>{InputEvent::touch(0, Phase::Down, {50, 20}),
                                                  InputEvent::touch(0, Phase::Move, {25, 30}),
                                                  InputEvent::touch(0, Phase::Up, {26, 31})}));

    // Two fingers down, the first lifted, a third takes the free id.
    r.events.clear();
    // SDL's finger ids can be any number, so they are mapped to small ones: 900 gets 1 and 901
    // gets 2, as 0 belongs to the mouse.
    r.input.handle(finger(SDL_FINGERDOWN, 900, 0.25f, 0.5f));
    r.input.handle(finger(SDL_FINGERDOWN, 901, 0.75f, 0.5f));
    r.input.handle(finger(SDL_FINGERMOTION, 900, 0.5f, 0.5f));
    r.input.handle(finger(SDL_FINGERUP, 900, 0.5f, 0.5f));
    r.input.handle(finger(SDL_FINGERMOTION, 900, 0.5f, 0.5f));  // already lifted: ignored
    // Lifting 900 freed id 1 while 901 still holds 2, so 902 is given 1 and not 3.
    r.input.handle(finger(SDL_FINGERDOWN, 902, 0, 0));
    EXPECT_EQ(r.events, (std::vector<InputEvent>{
                            InputEvent::touch(1, Phase::Down, {96, 108}), InputEvent::touch(2, Phase::Down, {288, 108}),
                            InputEvent::touch(1, Phase::Move, {192, 108}), InputEvent::touch(1, Phase::Up, {192, 108}),
                            InputEvent::touch(1, Phase::Down, {0, 0})}));
}

TEST(WindowInput, WindowEventsBecomeRequests) {
    Recorder r;
    SDL_Event e{};
    e.type = SDL_QUIT;
    EXPECT_EQ(r.input.handle(e), WindowInput::Request::Quit);
    e.type = SDL_WINDOWEVENT;
    // Losing focus and being minimized each ask for a pause, even one after the other: handle
    // answers every event by itself, and repeats are dropped later, in the engine.
    const std::pair<Uint8, WindowInput::Request> cases[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, WindowInput::Request::Pause},
        {SDL_WINDOWEVENT_MINIMIZED, WindowInput::Request::Pause},
        {SDL_WINDOWEVENT_FOCUS_GAINED, WindowInput::Request::Resume},
        {SDL_WINDOWEVENT_RESTORED, WindowInput::Request::Resume},
        {SDL_WINDOWEVENT_MOVED, WindowInput::Request::None},
    };
    for (auto [event, request] : cases) {
        e.window.event = event;
        EXPECT_EQ(r.input.handle(e), request) << int(event);
    }
    // F11 and F12 are the window's own keys; they still reach the game as keys.
    for (auto [sym, request] : {std::pair{SDLK_F11, WindowInput::Request::ToggleFullscreen},
                                std::pair{SDLK_F12, WindowInput::Request::Screenshot}}) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = sym;
        EXPECT_EQ(r.input.handle(key), request);
        // Only the press carries the request; if the release did too, one tap of F11 would switch
        // fullscreen on and off again.
        key.type = SDL_KEYUP;
        EXPECT_EQ(r.input.handle(key), WindowInput::Request::None);
    }
}

// Feeds events for two virtual pads straight to the input, without SDL's event queue. A pad key
// counts as held while any source holds it, be it a button, a stick or another pad, and events are
// sent only when the first source presses and the last lets go.
TEST(WindowInput, ControllersHotPlugAndShareThePadKeys) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    Recorder r;
    auto attach = [&] {
        int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
        EXPECT_GE(index, 0) << SDL_GetError();
        SDL_Event e{};
        e.type = SDL_CONTROLLERDEVICEADDED;
        // For an added device SDL puts the device index here; the button, axis and removal events
        // carry the instance id instead. That is why attach returns the id and not the index.
        e.cdevice.which = index;
        r.input.handle(e);
        return SDL_JoystickGetDeviceInstanceID(index);
    };
    auto button = [&](SDL_JoystickID pad, int b, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.which = pad;
        e.cbutton.button = static_cast<Uint8>(b);
        r.input.handle(e);
    };
    auto axis = [&](SDL_JoystickID pad, int a, float v) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.which = pad;
        e.caxis.axis = static_cast<Uint8>(a);
        // SDL reports axes as signed 16-bit numbers, so 0.3 becomes 9830 and -0.5 becomes -16383.
        e.caxis.value = static_cast<Sint16>(v * 32767);
        r.input.handle(e);
    };
    SDL_JoystickID one = attach(), two = attach();
    ASSERT_EQ(r.input.controllerCount(), 2u);

    button(one, SDL_CONTROLLER_BUTTON_A, true);
    button(two, SDL_CONTROLLER_BUTTON_A, true);   // already held by the first pad: no second press
    button(one, SDL_CONTROLLER_BUTTON_A, false);  // still held by the second
    button(two, SDL_CONTROLLER_BUTTON_A, false);
    axis(one, SDL_CONTROLLER_AXIS_LEFTX, 0.3f);   // inside the deadzone
    axis(one, SDL_CONTROLLER_AXIS_LEFTX, -0.5f);
    button(one, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);  // the d-pad and the stick drive the same key
    // The stick is back in the middle, but the d-pad still holds PadLeft, so the release comes
    // only with the next line.
    axis(one, SDL_CONTROLLER_AXIS_LEFTX, 0);
    button(one, SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    axis(one, SDL_CONTROLLER_AXIS_LEFTY, 0.9f);   // down is positive on the stick
    button(one, SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_EQ(r.events, (std::vector<InputEvent>{InputEvent::keyDown(Key::PadA), InputEvent::keyUp(Key::PadA),
                                                  InputEvent::keyDown(Key::PadLeft), InputEvent::keyUp(Key::PadLeft),
                                                  InputEvent::keyDown(Key::PadDown),
                                                  InputEvent::keyDown(Key::PadStart)}));

    // Unplugging releases what that pad held.
    r.events.clear();
    // PadDown, from the stick, and PadStart are still held at this point, so exactly these two
    // must be released; otherwise they would stay down with no pad left to lift them.
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = one;
    r.input.handle(removed);
    EXPECT_EQ(r.input.controllerCount(), 1u);
    std::vector<InputEvent> released = r.events;
    // Sorting by key code keeps the check independent of the order in which the held keys are let
    // go.
    std::sort(released.begin(), released.end(), [](auto& a, auto& b) { return a.key < b.key; });
    EXPECT_EQ(released, (std::vector<InputEvent>{InputEvent::keyUp(Key::PadStart), InputEvent::keyUp(Key::PadDown)}));

    // The controllers are closed while their devices and the subsystem still exist.
    r.input.closeControllers();
    EXPECT_EQ(r.input.controllerCount(), 0u);
    SDL_JoystickDetachVirtual(0);
    // Index 0 again, because the second pad moved up when the first was detached.
    SDL_JoystickDetachVirtual(0);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

TEST(GraphicsDevice, AWindowHoldsTheAtlasAloneOnceUploaded) {
    // The last argument, 0, leaves a driver already named in the environment as it is.
    setenv("SDL_VIDEODRIVER", "dummy", 0);  // no display needed
    // One red and one blue pixel, four bytes each in the order red, green, blue, alpha.
    Texture atlas(2, 1, {255, 0, 0, 255, 0, 0, 255, 255});
    atlas.setHeldByWindowOnceUploaded(true);
    std::string error;
    auto window = GraphicsDevice::openWindow("t", 4, 2, DisplaySettings{}, RendererChoice{}, error);
    ASSERT_TRUE(window) << error;
    // Stretches the atlas's red pixel over the whole canvas and returns the red value read back at
    // the top left: 255 when it was drawn, 0 when only the black background is there, -1 when
    // reading failed.
    auto drawRed = [&](GraphicsDevice& d) {
        d.beginFrame(Color{0, 0, 0, 1});
        d.drawTexture(atlas, RectI{0, 0, 1, 1}, RectI{0, 0, 4, 2}, Color{1, 1, 1, 1});
        d.endFrame();
        std::vector<std::uint8_t> rgba;
        return d.readCanvas(rgba) ? rgba[0] : -1;
    };
    EXPECT_EQ(drawRed(*window), 255);
    EXPECT_TRUE(atlas.pixels().empty()) << "let go once the window holds it";
    // With the pixels gone, asking for one gives 0 instead of reading past an empty list.
    EXPECT_EQ(atlas.pixel(0, 0), 0u);
    EXPECT_EQ(drawRed(*window), 255) << "and still drawn from the window's copy";

    // Off screen the pixels stay: any device can draw them again.
    Texture kept(1, 1, {0, 255, 0, 255});
    // The same setting as for the atlas, so what differs is the kind of device: only the window's
    // upload lets the pixels go.
    kept.setHeldByWindowOnceUploaded(true);
    auto offscreen = GraphicsDevice::openHeadless(4, 2, error);
    ASSERT_TRUE(offscreen) << error;
    offscreen->beginFrame(Color{0, 0, 0, 1});
    offscreen->drawTexture(kept, RectI{0, 0, 1, 1}, RectI{0, 0, 4, 2}, Color{1, 1, 1, 1});
    offscreen->endFrame();
    EXPECT_FALSE(kept.pixels().empty());
    // Now the atlas has neither its own pixels nor the window that held the copy. The 0 expected
    // below also tells that reading the canvas worked, since a failure would give -1.
    window.reset();
    EXPECT_EQ(drawRed(*offscreen), 0) << "a picture let go by a window draws nothing elsewhere, and does not crash";
}

TEST(GraphicsDevice, TheCanvasIsScaledByWholeNumbersAndLetterboxed) {
    struct Case {
        int w, h;
        RectI viewport;
    };
    // The scale is the smaller of the two whole quotients and the rest is split into equal bars:
    // for 1280x720 it is 3, giving 1152x648 with (1280 - 1152) / 2 = 64 and (720 - 648) / 2 = 36.
    // For 300x200 both quotients are 0, so the width is filled and the height, 168.75, is cut to
    // 168.
    const Case cases[] = {
        {1280, 720, {64, 36, 1152, 648}},  // 3x
        {1920, 1080, {0, 0, 1920, 1080}},  // 5x exactly
        {800, 800, {16, 184, 768, 432}},   // 2x, bars all round
        {300, 200, {0, 16, 300, 168}},     // smaller than the canvas: shrunk to fit
    };
    for (const auto& c : cases) {
        std::string error;
        auto d = GraphicsDevice::openOffscreen(384, 216, c.w, c.h, error);
        ASSERT_TRUE(d) << error;
        EXPECT_EQ(d->viewport(), c.viewport) << c.w << "x" << c.h;
    }
    std::string error;
    auto d = GraphicsDevice::openOffscreen(384, 216, 1280, 720, error);
    // The fractions cover the whole output, bars included: the middle is (640, 360), less the bars
    // (576, 324), divided by 3 (192, 108).
    Vec2 p = d->normalizedToCanvas({0.5f, 0.5f});
    EXPECT_FLOAT_EQ(p.x, 192);
    EXPECT_FLOAT_EQ(p.y, 108);
    p = d->normalizedToCanvas({64.0f / 1280, 36.0f / 720});
    EXPECT_FLOAT_EQ(p.x, 0);
    EXPECT_FLOAT_EQ(p.y, 0);
}

TEST(GraphicsDevice, TheScaledPictureKeepsEveryPixelSquareAndTheBarsBlack) {
    struct Case {
        int w, h;
    };
    for (Case c : {Case{1280, 720}, Case{800, 800}, Case{300, 200}}) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
        std::string error;
        auto d = GraphicsDevice::openOffscreen(384, 216, c.w, c.h, error);
        ASSERT_TRUE(d) << error;
        d->beginFrame({0.2f, 0.4f, 0.6f, 1});
        d->fillRect({0, 0, 1, 1}, {1, 0, 0, 1});        // the top left pixel
        d->fillRect({383, 215, 1, 1}, {0, 1, 0, 1});    // the bottom right one
        d->endFrame();
        std::vector<std::uint8_t> out;
        int w = 0, h = 0;
        // This reads the whole output with its bars, not the 384x216 canvas, and sets the w that
        // px needs to find a row.
        ASSERT_TRUE(d->readOutput(out, w, h));
        auto px = [&](int x, int y) {
            const std::uint8_t* p = &out[(static_cast<size_t>(y) * w + x) * 4];
            return std::array<int, 3>{p[0], p[1], p[2]};
        };
        RectI v = d->viewport();
        // Whole division gives 3, 2 and 0 for the three sizes. At 0 a canvas pixel is smaller than
        // an output pixel, so the checks of exact square edges are left out.
        int scale = v.w / 384;
        EXPECT_EQ(px(v.x, v.y), (std::array<int, 3>{255, 0, 0}));
        EXPECT_EQ(px(v.right() - 1, v.bottom() - 1), (std::array<int, 3>{0, 255, 0}));
        // The background in bytes: 0.2, 0.4 and 0.6 times 255 are 51, 102 and 153.
        EXPECT_EQ(px(v.x + v.w / 2, v.y + v.h / 2), (std::array<int, 3>{51, 102, 153}));
        if (scale >= 1) {
            EXPECT_EQ(px(v.x + scale - 1, v.y + scale - 1), (std::array<int, 3>{255, 0, 0}));
            EXPECT_EQ(px(v.x + scale, v.y), (std::array<int, 3>{51, 102, 153}));
        }
        // Without a bar on the left, x - 1 would land on the end of the row above; at 300x200 the
        // picture starts at x = 0 and only the bar above it is checked.
        if (v.x > 0) {
            EXPECT_EQ(px(v.x - 1, v.y), (std::array<int, 3>{0, 0, 0}));
        }
        if (v.y > 0) {
            EXPECT_EQ(px(v.x, v.y - 1), (std::array<int, 3>{0, 0, 0}));
        }
    }
}

TEST(RenderSystem, AWindowedEngineTurnsWindowEventsIntoQuitAndPause) {
    // Keeps every call in order, so a pause told twice would show up as an extra entry.
    struct PauseProbe : Component {
        std::vector<bool> calls;
        void onApplicationPause(bool paused) override { calls.push_back(paused); }
    };
    setenv("SDL_VIDEODRIVER", "dummy", 0);  // no display needed
    // Declared before the engine, so the folder outlives the engine that uses it for user data.
    gemhop::testing::TempFolder folder("gemhop-window-test");
    const std::filesystem::path& dir = folder.path();
    EngineConfig config;
    config.headless = false;
    config.userDataDir = dir.string();
    {
        Engine engine(config);
        auto* render = engine.system<RenderSystem>();
        ASSERT_TRUE(render && render->device());
        ASSERT_EQ(render->device()->mode(), GraphicsDevice::Mode::Window) << "SDL_VIDEODRIVER=dummy gives a window";
        PauseProbe* probe = nullptr;
        // The builder runs inside loadNow, which is what sets probe; the scene owns the component.
        engine.scenes().registerBuilder("w", [&](Scene& s) { probe = s.createObject("P")->addComponent<PauseProbe>(); });
        ASSERT_TRUE(engine.scenes().loadNow("w"));

        auto push = [](Uint8 windowEvent) {
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.event = windowEvent;
            // SDL numbers its windows from 1, so 0 names none of them; the engine acts on the
            // event all the same. SDL_PushEvent copies the event, so a local one will do.
            e.window.windowID = 0;
            SDL_PushEvent(&e);
        };
        // Held before the focus goes: its real release would go to another window, so the pause
        // itself must let the key go, and the game sees that as an ordinary key up.
        engine.input().apply(InputEvent::keyDown(Key::Right));
        push(SDL_WINDOWEVENT_FOCUS_LOST);
        push(SDL_WINDOWEVENT_MINIMIZED);  // already paused: told once
        engine.frame();
        EXPECT_FALSE(engine.input().getKey(Key::Right)) << "nothing stays held while the window is away";
        EXPECT_TRUE(engine.input().getKeyUp(Key::Right));
        // Being restored is enough to resume; no focus event has to follow.
        push(SDL_WINDOWEVENT_RESTORED);
        engine.frame();
        EXPECT_EQ(probe->calls, (std::vector<bool>{true, false}));

        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_SPACE;
        SDL_PushEvent(&key);
        engine.frame();
        EXPECT_TRUE(engine.input().getKeyDown(Key::Space));

        EXPECT_FALSE(engine.quitRequested());
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        // A quit event only raises a flag: the frame still runs to its end, and whoever drives the
        // engine reads quitRequested.
        engine.frame();
        EXPECT_TRUE(engine.quitRequested());
        EXPECT_GT(render->framesDrawn(), 0);
    }
}
