#pragma once
// Plays an AnimatorController on its object. Fields from data: "controller" (the
// controller's name), "speed" (1 by default; 0 freezes it) and "unscaledTime" (run on
// real frame time, for panels shown while the game time stands; a controller may ask
// for it too).
//
// Behaviour:
// - Parameters are read and set by name or by id (stringToHash). An unknown parameter,
//   or one of another type, logs a warning and nothing happens. Values set while the
//   object is inactive are kept for its next activation.
// - play(state) starts that state from its beginning unless it is already playing
//   (then it keeps its time); play(state, t) starts it at normalized time t (0 restarts).
//   The change applies at the controller's next update.
// - Each update (AnimationSystem, frame step 5) moves the state's time by dt × speed,
//   drives the tracks, fires the events whose time was crossed and then takes at most
//   one transition (any-state transitions first, then the state's own, in file order).
//   With speed 0 (or a frame of no game time) nothing moves: no time, no events, no
//   transitions; a state asked for by play() is entered and its first pose shown, and
//   its time starts when the controller runs again.
// - An event calls its operation on every component of this object that has an
//   operation of that name (disabled ones too); with no receiver it logs a warning and
//   play goes on.
// - Leaving the active hierarchy (or disabling the component) resets it: parameters go
//   back to their defaults and the entry state starts from its beginning at the next
//   activation. What the tracks set on objects (sprite, alpha, scale, offset) stays.
// - Track targets (children by path and their components) are looked up at the first
//   update after each activation; a missing one logs a warning and its tracks are skipped.
#include "platform/anim/AnimatorController.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <limits>
#include <string_view>
#include <vector>

namespace gemhop::platform {

class AlphaTarget;
class AnimationSystem;
struct Sprite;
class SpriteRenderer;

class Animator : public Component {
public:
    // play() without a start time: keep the time of a state that is already playing.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    AssetRef<AnimatorController> controller;
    float speed = 1;  // below 0 counts as 0
    bool unscaledTime = false;

    Animator() = default;
    ~Animator() override;

    // The id of a parameter or state name, for the by-id calls.
    static int stringToHash(std::string_view name) { return AnimatorController::hash(name); }

    void setController(AnimatorController* c, std::string name = {});

    void setBool(std::string_view name, bool value);
    void setBool(int id, bool value);
    void setFloat(std::string_view name, float value);
    void setFloat(int id, float value);
    void setTrigger(std::string_view name);
    void setTrigger(int id);
    void resetTrigger(std::string_view name);
    void resetTrigger(int id);
    // Unknown parameters warn and read as false / 0.
    bool getBool(std::string_view name);
    bool getBool(int id);
    float getFloat(std::string_view name);
    float getFloat(int id);
    bool hasParameter(std::string_view name);

    void play(std::string_view state, float normalizedTime = kKeepTime);
    void play(int stateId, float normalizedTime = kKeepTime);

    // The state playing now (a play() not yet applied does not count).
    bool isInState(std::string_view state);
    bool isInState(int stateId);
    std::string_view currentStateName();
    // Time in the state over its length: 0 at its start, 1 at its end; a looping state
    // counts on (2.5 is halfway through its third loop). A state of no length reads 1.
    float normalizedTime();
    // Seconds since the state started (looping states: within the current loop).
    float stateTime();

    bool usesUnscaledTime() const;
    // One update by `dt` seconds (before speed). The animation system calls it.
    void advance(float dt);

    void onEnable() override;
    void onDisable() override;

private:
    friend class AnimationSystem;

    struct Binding {
        Ref<Object> object;
        Ref<Component> component;
        AlphaTarget* alpha = nullptr;
        SpriteRenderer* renderer = nullptr;
        Vec2 offset{};  // the offset this animator has added to the object's position
        const Sprite* lastSprite = nullptr;
        int lastActive = -1;
        bool usable = false;
    };

    bool ensureRuntime();
    void resetRuntime();
    void resolveBindings();
    void enterState(int state, double time);
    void applyPendingPlay();
    double localTime(const AnimatorController::State& s) const;
    void applyPose();
    bool fireEvents(const AnimatorController::State& s, double from, double to, bool closedStart);
    bool conditionsHold(const AnimatorController::Transition& t) const;
    bool exitTimeReached(const AnimatorController::Transition& t, const AnimatorController::State& s, double from,
                         double to, bool closedStart) const;
    void takeTransition(const AnimatorController::Transition& t);
    int parameterIndex(int id, std::string_view name, AnimatorController::ParameterType type, const char* action);
    void setValue(int id, std::string_view name, AnimatorController::ParameterType type, float value);
    float getValue(int id, std::string_view name, AnimatorController::ParameterType type);
    void requestPlay(int state, std::string_view name, int id, float normalizedTime);
    std::string where() const;

    const AnimatorController* bound_ = nullptr;
    std::vector<float> values_;
    std::vector<Binding> bindings_;
    bool bindingsResolved_ = false;
    int current_ = -1;
    double elapsed_ = 0;        // seconds since the state started, loops unwrapped
    bool closedStart_ = true;   // the next update also fires events at the start time
    bool posed_ = false;        // the tracks were applied since the state was entered
    int pendingState_ = -1;
    float pendingTime_ = 0;
    unsigned generation_ = 0;   // bumped when the state is replaced or reset
    AnimationSystem* system_ = nullptr;
    int systemSlot_ = -1;
};

}  // namespace gemhop::platform
