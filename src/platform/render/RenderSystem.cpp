/*
 * Owns the drawing device and runs the frame from input to output. The constructor goes in a fixed
 * order: settings, atlas, controls, device, and window input only if a real window opened.
 * pollEvents() then drains SDL's queue into the engine, and draw() paints cameras, overlays and
 * notices between beginFrame() and endFrame(). The window input reads the device through a raw
 * pointer, so wherever the device is replaced or destroyed the input has to go first. Without a
 * device the object still exists, but draws nothing.
 */
#include "platform/render/RenderSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/render/AppIcon.h"
#include "platform/render/BitmapFont.h"
#include "platform/render/Camera.h"
#include "platform/render/ControlSettings.h"
#include "platform/render/ControllerMappings.h"
#include "platform/render/ImageFile.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteIndex.h"
#include "platform/render/WorldView.h"
#include "platform/render/Texture.h"
#include "platform/services/DataDirectory.h"
#include "platform/services/Log.h"
#include "platform/services/SystemNotice.h"
#include "platform/store/KeyValueStore.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace gemhop::platform {

namespace {

constexpr int kWindowIconScale = 4;  // 64 px from the 16 px sprite: the desktop scales it down sharper than up
// The initialiser runs during static initialisation and puts the factory into the registry. The
// flag itself is not read, hence maybe_unused.
[[maybe_unused]] const bool registered = SystemRegistry::add(
    {"render", RenderSystem::kOrder, [](Engine& e) { return std::make_unique<RenderSystem>(e); }});
}  // namespace

RenderSystem::RenderSystem(Engine& engine) : engine_(engine) {
    const auto& config = engine.config();
    RenderSettings::load(config.dataPath);
    // Taken after load(). It refers to the shared storage, not to a copy, so a later set() would
    // show through it.
    const auto& settings = RenderSettings::current();

    atlas_ = std::make_shared<SpriteAtlas>();
    atlas_->addDirectory(config.dataPath + "/art");
    atlas_->build(&BitmapFont::builtin());
    for (auto& e : atlas_->errors()) Log::error("Art: {}", e);
    atlas_->texture().setHeldByWindowOnceUploaded(true);
    // Weak, so that the loader does not keep the atlas alive. Once the atlas is gone, or when it
    // has no sprite of that name, the loader returns null.
    std::weak_ptr<SpriteAtlas> weak = atlas_;
    engine.assets().setLoader<Sprite>([weak](std::string_view name) -> std::unique_ptr<Sprite> {
        auto atlas = weak.lock();
        const Sprite* s = atlas ? atlas->find(name) : nullptr;
        return s ? std::make_unique<Sprite>(*s) : nullptr;
    });

    ControlSettings::load(KeyValueStore::instance(), engine.input());

    std::string error;
    if (!config.headless) {
        KeyValueStore& store = KeyValueStore::instance();
        if (!config.renderer.empty() && !RendererChoice::setPlayerChoice(store, config.renderer))
            Log::error("Unknown renderer '{}' (software, accelerated or auto); drawing as before", config.renderer);
        RendererChoice choice = RendererChoice::decide(store);
        DisplaySettings display = DisplaySettings::load(store);
        // Either the stored setting or the configuration can ask for fullscreen, but the
        // configuration cannot turn a stored fullscreen off. The window size comes from the
        // configuration alone.
        display.fullscreen = display.fullscreen || config.fullscreen;
        display.width = config.windowWidth;
        display.height = config.windowHeight;
        device_ = GraphicsDevice::openWindow("Gemhop", settings.canvasWidth, settings.canvasHeight, display, choice,
                                             error);
        if (!device_) Log::error("The window could not be opened ({}); drawing off screen instead", error);
        else if (choice.trial)
            RendererChoice::rememberFound(store, device_->accelerated() ? RendererChoice::Kind::Accelerated
                                                                        : RendererChoice::Kind::Software);
    }
    // A headless run given a window's size (--window) draws as into such a window: the
    // letterboxed output is what its screenshot shows.
    if (!device_ && config.headless && config.windowWidth > 0 && config.windowHeight > 0)
        device_ = GraphicsDevice::openOffscreen(settings.canvasWidth, settings.canvasHeight, config.windowWidth,
                                                config.windowHeight, error);
    // The last resort for two cases: a headless run without a window size, and a window that
    // failed to open. Each step runs only while device_ is still null.
    if (!device_) device_ = GraphicsDevice::openHeadless(settings.canvasWidth, settings.canvasHeight, error);
    if (!device_) {
        Log::error("Nothing can be drawn: {}", error);
        // Leaves a system without device or window input. pollEvents(), draw() and
        // saveScreenshot() each test for that and return early.
        return;
    }
    if (device_->mode() == GraphicsDevice::Mode::Window) {
        std::string iconError;
        if (auto icon = AppIcon::load(config.dataPath + "/art/ui/app_icon.art", kWindowIconScale, iconError))
            device_->setWindowIcon(icon->width, icon->height, icon->rgba);
        else
            Log::warning("The window has no icon: {}", iconError);
        Log::info("Drawing with the '{}' renderer, canvas {}x{}", device_->rendererName(), settings.canvasWidth,
                  settings.canvasHeight);
        // The two coordinate lambdas below keep this raw pointer, so windowInput_ must not outlive
        // the device it points to.
        GraphicsDevice* d = device_.get();
        windowInput_ = std::make_unique<WindowInput>(
            [&engine](const InputEvent& e) { engine.input().apply(e); },
            [d](Vec2 p) { return d->windowToCanvas(p); }, [d](Vec2 p) { return d->normalizedToCanvas(p); });
        // Passed as a function rather than a number, so a dead zone changed later in the engine's
        // input is what the next call returns.
        windowInput_->setDeadzone([&engine] { return engine.input().stickDeadzone(); });
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
            // Remembered so that the destructor quits the subsystem only if this start succeeded.
            // SDL counts initialisations, and an unmatched quit could take the subsystem away from
            // another user.
            controllersInitialised_ = true;
            // SDL's own database is built in; the player's file adds pads it does not know.
            ControllerMappings::loadUserFile(DataDirectory::path());
            windowInput_->openControllers();
        } else {
            Log::warning("Game controllers are not available: {}", SDL_GetError());
        }
    }
}

RenderSystem::~RenderSystem() {
    // The atlas's textures outlive the device in the assets; let it forget their uploads first.
    if (device_ && atlas_)
        for (Texture* t : atlas_->textures()) device_->forget(*t);
    // Goes before device_ because its lambdas point into the device.
    windowInput_.reset();
    if (controllersInitialised_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    device_.reset();
}

// Nothing is released here. The teardown is in the destructor, where its order matters.
void RenderSystem::shutdown() {}

void RenderSystem::sceneUnloading() {
    SpriteIndex::instance().forgetScene();
    // The next scene reads the large pictures it draws again (a level needs its own world's backdrop).
    atlas_->letGoOfPictures(device_.get());
}

void RenderSystem::setPaused(bool paused) {
    // A repeated pause or resume request stops here, so the engine hears of each change once.
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) engine_.input().releaseAll();  // nothing stays held while the window is away
    engine_.applicationPause(paused);
}

void RenderSystem::pollEvents() {
    if (!windowInput_) return;
    // Counted before the events are read, so a screenshot taken in this call keeps its full count
    // of frames until the next one. Without a window input the count stands still.
    playerScreenshot_.tick();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (windowInput_->handle(e)) {
            case WindowInput::Request::Quit: engine_.requestQuit(); break;
            case WindowInput::Request::Pause: setPaused(true); break;
            case WindowInput::Request::Resume: setPaused(false); break;
            case WindowInput::Request::ToggleFullscreen: {
                DisplaySettings display = DisplaySettings::current();
                display.fullscreen = !display.fullscreen;
                DisplaySettings::change(display);  // kept for the next start, as the options screen does
                break;
            }
            // device_ needs no test: windowInput_ is only made once a window device exists, and
            // replaceDevice() drops it before swapping devices.
            case WindowInput::Request::Screenshot: playerScreenshot_.take(*device_); break;
            case WindowInput::Request::None: break;
        }
    }
}

void RenderSystem::replaceDevice(std::unique_ptr<GraphicsDevice> device) {
    if (!device) return;
    // The old input converts positions through the old device, so it has to go first. From then on
    // pollEvents() returns at once and no window events reach the engine.
    windowInput_.reset();
    device_ = std::move(device);
}

int RenderSystem::addOverlay(int order, Overlay overlay) {
    // Ids start at 1 and are not reused after a removal, so an old id cannot remove a newer
    // overlay.
    int id = nextOverlay_++;
    overlays_.push_back({id, order, std::move(overlay)});
    // Stable, so overlays of equal order are drawn in the order they were added: adding orders 10,
    // 0, 10 gives 0, the first 10, the second 10.
    std::stable_sort(overlays_.begin(), overlays_.end(),
                     [](const OverlayEntry& a, const OverlayEntry& b) { return a.order < b.order; });
    return id;
}

void RenderSystem::removeOverlay(int id) {
    std::erase_if(overlays_, [id](const OverlayEntry& o) { return o.id == id; });
}

void RenderSystem::drawWorld(const Camera& camera) {
    WorldView view(*device_, camera);
    Vec2 center = view.center(), half = view.halfSize();
    // What can show, found without looking at the rest of the level; sorted only then.
    scratch_.clear();
    // The index is asked by horizontal range only, so what it yields may still lie outside the
    // view. The near() test below uses the whole position and the renderer's own reach.
    SpriteIndex::instance().forEachNear(center.x - half.x, center.x + half.x, [&](Renderer* r) {
        if (!r->showing() || !camera.cullingMask.contains(r->object().layer())) return;
        Vec3 p = r->transform().position();
        if (!view.near(p, r->reach())) return;
        scratch_.push_back({r->sortingLayer.index(), r->order, p, r->enableSequence(), r});
    });
    // The sequence number differs for every enabling, so no two renderers tie and the unstable
    // std::sort still gives the same order each frame. With layer and order equal, z 5 is drawn
    // before z 1 and ends up behind it.
    std::sort(scratch_.begin(), scratch_.end(), [](const Entry& a, const Entry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.position.z != b.position.z) return a.position.z > b.position.z;  // farther first
        return a.sequence < b.sequence;
    });
    // Adds to the count instead of setting it, so several cameras sum up. Only draw() resets it,
    // so a direct call to drawWorld() adds to the last frame's figure.
    for (const Entry& e : scratch_) spritesDrawn_ += e.renderer->draw(view, e.position);
}

void RenderSystem::draw() {
    if (!device_) return;
    spritesDrawn_ = 0;
    // By depth, keeping the order they were enabled in among equals (an insertion sort of a
    // handful: no allocation, unlike std::stable_sort).
    cameras_.assign(Camera::all().begin(), Camera::all().end());
    for (size_t i = 1; i < cameras_.size(); ++i)
        for (size_t j = i; j > 0 && cameras_[j]->depth < cameras_[j - 1]->depth; --j) std::swap(cameras_[j], cameras_[j - 1]);
    // After the sort the front camera has the lowest depth. The canvas is cleared once, with its
    // colour, and the other cameras draw on top, their background colours unused. With no camera
    // the canvas is cleared to black, and overlays and notices still appear.
    Color clear = cameras_.empty() ? Color{0, 0, 0, 1} : cameras_.front()->backgroundColor;
    device_->beginFrame(clear);
    for (Camera* c : cameras_) drawWorld(*c);
    // An overlay must not add or remove overlays while it is being drawn, as that would change the
    // vector this loop is walking.
    for (auto& o : overlays_) o.draw(*device_);
    drawNotices();
    device_->endFrame();
    // The moment a player first sees the game (start-up measurements read its time stamp).
    if (framesDrawn_ == 0 && device_->mode() == GraphicsDevice::Mode::Window) Log::info("The first frame is shown");
    ++framesDrawn_;
}

// System notices sit above everything, small, at the bottom middle of the canvas: one line
// each on a dark strip, so they read over any scene without hiding the controls in the corners.
void RenderSystem::drawNotices() {
    // The lines are fetched again only when the version has moved, so an unchanged set of notices
    // costs one comparison per frame.
    if (unsigned long v = SystemNotice::version(); v != noticeVersion_) {
        noticeVersion_ = v;
        notices_ = SystemNotice::lines();
    }
    if (notices_.empty()) return;
    Painter painter(*device_);
    constexpr int kPad = 3, kLine = BitmapFont::kCapHeight + 2 * kPad, kGap = 2, kMargin = 3;
    const int W = device_->canvasWidth(), H = device_->canvasHeight();
    // Starts high enough for the last strip to end kMargin above the bottom edge; the closing kGap
    // cancels the gap that would follow it. With H = 216 and two lines, y starts at 211 - 2 *
    // kLine, the second strip at 213 - kLine, and it ends at 213.
    int y = H - kMargin - static_cast<int>(notices_.size()) * (kLine + kGap) + kGap;
    for (const std::string& line : notices_) {
        // A long line is held to the canvas width less both margins: at W = 384 the strip is at
        // most 378 wide and starts at x = 3.
        int w = std::min(W - 2 * kMargin, painter.font().measure(line) + 2 * (kPad + 1));
        RectI box{(W - w) / 2, y, w, kLine};
        painter.fill(box, Color{0.08f, 0.07f, 0.12f, 0.78f});
        painter.outline(box, Color{1.0f, 0.8f, 0.3f, 0.9f});
        painter.text(line, box, TextAlign::MiddleCenter, Color{1, 1, 1, 1}, 1, false, Color{0, 0, 0, 0.6f});
        y += kLine + kGap;
    }
}

bool RenderSystem::saveScreenshot(const std::string& path) {
    if (!device_) return false;
    // Before the first frame there is nothing to save, so one is drawn now. It counts as a drawn
    // frame.
    if (framesDrawn_ == 0) draw();
    if (device_->mode() == GraphicsDevice::Mode::Offscreen) {
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
        if (!device_->readOutput(rgba, w, h)) return false;
        // Every fourth byte, from index 3, is a pixel's alpha. Setting them to 255 makes the saved
        // picture opaque whatever drawing left there.
        for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
        return ImageFile::savePng(path, w, h, rgba);
    }
    return device_->saveCanvasPng(path);
}

void RenderSystem::dump(nlohmann::json& snapshot) const {
    nlohmann::json r;
    // An off-screen device of window size is reported as "headless" too.
    r["mode"] = !device_ ? "none" : device_->mode() == GraphicsDevice::Mode::Window ? "window" : "headless";
    r["framesDrawn"] = framesDrawn_;
    r["spritesDrawn"] = spritesDrawn_;
    r["sprites"] = atlas_ ? atlas_->sprites().size() : 0;
    // Without a main camera the snapshot has no "camera" key at all.
    if (Camera* c = Camera::main()) {
        Vec3 p = c->transform().position();
        r["camera"] = {{"position", {p.x, p.y}}, {"size", c->size}};
    }
    snapshot["render"] = std::move(r);
}

}  // namespace gemhop::platform
