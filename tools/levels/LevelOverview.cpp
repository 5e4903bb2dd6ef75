#include "LevelOverview.h"

#include "platform/core/DataLoader.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "player/PlayerController.h"
#include "world/ScrollingBackground.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace gemhop::levels {

using namespace platform;

namespace {
constexpr int kFramesToSettle = 2;  // the level's start: sprites and animations take their first look
constexpr float kCameraStep = 1;    // units per frame, so the backgrounds keep up with the camera
}  // namespace

bool LevelOverview::mapSize(const std::string& mapPath, int& width, int& height, std::string& error) {
    try {
        nlohmann::json map = DataLoader::readJsonFile(mapPath);
        width = map.at("width").get<int>();
        height = map.at("height").get<int>();
    } catch (const std::exception& e) {
        error = mapPath + ": " + e.what();
        return false;
    }
    if (width <= 0 || height <= 0 || width > 16384 || height > 256) {
        error = mapPath + ": the map's size is out of range";
        return false;
    }
    return true;
}

bool LevelOverview::draw(LevelRun& run, int mapWidth, int mapHeight, Picture& out, std::string& error) {
    Engine& engine = run.engine();
    RenderSystem* render = engine.system<RenderSystem>();
    Camera* camera = Camera::main();
    if (!render || !camera) {
        error = "the level has no camera to draw with";
        return false;
    }
    for (int i = 0; i < kFramesToSettle; ++i) run.step();
    engine.setTimeScale(0);  // nothing moves from here on; late updates still follow the camera
    // The character keeps itself inside the view: it goes back to its start before each view.
    Transform* character = run.player() ? &run.player()->transform() : nullptr;
    Vec3 characterStart = character ? character->position() : Vec3{};
    // The backgrounds stand still in the level while the camera goes along it, so that the
    // views join without a seam (in play the far ones follow the camera part of the way).
    for (ScrollingBackground* b : engine.scene().findObjectsOfType<ScrollingBackground>()) b->ParallaxSpeed = 0;

    const int ppu = Sprite::kPixelsPerUnit;
    const int viewW = RenderSettings::current().canvasWidth;
    const int fullW = mapWidth * ppu, fullH = std::max(mapHeight * ppu, RenderSettings::current().canvasHeight);
    render->replaceDevice(GraphicsDevice::openHeadless(viewW, fullH, error));
    GraphicsDevice* device = render->device();
    if (!device) return false;

    out.width = fullW;
    out.height = fullH;
    out.rgba.assign(static_cast<size_t>(fullW) * fullH * 4, 0);
    const float viewUnits = static_cast<float>(viewW) / ppu;
    const float centreY = static_cast<float>(fullH) / ppu / 2;
    Transform& cam = camera->transform();
    std::vector<std::uint8_t> canvas;
    for (int left = 0; left < fullW; left += viewW) {
        int x0 = std::min(left, std::max(0, fullW - viewW));
        float centreX = static_cast<float>(x0) / ppu + viewUnits / 2;
        // Walk the camera there, a frame a step.
        for (;;) {
            Vec3 at = cam.position();
            float dx = centreX - at.x;
            float step = std::clamp(dx, -kCameraStep, kCameraStep);
            cam.setPosition({at.x + step, centreY, at.z});
            run.step();
            if (std::fabs(dx) <= kCameraStep) break;
        }
        if (character) character->setPosition(characterStart);
        device->beginFrame(camera->backgroundColor);
        render->drawWorld(*camera);
        device->endFrame();
        if (!device->readCanvas(canvas)) {
            error = "the canvas cannot be read";
            return false;
        }
        int copyW = std::min(viewW, fullW - x0);
        for (int y = 0; y < fullH; ++y)
            std::memcpy(&out.rgba[(static_cast<size_t>(y) * fullW + x0) * 4], &canvas[static_cast<size_t>(y) * viewW * 4],
                        static_cast<size_t>(copyW) * 4);
    }
    return true;
}

}  // namespace gemhop::levels
