/*
 * Keeps a list of active animators and advances each one once per pass over the list. Each
 * animator stores its own slot, so leaving needs no search. A leaving animator only empties its
 * slot, and compact() closes the gaps before and after the pass, never during it.
 */
#include "platform/anim/AnimationSystem.h"

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"

#include <memory>

namespace gemhop::platform {

namespace {
[[maybe_unused]] const bool registered = SystemRegistry::add(
    {"animation", 40, [](Engine& engine) { return std::make_unique<AnimationSystem>(engine); }});
}  // namespace

AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine) {
    AnimatorController::installLoader(engine_.assets(), engine_.config().dataPath + "/anim");
}

AnimationSystem::~AnimationSystem() {
    // An animator may outlive the system. With its back pointer cleared, its destructor does not
    // call into a system that is gone.
    for (Animator* a : animators_)
        if (a) {
            a->system_ = nullptr;
            a->systemSlot_ = -1;
        }
}

void AnimationSystem::add(Animator& animator) {
    animator.system_ = this;
    animator.systemSlot_ = static_cast<int>(animators_.size());
    animators_.push_back(&animator);
}

void AnimationSystem::remove(Animator& animator) {
    if (animator.system_ != this || animator.systemSlot_ < 0) return;
    // Emptied, not erased: animate() may be walking the list, and erasing would shift the
    // animators behind this one so that one is skipped.
    animators_[static_cast<std::size_t>(animator.systemSlot_)] = nullptr;
    animator.system_ = nullptr;
    animator.systemSlot_ = -1;
    dirty_ = true;
}

void AnimationSystem::compact() {
    if (!dirty_) return;
    std::size_t out = 0;
    for (Animator* a : animators_) {
        if (!a) continue;
        // Order is kept while the gaps close: [A, null, C] becomes [A, C], and C's slot goes from
        // 2 to 1.
        a->systemSlot_ = static_cast<int>(out);
        animators_[out++] = a;
    }
    animators_.resize(out);
    dirty_ = false;
}

void AnimationSystem::animate(float dt) {
    compact();
    float unscaled = Time::unscaledDeltaTime();
    // By index: events may activate objects (their animators join and run this frame)
    // or deactivate them (they leave; their slot reads null until the next compaction).
    for (std::size_t i = 0; i < animators_.size(); ++i) {
        Animator* a = animators_[i];
        if (a) a->advance(a->usesUnscaledTime() ? unscaled : dt);
    }
    compact();
}

std::size_t AnimationSystem::animatorCount() const {
    std::size_t n = 0;
    // Empty slots remain until the next compaction, so the size of the list could be too high.
    for (Animator* a : animators_) n += a != nullptr;
    return n;
}

void AnimationSystem::dump(nlohmann::json& snapshot) const {
    nlohmann::json list = nlohmann::json::array();
    for (Animator* a : animators_) {
        if (!a) continue;
        nlohmann::json entry;
        entry["object"] = a->object().path();
        entry["controller"] = a->controller.name;
        entry["state"] = std::string(a->currentStateName());
        entry["normalizedTime"] = a->normalizedTime();
        entry["speed"] = a->speed;
        list.push_back(std::move(entry));
    }
    snapshot["animators"] = std::move(list);
}

}  // namespace gemhop::platform
