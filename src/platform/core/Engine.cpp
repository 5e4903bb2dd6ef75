#include "platform/core/Engine.h"

#include "platform/core/Component.h"
#include "platform/core/DataLoader.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/services/AppServices.h"
#include "platform/services/DataDirectory.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/services/WallClock.h"

#include <algorithm>
#include <stdexcept>

namespace gemhop::platform {
namespace {
Engine* gCurrent = nullptr;
}  // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    if (gCurrent) throw std::logic_error("only one engine can run at a time");
    gCurrent = this;
    DataDirectory::setOverride(config_.userDataDir);
    Random::seed(config_.seed);
    AppServices::resetQuit();
    if (config_.headless) {
        // Wall-clock rules (ad spacing, the daily reward) follow the run's exact frames.
        auto launch = WallClock::now();
        WallClock::setSource([this, launch] {
            return launch + std::chrono::duration_cast<WallClock::TimePoint::duration>(
                                std::chrono::duration<double>(unscaledTime_));
        });
    }
    scene_ = std::make_unique<Scene>(*this);
    scenes_ = std::make_unique<SceneManager>(*this);
    DataLoader::installTemplateLoader(*this);
    auto factories = SystemRegistry::all();
    std::stable_sort(factories.begin(), factories.end(), [](auto& a, auto& b) { return a.order < b.order; });
    for (auto& f : factories)
        if (auto system = f.create(*this)) systems_.push_back(std::move(system));
}

Engine::~Engine() {
    shutdown();
    systems_.clear();
    scheduler_.clear();
    DataDirectory::setOverride({});
    if (config_.headless) WallClock::setSource({});
    gCurrent = nullptr;
}

Engine& Engine::current() {
    if (!gCurrent) throw std::logic_error("no engine is running");
    return *gCurrent;
}

bool Engine::exists() { return gCurrent != nullptr; }

double Engine::realTime() const {
    if (realClock_ && !config_.headless) return realClock_();
    return unscaledTime_;
}

void Engine::queueInput(int frame, const InputEvent& event) { queuedInput_.emplace(frame, event); }

void Engine::applyQueuedInput() {
    auto end = queuedInput_.upper_bound(frameCount_);
    for (auto it = queuedInput_.begin(); it != end; ++it) input_.apply(it->second);
    queuedInput_.erase(queuedInput_.begin(), end);
}

void Engine::frame(bool draw) {
    ++frameCount_;
    delta_ = Time::kFrameSeconds * timeScale_;
    gameTime_ += delta_;
    unscaledTime_ += Time::kFrameSeconds;
    scheduler_.beginFrame(frameCount_);
    scheduler_.setClocks(gameTime_, realTime());

    // 1. input
    input_.beginFrame();
    for (auto& s : systems_) s->pollEvents();
    applyQueuedInput();
    for (auto& s : systems_) s->inputReady();

    // 2. physics step
    runStarts();
    if (delta_ > 0) {
        size_t n = listed_.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = listed_[i];
            if (c && c->hooks_.fixedUpdate && c->started_ && !c->destroyPending_) c->fixedUpdate();
        }
        for (auto& s : systems_) s->physicsStep(delta_);
    }

    // 3. update
    runStarts();
    {
        size_t n = listed_.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = listed_[i];
            if (c && c->hooks_.update && c->started_ && !c->destroyPending_) c->update();
        }
    }

    // 4. routines and timed calls
    scheduler_.resumeFrameRoutines(gameTime_, realTime());
    scheduler_.fireInvokes(gameTime_, delta_ > 0);

    // 5. animation
    for (auto& s : systems_) s->animate(delta_);

    // 6. late update
    {
        size_t n = listed_.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = listed_[i];
            if (c && c->hooks_.lateUpdate && c->started_ && !c->destroyPending_) c->lateUpdate();
        }
    }

    // 7. drawing, then the end of the frame
    if (draw)
        for (auto& s : systems_) s->draw();
    scheduler_.resumeEndOfFrame();

    // 8. deferred destroys, then a pending scene load
    scene_->flushDestroys();
    compactLists();
    if (scenes_->loadPending()) {
        scenes_->performPending();
        compactLists();
    }
    for (auto& s : systems_) s->endFrame();
    if (AppServices::quitRequested()) quit_ = true;
}

void Engine::runStarts() {
    while (!pendingStarts_.empty()) {
        startScratch_.swap(pendingStarts_);
        pendingStarts_.clear();
        ++startBatch_;
        for (Component* c : startScratch_) {
            if (!c) continue;
            c->startQueued_ = false;
            if (c->started_ || c->dead_ || c->destroyPending_) continue;
            // Not ready yet (disabled or inactive): it is queued again when it comes back.
            if (!c->enabled_ || !c->object_->activeInHierarchy()) continue;
            c->started_ = true;
            c->start();
        }
        startScratch_.clear();
    }
}

void Engine::list(Component& c) {
    if (c.slot_ >= 0) return;
    if (!c.hooks_.update && !c.hooks_.fixedUpdate && !c.hooks_.lateUpdate) return;
    c.slot_ = static_cast<int>(listed_.size());
    listed_.push_back(&c);
}

void Engine::unlist(Component& c) {
    if (c.slot_ < 0) return;
    listed_[static_cast<size_t>(c.slot_)] = nullptr;
    c.slot_ = -1;
    listsDirty_ = true;
}

void Engine::compactLists() {
    if (!listsDirty_) return;
    size_t out = 0;
    for (size_t i = 0; i < listed_.size(); ++i) {
        Component* c = listed_[i];
        if (!c) continue;
        c->slot_ = static_cast<int>(out);
        listed_[out++] = c;
    }
    listed_.resize(out);
    listsDirty_ = false;
}

void Engine::queueStart(Component& c) {
    c.startSlot_ = static_cast<int>(pendingStarts_.size());
    c.startBatch_ = startBatch_;
    pendingStarts_.push_back(&c);
}

void Engine::forget(Component& c) {
    unlist(c);
    if (!c.startQueued_ || c.started_) return;  // in neither list
    // Straight to its slot: a whole scene going away before its first frame must not look
    // through the queue once per component.
    auto& queue = c.startBatch_ == startBatch_ ? pendingStarts_ : startScratch_;
    auto slot = static_cast<size_t>(c.startSlot_);
    if (slot < queue.size() && queue[slot] == &c) {
        queue[slot] = nullptr;
        return;
    }
    for (auto* list : {&pendingStarts_, &startScratch_})  // never left behind to dangle
        for (auto& p : *list)
            if (p == &c) p = nullptr;
}

void Engine::shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    // Objects go first: what they write while going away is still flushed.
    for (auto& s : systems_) s->sceneUnloading();
    scene_->destroyAll();
    compactLists();
    for (auto& s : systems_) s->shutdown();
}

void Engine::applicationPause(bool paused) {
    std::vector<Component*> all;
    scene_->forEachObject([&](Object& o) {
        for (auto& c : o.components())
            if (!c->destroyed()) all.push_back(c.get());
    });
    for (Component* c : all) {
        Ref<Component> alive(c);
        if (alive) c->onApplicationPause(paused);
    }
}

bool Engine::saveScreenshot(const std::string& path) {
    for (auto& s : systems_)
        if (s->saveScreenshot(path)) return true;
    return false;
}

nlohmann::json Engine::snapshot() const {
    nlohmann::json objects = nlohmann::json::array();
    scene_->forEachObject([&](Object& o) {
        nlohmann::json entry;
        entry["path"] = o.path();
        entry["active"] = o.activeInHierarchy();
        Vec3 p = o.transform().position();
        entry["position"] = {p.x, p.y, p.z};
        nlohmann::json components = nlohmann::json::array();
        for (auto& c : o.components()) {
            if (c->destroyed()) continue;
            nlohmann::json cj;
            cj["type"] = c->typeName();
            cj["enabled"] = c->enabled();
            if (const TypeInfo* t = c->typeInfo())
                t->forEachField([&](const FieldInfo& f) { cj[f.name] = f.write(*c); });
            components.push_back(std::move(cj));
        }
        entry["components"] = std::move(components);
        objects.push_back(std::move(entry));
    });
    nlohmann::json out;
    out["scene"] = {{"name", scenes_->activeName()}, {"index", scenes_->activeIndex()}};
    out["frame"] = frameCount_;
    out["objects"] = std::move(objects);
    for (auto& s : systems_) s->dump(out);
    return out;
}

// Time ----------------------------------------------------------------------

float Time::deltaTime() { return Engine::current().deltaTime(); }
float Time::unscaledDeltaTime() { return kFrameSeconds; }
float Time::fixedDeltaTime() { return Engine::current().deltaTime(); }
double Time::time() { return Engine::current().gameTime(); }
double Time::unscaledTime() { return Engine::current().unscaledTime(); }
double Time::realtimeSinceStartup() { return Engine::current().realTime(); }
float Time::timeScale() { return Engine::current().timeScale(); }
void Time::setTimeScale(float scale) { Engine::current().setTimeScale(scale); }
int Time::frameCount() { return Engine::current().frameCount(); }
int Time::targetFrameRate() { return Engine::current().targetFrameRate(); }
void Time::setTargetFrameRate(int fps) { Engine::current().setTargetFrameRate(fps); }

// Systems -------------------------------------------------------------------

namespace {
std::vector<SystemFactory>& factories() {
    static std::vector<SystemFactory> list;
    return list;
}
}  // namespace

bool SystemRegistry::add(SystemFactory factory) {
    factories().push_back(std::move(factory));
    return true;
}

const std::vector<SystemFactory>& SystemRegistry::all() { return factories(); }

}  // namespace gemhop::platform
