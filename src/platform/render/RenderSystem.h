#pragma once
// The window and the drawing of every frame. At start-up it reads the drawing
// settings, packs all art into the atlas (sprites become assets by name) and opens
// the window, or in headless runs a software canvas in memory. Each drawn frame:
// the world as every enabled camera sees it (sorted sprites), then the overlays
// (the interface) in their order, then the system notices, then the canvas is shown.
//
// pollEvents turns window events into input; headless runs have none (replays and
// tests inject their input).
#include "platform/core/EngineSystem.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/PlayerScreenshot.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/WindowInput.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gemhop::platform {

class Camera;
class Engine;
class Renderer;

class RenderSystem : public EngineSystem {
public:
    static constexpr int kOrder = -100;  // first: input is read before anything else

    explicit RenderSystem(Engine& engine);
    ~RenderSystem() override;

    void pollEvents() override;
    void draw() override;
    bool saveScreenshot(const std::string& path) override;
    void dump(nlohmann::json& snapshot) const override;
    void shutdown() override;
    // The old scene's renderers leave the index in one pass, and the large pictures their pixels.
    void sceneUnloading() override;

    // Something drawn on the canvas after the world, in increasing `order` (the interface).
    using Overlay = std::function<void(GraphicsDevice&)>;
    int addOverlay(int order, Overlay overlay);
    void removeOverlay(int id);

    GraphicsDevice* device() const { return device_.get(); }
    // Draws into another device from now on (benchmarks: a software output of window size).
    void replaceDevice(std::unique_ptr<GraphicsDevice> device);
    std::shared_ptr<SpriteAtlas> atlas() const { return atlas_; }
    int framesDrawn() const { return framesDrawn_; }
    int spritesDrawn() const { return spritesDrawn_; }
    bool paused() const { return paused_; }

    // The world as one camera sees it; used by draw() and by benchmarks.
    void drawWorld(const Camera& camera);

private:
    struct Entry {
        int layer;
        int order;
        Vec3 position;
        std::uint64_t sequence;
        Renderer* renderer;
    };
    struct OverlayEntry {
        int id;
        int order;
        Overlay draw;
    };

    void setPaused(bool paused);
    void drawNotices();

    Engine& engine_;
    std::unique_ptr<GraphicsDevice> device_;
    std::shared_ptr<SpriteAtlas> atlas_;
    std::unique_ptr<WindowInput> windowInput_;
    PlayerScreenshot playerScreenshot_;
    std::vector<Entry> scratch_;
    std::vector<Camera*> cameras_;
    std::vector<OverlayEntry> overlays_;
    std::vector<std::string> notices_;  // the system notices last read
    unsigned long noticeVersion_ = 0;
    int nextOverlay_ = 1;
    int framesDrawn_ = 0;
    int spritesDrawn_ = 0;
    bool paused_ = false;
    bool controllersInitialised_ = false;
};

}  // namespace gemhop::platform
