/*
 * Runs a state machine over a shared, read-only controller, with the parameter values, current
 * state and elapsed time held here. Public calls first go through ensureRuntime(), which notices a
 * changed controller and starts over with it. Setters and play() only store what they are given;
 * advance() acts on it, in the order pending play, time, pose, events, transition. Poses and
 * events can run foreign code that resets this animator in the middle of an update, so generation_
 * is compared after such calls and the update stops if it has moved.
 */
#include "platform/anim/Animator.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/render/AlphaTarget.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace gemhop::platform {

GEMHOP_COMPONENT(Animator, Component) {
    t.field("controller", &Animator::controller);
    t.field("speed", &Animator::speed);
    t.field("unscaledTime", &Animator::unscaledTime);
}

namespace {

using Controller = AnimatorController;

// Times within this much count as equal: frame times are sums of floats, and an
// event placed at 0.5 s must fire on the frame that reaches 0.5 s, not one later.
constexpr double kEps = 1e-5;
// At most this many loops are walked for events in one update (a very short loop
// under a long frame); the rest of the loops of that update fire no events.
constexpr long kMaxLoopsPerUpdate = 64;

const char* parameterTypeName(Controller::ParameterType t) {
    switch (t) {
        case Controller::ParameterType::Bool: return "bool";
        case Controller::ParameterType::Float: return "float";
        case Controller::ParameterType::Trigger: return "trigger";
    }
    return "?";
}

// An empty name means the caller looked the item up by id, the same convention as in
// parameterIndex().
std::string label(int id, std::string_view name) {
    return name.empty() ? "with id " + std::to_string(id) : "'" + std::string(name) + "'";
}

}  // namespace

Animator::~Animator() {
    // The system holds a bare pointer to this animator, so it has to be told. If the system went
    // first, it has already set system_ to null.
    if (system_) system_->remove(*this);
}

std::string Animator::where() const { return objectPathOf(&object()); }

void Animator::setController(AnimatorController* c, std::string name) {
    controller.asset = c;
    controller.name = !name.empty() ? std::move(name) : (c ? c->name() : std::string());
    // Bound at once, so parameters set right after this call land in the new controller's values.
    // Passing the controller that is already bound does not restart it.
    ensureRuntime();
}

// Runtime state -------------------------------------------------------------

bool Animator::ensureRuntime() {
    const AnimatorController* c = controller.asset;
    // The asset field is public and can be assigned directly, so a change is detected by comparing
    // it with what was last bound. In the usual case this comparison is the whole cost.
    if (c == bound_) return bound_ != nullptr;
    bound_ = c;
    // Needed here as well as in enterState(): without a controller no state is entered, and a
    // running advance() must still learn that its state is gone.
    ++generation_;
    // Bindings are indexed by the controller's target list, so those of the old controller mean
    // nothing for the new one.
    bindings_.clear();
    bindingsResolved_ = false;
    if (!c) {
        values_.clear();
        current_ = -1;
        pendingState_ = -1;
        return false;
    }
    resetRuntime();
    return true;
}

void Animator::resetRuntime() {
    if (!bound_) return;
    const auto& params = bound_->parameters();
    // values_ runs parallel to the controller's parameters: transitions and setters use the same
    // index for both.
    values_.resize(params.size());
    for (size_t i = 0; i < params.size(); ++i) values_[i] = params[i].defaultValue;
    // A play() that was not yet applied is dropped by the reset.
    pendingState_ = -1;
    enterState(bound_->entryState(), 0);
}

void Animator::enterState(int state, double time) {
    current_ = state;
    elapsed_ = time;
    // Marks the start time itself as not yet passed, so an event placed exactly there fires in the
    // next update. After that update the interval is open at its start.
    closedStart_ = true;
    posed_ = false;
    ++generation_;
    // The new state's sprite and active tracks apply even if their values look unchanged.
    for (auto& b : bindings_) {
        // This only forgets what was last applied. The pose itself is applied by advance() or
        // takeTransition().
        b.lastSprite = nullptr;
        b.lastActive = -1;
    }
}

void Animator::onEnable() {
    // Targets are looked up again at the first update: children may have changed while off.
    bindingsResolved_ = false;
    // The test prevents a second slot for an animator that is already registered. If the engine
    // has no animation system, the animator stays unregistered and no system advances it.
    if (!system_)
        if (auto* s = object().scene().engine().system<AnimationSystem>()) s->add(*this);
}

void Animator::onDisable() {
    if (system_) system_->remove(*this);
    // The reset happens on leaving, not in onEnable(), so that values set while the object is
    // inactive survive until it is active again. It also moves generation_, which ends an update
    // in progress.
    if (ensureRuntime()) resetRuntime();
}

bool Animator::usesUnscaledTime() const {
    return unscaledTime || (controller.asset && controller.asset->unscaledTime());
}

// Parameters ----------------------------------------------------------------

int Animator::parameterIndex(int id, std::string_view name, Controller::ParameterType type, const char* action) {
    if (!ensureRuntime()) {
        Log::warning("Animator on '{}' has no controller: cannot {} parameter {}", where(), action, label(id, name));
        return -1;
    }
    // The caller gives either a name or an id; an empty name selects the id.
    int i = name.empty() ? bound_->findParameter(id) : bound_->findParameter(name);
    if (i < 0) {
        Log::warning("Animator on '{}': controller '{}' has no parameter {} (cannot {} it)", where(), bound_->name(),
                     label(id, name), action);
        return -1;
    }
    const auto& p = bound_->parameters()[static_cast<size_t>(i)];
    // The types must match exactly: a trigger cannot be set as a bool, although both are stored as
    // 0 or 1 in a float.
    if (p.type != type) {
        Log::warning("Animator on '{}': parameter '{}' of controller '{}' is a {}, not a {} (cannot {} it)", where(),
                     p.name, bound_->name(), parameterTypeName(p.type), parameterTypeName(type), action);
        return -1;
    }
    return i;
}

void Animator::setValue(int id, std::string_view name, Controller::ParameterType type, float value) {
    int i = parameterIndex(id, name, type, "set");
    if (i >= 0) values_[static_cast<size_t>(i)] = value;
}

float Animator::getValue(int id, std::string_view name, Controller::ParameterType type) {
    int i = parameterIndex(id, name, type, "read");
    return i >= 0 ? values_[static_cast<size_t>(i)] : 0.0f;
}

void Animator::setBool(std::string_view name, bool v) { setValue(0, name, Controller::ParameterType::Bool, v ? 1.0f : 0.0f); }
void Animator::setBool(int id, bool v) { setValue(id, {}, Controller::ParameterType::Bool, v ? 1.0f : 0.0f); }
void Animator::setFloat(std::string_view name, float v) { setValue(0, name, Controller::ParameterType::Float, v); }
void Animator::setFloat(int id, float v) { setValue(id, {}, Controller::ParameterType::Float, v); }
// A trigger stays at 1 until a transition that names it is taken, resetTrigger() is called or the
// animator is reset.
void Animator::setTrigger(std::string_view name) { setValue(0, name, Controller::ParameterType::Trigger, 1.0f); }
void Animator::setTrigger(int id) { setValue(id, {}, Controller::ParameterType::Trigger, 1.0f); }
void Animator::resetTrigger(std::string_view name) { setValue(0, name, Controller::ParameterType::Trigger, 0.0f); }
void Animator::resetTrigger(int id) { setValue(id, {}, Controller::ParameterType::Trigger, 0.0f); }
bool Animator::getBool(std::string_view name) { return getValue(0, name, Controller::ParameterType::Bool) != 0; }
bool Animator::getBool(int id) { return getValue(id, {}, Controller::ParameterType::Bool) != 0; }
float Animator::getFloat(std::string_view name) { return getValue(0, name, Controller::ParameterType::Float); }
float Animator::getFloat(int id) { return getValue(id, {}, Controller::ParameterType::Float); }

// Unlike the getters, this asks without logging a warning when the parameter is missing.
bool Animator::hasParameter(std::string_view name) { return ensureRuntime() && bound_->findParameter(name) >= 0; }

// States --------------------------------------------------------------------

void Animator::requestPlay(int state, std::string_view name, int id, float normalizedTime) {
    // Callers must have passed ensureRuntime(), since bound_ is used here unchecked. A name or id
    // that is not found leaves an earlier request in place.
    if (state < 0) {
        Log::warning("Animator on '{}': controller '{}' has no state {}", where(), bound_->name(), label(id, name));
        return;
    }
    // There is one slot, not a queue: of several requests before the next update, the last one
    // wins.
    pendingState_ = state;
    pendingTime_ = normalizedTime;
}

void Animator::play(std::string_view state, float normalizedTime) {
    if (!ensureRuntime()) {
        Log::warning("Animator on '{}' has no controller: cannot play '{}'", where(), state);
        return;
    }
    requestPlay(bound_->findState(state), state, 0, normalizedTime);
}

void Animator::play(int stateId, float normalizedTime) {
    if (!ensureRuntime()) {
        Log::warning("Animator on '{}' has no controller: cannot play the state with id {}", where(), stateId);
        return;
    }
    requestPlay(bound_->findState(stateId), {}, stateId, normalizedTime);
}

bool Animator::isInState(std::string_view state) {
    return ensureRuntime() && current_ >= 0 && bound_->states()[static_cast<size_t>(current_)].name == state;
}

bool Animator::isInState(int stateId) {
    return ensureRuntime() && current_ >= 0 && bound_->states()[static_cast<size_t>(current_)].id == stateId;
}

std::string_view Animator::currentStateName() {
    if (!ensureRuntime() || current_ < 0) return {};
    return bound_->states()[static_cast<size_t>(current_)].name;
}

float Animator::normalizedTime() {
    if (!ensureRuntime() || current_ < 0) return 0;
    float length = bound_->states()[static_cast<size_t>(current_)].length;
    // elapsed_ is not wrapped for looping states, so 5 s in a state of 2 s gives 2.5. The test on
    // length avoids dividing by zero.
    return length > 0 ? static_cast<float>(elapsed_ / length) : 1.0f;
}

float Animator::stateTime() {
    if (!ensureRuntime() || current_ < 0) return 0;
    return static_cast<float>(localTime(bound_->states()[static_cast<size_t>(current_)]));
}

double Animator::localTime(const AnimatorController::State& s) const {
    double length = s.length;
    if (!s.loop) return std::min(elapsed_, length);
    // A time a hair short of a loop's end counts as the next loop's start, as for events.
    double loops = std::floor((elapsed_ + kEps) / length);
    // At 2.3 s in a loop of 1 s this gives 0.3. At 0.999995 s the tolerance already counts one
    // loop, the difference is slightly negative, and the maximum turns it into 0.
    return std::max(0.0, elapsed_ - loops * length);
}

// The update ----------------------------------------------------------------

void Animator::advance(float dt) {
    if (!ensureRuntime() || current_ < 0) return;
    float step = dt * std::max(speed, 0.0f);
    // Comes before the frozen check, so that a requested state is entered even at speed 0.
    applyPendingPlay();
    if (!(step > 0)) {  // frozen (also NaN): only show the pose of a state just entered
        if (!posed_) applyPose();
        return;
    }

    // Taken after the pending play, which changes the generation itself. From here on, a
    // difference means that a callback replaced or reset the state.
    unsigned generation = generation_;
    const AnimatorController* controller = bound_;
    const auto& s = controller->states()[static_cast<size_t>(current_)];
    double from = elapsed_;
    bool closed = closedStart_;
    double to = from + step;
    // A finished state stays at its length, so later updates have from equal to to: it is not
    // posed again and its end events do not repeat, but its transitions are still checked.
    if (!s.loop) to = std::min(to, static_cast<double>(s.length));
    // Time is stored before any callback runs, so receivers read the new time, and a reset made by
    // one of them is not overwritten afterwards.
    elapsed_ = to;
    closedStart_ = false;

    if (to != from || !posed_) {
        applyPose();
        // An Active track may have switched off this object, which resets the animator; s, from
        // and to then describe a state that is gone.
        if (generation != generation_) return;
    }
    if (!fireEvents(s, from, to, closed)) return;

    for (const auto& t : controller->anyStateTransitions()) {
        // Without this test, an any-state transition whose conditions keep holding would restart
        // its own target at every update.
        if (t.target == current_ && !t.toSelf) continue;
        if (conditionsHold(t) && exitTimeReached(t, s, from, to, closed)) return takeTransition(t);
    }
    for (const auto& t : s.transitions)
        if (conditionsHold(t) && exitTimeReached(t, s, from, to, closed)) return takeTransition(t);
}

// A state asked for by play() is entered at the next update, also a frozen one: a frozen
// controller shows the new state's first pose, and its time, events and transitions wait.
void Animator::applyPendingPlay() {
    if (pendingState_ < 0) return;
    int state = pendingState_;
    float start = pendingTime_;
    pendingState_ = -1;
    // Only a plain play() of the state already playing keeps its time. The same default with
    // another state falls through and starts it at 0.
    if (start == kKeepTime && state == current_) return;
    const auto& s = bound_->states()[static_cast<size_t>(state)];
    // The start is a fraction of the length: 0.5 in a state of 2 s starts at 1 s. Negative,
    // infinite and NaN values start at 0.
    double t = std::isfinite(start) && start > 0 ? static_cast<double>(start) * s.length : 0.0;
    if (!s.loop) t = std::min(t, static_cast<double>(s.length));
    enterState(state, t);
}

// Fires the events in the interval from (excluded) to to (included), so one at 0.5 s fires in the
// update from 0.4 to 0.5 and not again in the one from 0.5 to 0.6. With closedStart, from is
// included too. Returns false if a receiver replaced or reset the state, and the caller must then
// stop.
bool Animator::fireEvents(const AnimatorController::State& s, double from, double to, bool closedStart) {
    if (s.events.empty()) return true;
    unsigned generation = generation_;
    double length = s.length;
    long firstLoop = 0, lastLoop = 0;
    if (s.loop) {
        // Subtracting the tolerance keeps the previous loop in view when from lies on a boundary,
        // since an event at the very end of that loop has the same time. The maximum covers from =
        // 0, where the floor gives -1.
        firstLoop = std::max(0L, static_cast<long>(std::floor((from - kEps) / length)));
        lastLoop = std::min(static_cast<long>(std::floor((to + kEps) / length)), firstLoop + kMaxLoopsPerUpdate);
    }
    for (long loop = firstLoop; loop <= lastLoop; ++loop) {
        for (const auto& e : s.events) {
            // Event times are unwrapped like elapsed_. Going from 0.9 to 2.1 in a loop of 1 s, an
            // event at 0.2 is tried at 0.2, 1.2 and 2.2, and only 1.2 fires.
            double at = e.time + static_cast<double>(loop) * length;
            bool crossed = (closedStart ? at >= from - kEps : at > from + kEps) && at <= to + kEps;
            if (!crossed) continue;

            // Every component of the object that has the operation gets the call; the
            // index loop survives components added by the calls themselves.
            bool received = false;
            Object& o = object();
            for (size_t i = 0; i < o.components().size(); ++i) {
                Component* c = o.components()[i].get();
                if (c->destroyed() || !c->hasOperation(e.operation)) continue;
                received = true;
                c->callOperation(e.operation, e.argument);
            }
            if (!received)
                Log::warning("Animation event '{}' at {} s of state '{}' (controller '{}') on '{}' has no receiver",
                             e.operation, e.time, s.name, bound_ ? bound_->name() : std::string("?"), where());
            // A receiver reset this animator (switched its object off) or gave it another
            // controller: the rest of this update belonged to the state that is gone.
            if (generation != generation_) return false;
        }
    }
    return true;
}

// All conditions must hold, and an empty list holds at once. Triggers are only read here, so one
// that is set keeps waiting while the exit time has not been reached.
bool Animator::conditionsHold(const AnimatorController::Transition& t) const {
    for (const auto& c : t.conditions) {
        float v = values_[static_cast<size_t>(c.parameter)];
        switch (c.kind) {
            case Controller::ConditionKind::BoolEquals:
                if ((v != 0) != c.equals) return false;
                break;
            case Controller::ConditionKind::FloatGreater:
                // Written as a negation so that NaN fails the condition. Both comparisons are
                // strict: a value equal to the threshold is neither greater nor less.
                if (!(v > c.threshold)) return false;
                break;
            case Controller::ConditionKind::FloatLess:
                if (!(v < c.threshold)) return false;
                break;
            case Controller::ConditionKind::Trigger:
                if (v == 0) return false;
                break;
        }
    }
    return true;
}

bool Animator::exitTimeReached(const AnimatorController::Transition& t, const AnimatorController::State& s,
                               double from, double to, bool closedStart) const {
    if (!t.hasExitTime) return true;
    double length = s.length;
    if (length <= 0) return true;
    double first = static_cast<double>(t.exitTime) * length;
    // Once passed, the exit point stays passed, so the conditions may come true later. Time stops
    // at the length, so an exit time of 1.5 in a state of 2 s is never reached.
    if (!s.loop) return to + kEps >= first;
    // A looping state leaves at the exit point of the loop during which the conditions
    // held: exitTime, exitTime + 1, … of its length.
    double lower = closedStart ? from - kEps : from + kEps;
    // Picks the first exit point not before the start of the interval. With length 2 and exitTime
    // 0.75 the points are 1.5, 3.5 and so on; an update from 2.0 to 3.6 gives k = 1, at = 3.5, and
    // the state leaves.
    double k = std::max(0.0, std::ceil((lower - first) / length));
    double at = first + k * length;
    // If the point falls on an excluded start, or rounding put it just before the interval, the
    // next loop's point is the one to test.
    if (closedStart ? at < from - kEps : at <= from + kEps) at += length;
    return at <= to + kEps;
}

void Animator::takeTransition(const AnimatorController::Transition& t) {
    // Only the triggers named by the taken transition are used up; others that are set remain for
    // later transitions.
    for (const auto& c : t.conditions)
        if (c.kind == Controller::ConditionKind::Trigger) values_[static_cast<size_t>(c.parameter)] = 0;
    // The new state starts at 0, and time by which the update overshot the exit point is not
    // carried over. It is posed right away so that the old pose does not linger for a frame, while
    // events at its start wait for the next update.
    enterState(t.target, 0);
    applyPose();
}

// Tracks --------------------------------------------------------------------

void Animator::resolveBindings() {
    bindingsResolved_ = true;
    const auto& targets = bound_->targets();
    // Resizing keeps existing bindings, and with them the offset already added to each object.
    // bindings_ stays parallel to the target list, which tracks index into.
    bindings_.resize(targets.size());
    for (size_t i = 0; i < targets.size(); ++i) {
        const auto& target = targets[i];
        Binding& b = bindings_[i];
        Object* o = target.path.empty() ? &object() : object().findChild(target.path);
        // For the same object the offset is kept, because its position still contains it; clearing
        // it would add the offset a second time after reactivation.
        if (b.object.get() != o) b.offset = {};  // an offset added to another object is not this one's
        b.object.reset();
        b.component.reset();
        b.alpha = nullptr;
        b.renderer = nullptr;
        b.lastSprite = nullptr;
        b.lastActive = -1;
        // Set to true only at the end of the loop body, so each continue on a missing object or
        // component leaves the target's tracks skipped.
        b.usable = false;
        if (!o) {
            Log::warning("Animator on '{}': controller '{}' animates '{}', which is not a child of it; that track is skipped",
                         where(), bound_->name(), target.path);
            continue;
        }
        b.object.reset(o);
        switch (target.property) {
            case Controller::Property::Sprite:
                b.renderer = o->getComponent<SpriteRenderer>();
                if (!b.renderer) {
                    Log::warning("Animator on '{}': controller '{}' sets sprites on '{}', which has no SpriteRenderer",
                                 where(), bound_->name(), o->path());
                    continue;
                }
                // The reference is what tells applyPose() that the component has been destroyed;
                // the bare renderer pointer cannot.
                b.component.reset(b.renderer);
                break;
            case Controller::Property::Alpha:
                for (auto& c : o->components()) {
                    // An empty component name accepts the first live component that has an alpha;
                    // otherwise the type name must match as well.
                    if (c->destroyed() || (!target.component.empty() && c->typeName() != target.component)) continue;
                    if (auto* a = dynamic_cast<AlphaTarget*>(c.get())) {
                        b.alpha = a;
                        b.component.reset(c.get());
                        break;
                    }
                }
                if (!b.alpha) {
                    Log::warning("Animator on '{}': controller '{}' fades '{}', which has no {} with an alpha", where(),
                                 bound_->name(), o->path(), target.component.empty() ? "component" : target.component);
                    continue;
                }
                break;
            // The remaining properties need only the object itself.
            default: break;
        }
        b.usable = true;
    }
}

void Animator::applyPose() {
    // Set before the tracks run: an Active track may reset the animator, and posed_ must then stay
    // false for the next activation.
    posed_ = true;
    if (!bindingsResolved_) resolveBindings();
    unsigned generation = generation_;
    const auto& s = bound_->states()[static_cast<size_t>(current_)];
    float t = static_cast<float>(localTime(s));
    for (const auto& track : s.tracks) {
        Binding& b = bindings_[static_cast<size_t>(track.target)];
        if (!b.usable) continue;
        Object* o = b.object.get();
        bool needsComponent = b.renderer || b.alpha;
        if (!o || (needsComponent && !b.component)) continue;  // destroyed since
        switch (track.property) {
            case Controller::Property::Sprite: {
                const auto& frames = track.frames;
                // Finds the last frame that has started, so frames must be in order of start and
                // there must be at least one. With starts 0, 0.1 and 0.2, time 0.15 shows the
                // second.
                size_t f = 0;
                while (f + 1 < frames.size() && frames[f + 1].start <= t + kEps) ++f;
                Sprite* sprite = frames[f].sprite;
                // A frame without a sprite leaves the previous one showing. The renderer is called
                // only on a change, so a sprite set by other code stays until the next frame
                // begins.
                if (sprite && sprite != b.lastSprite) {
                    b.lastSprite = sprite;
                    b.renderer->setSprite(sprite);
                }
                break;
            }
            case Controller::Property::Alpha:
                b.alpha->setAlpha(track.curve.evaluate(t).x);
                break;
            case Controller::Property::Scale: {
                Vec2 v = track.curve.evaluate(t);
                Vec3 current = o->transform().localScale();
                // The curve has only x and y, so the object's own z scale is kept.
                o->transform().setLocalScale({v.x, v.y, current.z});
                break;
            }
            case Controller::Property::Offset: {
                Vec2 v = track.curve.evaluate(t);
                // Only the difference from the offset already added is applied, so movement by
                // other code is preserved. Offsets 5 and then 8 on an object at 100 add 5 and then
                // 3, giving 108.
                Vec2 delta = v - b.offset;
                if (delta.x != 0 || delta.y != 0) {
                    o->transform().setLocalPosition(o->transform().localPosition() + Vec3(delta));
                    b.offset = v;
                }
                break;
            }
            case Controller::Property::Active: {
                int active = track.curve.evaluate(t).x >= 0.5f ? 1 : 0;
                // Switching only on a change lets other code toggle the object in between. The
                // value -1 after entering a state makes the first pose switch it in any case.
                if (active != b.lastActive) {
                    b.lastActive = active;
                    o->setActive(active != 0);
                    if (generation != generation_) return;  // the switch reset us
                }
                break;
            }
        }
    }
}

}  // namespace gemhop::platform
