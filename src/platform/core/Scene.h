#pragma once
// The objects of the running game: the current scene's and those kept across loads.
// Lifecycle calls follow the rules in Engine.h.
#include "platform/core/Math.h"
#include "platform/core/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace gemhop::platform {

struct Template;
class Engine;

class Scene {
public:
    explicit Scene(Engine& engine);
    ~Scene();

    // A new active, empty object at the root (or under `parent`).
    Object* createObject(std::string name, Object* parent = nullptr);
    // A copy of a template at a position and rotation; created and activated inside the call.
    Object* instantiate(const Template& source, Vec3 position, float rotation = 0, Object* parent = nullptr);
    Object* instantiate(std::string_view templateName, Vec3 position, float rotation = 0, Object* parent = nullptr);

    // Deferred to the end of the frame.
    void destroy(Object* object);
    void destroy(Component* component);
    // Only root objects can be kept; their children come along.
    void keepAcrossLoads(Object* object);

    // Active objects only, by name or by a path of names from a root ("Camera/Activator").
    Object* find(std::string_view nameOrPath) const;
    Object* findWithTag(std::string_view tag) const;
    std::vector<Object*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const;
    // The scene's one component of a kind (its LevelManager, its character), looked up
    // as findObjectOfType does and remembered for the scene: the many objects that ask
    // for the same collaborator as they are created do not each search the whole scene.
    // A remembered one that has gone (or left the active hierarchy, when inactive ones
    // are not wanted) is looked up anew; so is a miss, once anything was added or
    // activated since.
    template <class T>
    T* findOneOfType(bool includeInactive = false);

    const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }
    void forEachObject(const std::function<void(Object&)>& fn, bool includeInactive = true) const;
    Engine& engine() const { return engine_; }

    // Engine side ------------------------------------------------------------
    // Takes ownership of built (not yet activated) roots and activates them in order.
    void adopt(std::vector<std::unique_ptr<Object>> roots, Object* parent = nullptr);
    // Destroys every object not kept across loads, at once.
    void clearForLoad();
    // Runs deferred destroys.
    void flushDestroys();
    void destroyAll();
    // Builds a detached object (no lifecycle calls until adopted).
    std::unique_ptr<Object> makeDetached(std::string name);

    // Objects or components were added or activated: remembered misses are stale.
    void contentChanged() { ++contentGeneration_; }

    // Lifecycle plumbing used by Object and Component.
    void activateComponent(Component& c);
    void deactivateComponent(Component& c);
    void attachChild(Object& parent, std::unique_ptr<Object> child);
    std::unique_ptr<Object> detach(Object& object);

private:
    template <class T>
    static void collect(const Object& o, bool includeInactive, std::vector<T*>& out, bool firstOnly);
    // detachNow false: the object stays among its siblings, dead, for the caller to take out.
    void destroyNow(Object& object, bool detachNow = true);
    void destroyComponentNow(Component& c);
    void markDestroy(Object& object);
    static void markAttached(Object& object);
    void activateBatch(const std::vector<Object*>& roots);
    void presetActive(Object& object, bool parentActive);
    void runActivation(Object& object);

    Engine& engine_;
    std::vector<std::unique_ptr<Object>> roots_;
    std::vector<Ref<Object>> pendingObjectDestroys_;
    std::vector<Ref<Component>> pendingComponentDestroys_;

    struct Remembered {
        std::type_index type;
        bool includeInactive;
        bool hit;
        Ref<Component> found;
        unsigned generation;  // contentGeneration_ when it was looked up
    };
    std::vector<Remembered> remembered_;
    unsigned contentGeneration_ = 0;
};

template <class T>
void Scene::collect(const Object& o, bool includeInactive, std::vector<T*>& out, bool firstOnly) {
    if (o.destroyed() || (!includeInactive && !o.activeInHierarchy())) return;
    for (auto& c : o.components()) {
        if (c->destroyed()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (auto& child : o.children()) {
        collect(*child, includeInactive, out, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* Scene::findObjectOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (auto& r : roots_) {
        collect(*r, includeInactive, out, true);
        if (!out.empty()) return out.front();
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::findObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (auto& r : roots_) collect(*r, includeInactive, out, false);
    return out;
}

template <class T>
T* Scene::findOneOfType(bool includeInactive) {
    const std::type_index type(typeid(T));
    Remembered* entry = nullptr;
    for (Remembered& r : remembered_)
        if (r.type == type && r.includeInactive == includeInactive) entry = &r;
    if (entry) {
        Component* c = entry->found.get();
        if (entry->hit && c && !c->destroyed() && (includeInactive || c->object().activeInHierarchy()))
            return static_cast<T*>(c);
        if (!entry->hit && entry->generation == contentGeneration_) return nullptr;
    } else {
        entry = &remembered_.emplace_back(Remembered{type, includeInactive, false, {}, 0});
    }
    T* found = findObjectOfType<T>(includeInactive);
    entry->hit = found != nullptr;
    entry->found = found;
    entry->generation = contentGeneration_;
    return found;
}

}  // namespace gemhop::platform
