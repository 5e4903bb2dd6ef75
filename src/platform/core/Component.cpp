/*
 * Connects a component to the object it sits on and, through that object's scene, to the engine's
 * scheduler and update lists. Routines and timed calls are passed on to the scheduler with this
 * component as their owner, while operations are looked up by name in the type information. Most
 * calls here need an attached object and do not check for one.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/services/Log.h"

namespace gemhop::platform {

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }
const std::string& Component::name() const { return object_->name(); }
bool Component::compareTag(std::string_view tag) const { return object_->compareTag(tag); }

void Component::watchObject(bool watch) {
    if (watch == watching_ || !object_) return;
    watching_ = watch;
    object_->watchChanges(watch);
}

// The flag is stored even when the object is missing, unattached or inactive; only the callbacks
// are skipped then.
void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!object_ || !object_->attached_ || !object_->activeInHierarchy()) return;
    Scene& scene = object_->scene();
    if (enabled) {
        scene.activateComponent(*this);
    } else if (enabledCalled_) {
        // Cleared and unlisted before onDisable runs, so code in there that enables the component
        // again starts from a settled state. A component whose onEnable never ran gets no
        // onDisable.
        enabledCalled_ = false;
        scene.engine().unlist(*this);
        onDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed() && object_ && object_->activeInHierarchy();
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (!object_ || !object_->activeInHierarchy() || destroyed()) {
        Log::error("Routine could not be started on '{}': the object is inactive", object_ ? object_->name() : "?");
        return {};
    }
    return object_->scene().engine().scheduler().start(*this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle handle) { object_->scene().engine().scheduler().stop(handle); }
void Component::stopAllRoutines() { object_->scene().engine().scheduler().stopAll(*this); }

void Component::invoke(std::string_view operation, float seconds) {
    // The -1 stands where invokeRepeating passes its interval, marking a single call.
    object_->scene().engine().scheduler().invoke(*this, operation, seconds, -1);
}

void Component::invokeRepeating(std::string_view operation, float seconds, float interval) {
    object_->scene().engine().scheduler().invoke(*this, operation, seconds, interval);
}

void Component::cancelInvoke(std::string_view operation) {
    object_->scene().engine().scheduler().cancelInvoke(*this, operation);
}

void Component::cancelInvoke() { object_->scene().engine().scheduler().cancelInvokes(*this); }

bool Component::isInvoking(std::string_view operation) const {
    return object_->scene().engine().scheduler().isInvoking(*this, operation);
}

bool Component::hasOperation(std::string_view operation) const {
    return type_ && type_->findOperation(operation);
}

bool Component::callOperation(std::string_view operation, const Value& argument) {
    // Without type information every name counts as unknown, just as in hasOperation.
    const OperationInfo* op = type_ ? type_->findOperation(operation) : nullptr;
    if (!op) {
        Log::error("'{}' ({}) has no operation '{}'", object_ ? object_->path() : "?", typeName(), operation);
        return false;
    }
    if (!op->call(*this, argument)) {
        Log::error("Operation '{}' of {} does not take that argument", operation, typeName());
        return false;
    }
    return true;
}

// The fallback text depends on the compiler, so it suits messages rather than lookups.
std::string Component::typeName() const { return type_ ? type_->name : std::string(typeid(*this).name()); }

}  // namespace gemhop::platform
