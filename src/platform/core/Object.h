#pragma once
// A scene object: name, tag, layer, active flag, a transform, components and children.
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gemhop::platform {

class Component;
class Scene;
enum class ObjectChange;  // Component.h

class Object {
public:
    Object(Scene& scene, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer);

    // Own flag versus active in the hierarchy (own flag and every ancestor's).
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    Object* parent() const { return parent_; }
    // Re-parents; keepWorldPosition keeps where the object is in the world.
    void setParent(Object* parent, bool keepWorldPosition = true);
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    // A direct child by name, or a path of names separated by '/'; inactive ones included.
    Object* findChild(std::string_view nameOrPath) const;
    std::string path() const;

    template <class T, class... Args>
    T* addComponent(Args&&... args);
    Component* addComponent(std::unique_ptr<Component> component);
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    Scene& scene() const { return *scene_; }
    bool destroyed() const { return destroyPending_ || dead_; }
    bool keptAcrossLoads() const { return keep_; }

    // Watched by Ref<Object>: empty once the object is gone.
    std::weak_ptr<AliveToken> aliveToken() const { return alive_; }

private:
    friend class Scene;
    friend class Component;
    friend class Transform;

    void refreshActive(bool parentActive);
    // Component::watchObject. Moving an object tells the watchers of it and of
    // everything below it; nothing is visited below an object where nothing watches.
    void watchChanges(bool watch);
    // Tells the watchers of this object and its descendants.
    void notifyMoved();
    void notifyOwn(ObjectChange change);
    // Adds to the counts of watchers below of every ancestor (reparenting).
    void countWatchedUp(long delta);

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // becomes true when the scene activates it
    bool attached_ = false;           // placed in a scene (its activation has begun)
    bool activationPending_ = false;  // counted active, its components not yet created
    bool destroyPending_ = false;
    bool dead_ = false;
    bool keep_ = false;
    std::uint16_t watchers_ = 0;     // watching components on this object
    std::uint32_t watchedBelow_ = 0;  // watching components on it and below it
    Transform transform_;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<AliveToken> alive_ = std::make_shared<AliveToken>();
};

}  // namespace gemhop::platform

#include "platform/core/Component.h"

namespace gemhop::platform {

template <class T, class... Args>
T* Object::addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->setHooks(ComponentHooks::of<T>());
    return static_cast<T*>(addComponent(std::move(component)));
}

template <class T>
T* Object::getComponent() const {
    for (auto& c : components_)
        if (!c->destroyed())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (!c->destroyed())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* Object::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (auto& child : children_)
        if (auto* t = child->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
T* Object::getComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_)
        if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
}

}  // namespace gemhop::platform
