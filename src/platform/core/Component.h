#pragma once
// The base of every behaviour on an object. The engine calls the lifecycle entry
// points at fixed moments (see Engine.h for the order within a frame).
#include "platform/core/Contact.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace gemhop::platform {

class Object;
class Transform;
class Component;
struct TypeInfo;

// What changed about an object, for components that watch it (Object::watchChanges).
enum class ObjectChange { Transform, Layer };

// Which per-frame entry points a component type overrides, so the engine only
// iterates components that have something to do.
struct ComponentHooks {
    bool update = false, fixedUpdate = false, lateUpdate = false;
    template <class T>
    static constexpr ComponentHooks of();
};

class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& object() const { return *object_; }
    Transform& transform() const;
    const std::string& name() const;
    bool compareTag(std::string_view tag) const;

    // Disabling stops per-frame updates and calls onDisable, but routines go on.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool destroyed() const { return destroyPending_ || dead_; }

    template <class T>
    T* getComponent() const;

    // Routines: owned by this component, stopped when its object leaves the active
    // hierarchy or the component is destroyed. A routine cannot start on an inactive object.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();

    // Timed calls of a registered operation by name after `seconds` of game time
    // (<= 0: next frame). They keep running while the object is inactive.
    void invoke(std::string_view operation, float seconds);
    void invokeRepeating(std::string_view operation, float seconds, float interval);
    void cancelInvoke(std::string_view operation);
    void cancelInvoke();
    bool isInvoking(std::string_view operation) const;

    // Calls a registered operation of this component's type by name. Returns false
    // (and logs) when the type has no such operation or the argument does not fit.
    bool callOperation(std::string_view operation, const Value& argument = {});
    bool hasOperation(std::string_view operation) const;

    const TypeInfo* typeInfo() const { return type_; }
    std::string typeName() const;
    std::weak_ptr<AliveToken> aliveToken() const { return alive_; }

    // Lifecycle entry points.
    virtual void awake() {}           // once, when its object is first active in the hierarchy
    virtual void onEnable() {}        // right after awake and at each later activation
    virtual void start() {}           // once, before its first update
    virtual void update() {}          // every frame
    virtual void fixedUpdate() {}     // every physics step, before the world steps
    virtual void lateUpdate() {}      // every frame, after animation
    virtual void onDisable() {}       // when disabled or its object leaves the active hierarchy
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onSceneLoaded() {}   // after a scene load, on every live component

    // Reports from the physics world; also delivered to disabled components.
    virtual void onTriggerEnter(const Contact&) {}
    virtual void onTriggerExit(const Contact&) {}
    virtual void onCollisionEnter(const Contact&) {}
    virtual void onCollisionExit(const Contact&) {}

    // Systems that mirror where things are (physics, drawing) watch their objects while
    // they are enabled: objectChanged is called when the object moves (its transform or
    // an ancestor's changes) or changes its layer. It must not add or remove objects or
    // components.
    void watchObject(bool watch);
    virtual void objectChanged(ObjectChange) {}

    // Engine bookkeeping; not for game code.
    void setHooks(ComponentHooks hooks) { hooks_ = hooks; }
    ComponentHooks hooks() const { return hooks_; }
    void setTypeInfo(const TypeInfo* type) { type_ = type; }

private:
    friend class Object;
    friend class Scene;
    friend class Engine;

    Object* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    ComponentHooks hooks_{};
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledCalled_ = false;  // onEnable ran without a matching onDisable
    bool watching_ = false;
    bool destroyPending_ = false;
    bool dead_ = false;
    int slot_ = -1;  // position in the engine's update lists, -1 when not listed
    // Where in the engine's start queue it waits while startQueued_: its slot, and the batch
    // of starts it joined (the one still being queued, or the one being run).
    int startSlot_ = -1;
    std::uint32_t startBatch_ = 0;
    std::shared_ptr<AliveToken> alive_ = std::make_shared<AliveToken>();
};

template <class T>
constexpr ComponentHooks ComponentHooks::of() {
    ComponentHooks h;
    h.update = !std::is_same_v<decltype(&T::update), void (Component::*)()>;
    h.fixedUpdate = !std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>;
    h.lateUpdate = !std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>;
    return h;
}

}  // namespace gemhop::platform

#include "platform/core/Object.h"

namespace gemhop::platform {
template <class T>
T* Component::getComponent() const {
    return object_->getComponent<T>();
}
}  // namespace gemhop::platform
