/*
 * Puts an ad network into the engine's frame loop and switches the game between playing and paused
 * as full-screen ads come and go. The constructor loads the configuration, builds the simulated
 * network and connects it to the renderer. After that inputReady does the work of each frame,
 * while the overlay hook draws whichever backend is in place at that moment. `simulated_` only
 * points into `backend_`, so the two must change together.
 */
#include "platform/sdk/AdNetworkSystem.h"

#include "platform/core/Engine.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/sdk/AdCreatives.h"
#include "platform/sdk/MainLoopHandOver.h"
#include "platform/sdk/SimulatedAdNetwork.h"
#include "platform/services/Log.h"

namespace gemhop::platform {

namespace {
// Runs during static initialisation, so the system is known to the registry without any other code
// naming it.
[[maybe_unused]] const bool registered = SystemRegistry::add(
    {"ads", AdNetworkSystem::kOrder, [](Engine& e) { return std::make_unique<AdNetworkSystem>(e); }});
}  // namespace

AdNetworkSystem::AdNetworkSystem(Engine& engine) : engine_(engine), self_(std::make_shared<AdNetworkSystem*>(this)) {
    const auto& config = engine.config();
    std::string error;
    auto networks = AdNetworkConfig::load(AdNetworkConfig::pathFor(config.dataPath), config.headless, error);
    if (!networks) {
        Log::error("Ads: {}; no ad will fill", error);
        networks = AdNetworkConfig::noFill();
    }
    // Copied before the configuration is moved into the network below, for use by dump.
    configSource_ = networks->source;
    auto simulated = std::make_unique<SimulatedAdNetwork>(std::move(*networks), config.seed,
                                                          AdCreatives::load(config.dataPath + "/ads/creatives.json"));
    // The plain pointer is taken before ownership passes to `backend_`, since `simulated` is empty
    // afterwards.
    simulated_ = simulated.get();
    backend_ = std::move(simulated);

    if (auto* render = engine.system<RenderSystem>()) {
        if (render->device()) simulated_->setCanvasSize(render->device()->canvasWidth(), render->device()->canvasHeight());
        // Held weakly so that the network does not keep the atlas alive; once it is gone every
        // lookup gives nullptr, which the overlay draws as a missing picture.
        std::weak_ptr<SpriteAtlas> atlas = render->atlas();
        simulated_->setSprites([atlas](std::string_view name) -> const Sprite* {
            auto a = atlas.lock();
            return a ? a->find(name) : nullptr;
        });
        // The hook may outlive this system during shutdown: it checks it is still there.
        std::weak_ptr<AdNetworkSystem*> weak = self_;
        overlayId_ = render->addOverlay(kOverlayOrder, [weak](GraphicsDevice& d) {
            if (auto s = weak.lock()) {
                Painter p(d);
                (*s)->backend_->draw(p);
            }
        });
    }
}

// The backend goes first, so that anything it hands over while ending is still dropped by the
// clear after it.
AdNetworkSystem::~AdNetworkSystem() {
    backend_.reset();  // joins a start-up thread still waiting
    MainLoopHandOver::shared().clear();
}

AdNetworkSystem* AdNetworkSystem::current() {
    return Engine::exists() ? Engine::current().system<AdNetworkSystem>() : nullptr;
}

// A null backend is ignored, so backend() stays valid. `covering_` is left alone: if the old
// network covered the game and the new one does not, the next inputReady sees the change and
// resumes the game. The canvas size and sprite lookup set in the constructor are not passed on to
// the new network.
void AdNetworkSystem::setBackend(std::unique_ptr<AdBackend> backend) {
    if (!backend) return;
    backend_ = std::move(backend);
    simulated_ = dynamic_cast<SimulatedAdNetwork*>(backend_.get());
    sdk_ = {};
}

void AdNetworkSystem::inputReady() {
    Input& input = engine_.input();
    const bool wasCovering = covering_;
    backend_->update(engine_.realTime(), input);
    MainLoopHandOver::shared().drain();
    // Read after the drain, so an ad opened or closed by the work just run counts in this same
    // frame.
    covering_ = backend_->covering();

    if (covering_ && !wasCovering) {
        // Like the app going to the background: nothing stays held, and the game pauses itself.
        input.releaseAll();
        engine_.applicationPause(true);
    }
    // The frame in which the ad closes is discarded too; otherwise the tap on its close control
    // would also reach the game underneath.
    if (covering_ || wasCovering) input.discardFrame();
    if (wasCovering && !covering_) engine_.applicationPause(false);
}

void AdNetworkSystem::shutdown() { MainLoopHandOver::shared().clear(); }

void AdNetworkSystem::dump(nlohmann::json& snapshot) const {
    nlohmann::json ads = {{"configuration", configSource_},
                          {"covering", covering_},
                          {"firstStartUps", sdk_.firstStartUps},
                          {"secondInitialized", sdk_.secondInitialized},
                          {"secondLoading", sdk_.secondLoading},
                          {"secondLoaded", sdk_.secondLoaded},
                          {"handedOver", MainLoopHandOver::shared().pending()}};
    if (simulated_) {
        ads["pendingLoads"] = simulated_->pendingLoads();
        ads["banner"] = simulated_->bannerVisible();
        // "showing" is present only while there is an overlay, so readers of the snapshot must
        // expect it to be missing.
        if (const AdOverlay* o = simulated_->overlay())
            ads["showing"] = {{"network", adNetworkName(o->network())},
                              {"kind", adKindName(o->kind())},
                              {"elapsed", o->elapsed()},
                              {"rewardEarned", o->rewardEarned()}};
    }
    snapshot["ads"] = std::move(ads);
}

}  // namespace gemhop::platform
