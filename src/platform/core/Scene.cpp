/*
 * Owns the tree of live objects and drives their components through creation and destruction. New
 * objects are attached, marked as attached and then activated in two passes: presetActive sets the
 * flags of the whole batch, runActivation makes the callbacks. destroy() only marks and queues;
 * flushDestroys later makes the final callbacks and frees the memory. Callbacks may re-enter the
 * scene at nearly every step, so flags are set before the call they guard and are tested again
 * after it.
 */
#include "platform/core/Scene.h"

#include "platform/core/Component.h"
#include "platform/core/DataLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/Template.h"
#include "platform/services/Log.h"

#include <algorithm>

namespace gemhop::platform {
Scene::Scene(Engine& engine) : engine_(engine) {}

Scene::~Scene() = default;

std::unique_ptr<Object> Scene::makeDetached(std::string name) { return std::make_unique<Object>(*this, std::move(name)); }

Object* Scene::createObject(std::string name, Object* parent) {
    auto object = makeDetached(std::move(name));
    Object* raw = object.get();
    // Filled with push_back because an initialiser list can only copy its elements, and a
    // unique_ptr cannot be copied.
    std::vector<std::unique_ptr<Object>> one;
    one.push_back(std::move(object));
    adopt(std::move(one), parent);
    return raw;
}

// A failed build is logged and gives null, with nothing attached to the scene.
Object* Scene::instantiate(const Template& source, Vec3 position, float rotation, Object* parent) {
    std::unique_ptr<Object> object;
    try {
        object = DataLoader(engine_).buildObject(source.description, source.file);
    } catch (const std::exception& e) {
        Log::error("Could not make a copy of template '{}': {}", source.name, e.what());
        return nullptr;
    }
    // Taken before the move below, which leaves object empty.
    Object* raw = object.get();
    attachChild(parent ? *parent : *raw, std::move(object));
    // Placed before activation, so its awake sees where it is.
    raw->transform().setPosition(position);
    raw->transform().setRotation(rotation);
    markAttached(*raw);
    activateBatch({raw});
    return raw;
}

Object* Scene::instantiate(std::string_view templateName, Vec3 position, float rotation, Object* parent) {
    Template* t = nullptr;
    try {
        t = engine_.assets().find<Template>(templateName);
    } catch (const std::exception& e) {
        Log::error("Template '{}' could not be read: {}", templateName, e.what());
        return nullptr;
    }
    if (!t) {
        Log::error("No template named '{}'", templateName);
        return nullptr;
    }
    return instantiate(*t, position, rotation, parent);
}

void Scene::attachChild(Object& parent, std::unique_ptr<Object> child) {
    // `parent` equal to the child itself means: to the roots.
    Object* raw = child.get();
    if (&parent == raw) {
        raw->parent_ = nullptr;
        roots_.push_back(std::move(child));
    } else {
        // The child's watchedBelow_ count is added to the chain above it; detach() takes the same
        // amount back.
        raw->parent_ = &parent;
        parent.children_.push_back(std::move(child));
        raw->countWatchedUp(raw->watchedBelow_);
    }
}

// Hands ownership to the caller, or returns null if the object is not in its parent's list or the
// roots.
std::unique_ptr<Object> Scene::detach(Object& object) {
    auto& list = object.parent_ ? object.parent_->children_ : roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &object; });
    if (it == list.end()) return nullptr;
    // Moved out before the erase, which would otherwise free the object.
    auto owned = std::move(*it);
    list.erase(it);
    // Done while parent_ is still set. The cast comes before the minus, so a count of 3 goes up as
    // -3.
    object.countWatchedUp(-static_cast<long>(object.watchedBelow_));
    object.parent_ = nullptr;
    return owned;
}

// All roots are attached before the first is activated, so the callbacks of one can already find
// the others.
void Scene::adopt(std::vector<std::unique_ptr<Object>> roots, Object* parent) {
    std::vector<Object*> order;
    for (auto& r : roots) {
        Object* raw = r.get();
        order.push_back(raw);
        attachChild(parent ? *parent : *raw, std::move(r));
        markAttached(*raw);
    }
    activateBatch(order);
}

// An object is active only if it and everything above it is switched on. With a parent switched
// off, a child whose own flag is on still gets activeInHierarchy_ false.
void Scene::presetActive(Object& o, bool parentActive) {
    o.activeInHierarchy_ = o.activeSelf_ && parentActive && !o.dead_;
    o.activationPending_ = true;
    for (auto& c : o.children_) presetActive(*c, o.activeInHierarchy_);
}

void Scene::runActivation(Object& o) {
    if (!o.activationPending_) return;
    // Cleared before the callbacks, so a nested run over the same object returns at once.
    o.activationPending_ = false;
    if (!o.activeInHierarchy_) return;
    // By index with the size read each time, as a callback may add components and make the vector
    // reallocate.
    for (size_t i = 0; i < o.components_.size(); ++i) {
        if (o.components_[i]->dead_) continue;
        activateComponent(*o.components_[i]);
        if (!o.activeInHierarchy_) return;  // a callback switched it off; that call did the rest
    }
    // Children follow once all components of their parent are done, so a parent's awake runs
    // before theirs in this pass.
    for (size_t i = 0; i < o.children_.size(); ++i) runActivation(*o.children_[i]);
}

void Scene::activateBatch(const std::vector<Object*>& roots) {
    // Comes before the callbacks, so a findOneOfType made in an awake does not trust a miss
    // remembered earlier.
    contentChanged();
    // Everything new counts as present and active before any of it is created, so
    // lookups made while being created find objects that come later in the file.
    for (Object* o : roots) presetActive(*o, o->parent_ ? o->parent_->activeInHierarchy_ : true);
    for (Object* o : roots) runActivation(*o);
}

void Scene::markAttached(Object& o) {
    o.attached_ = true;
    for (auto& c : o.children_) markAttached(*c);
}

// Can be called repeatedly: the flags let awake run once, onEnable once until the next onDisable,
// and start be queued once. A disabled component still gets its awake, but neither onEnable nor a
// queued start.
void Scene::activateComponent(Component& c) {
    if (c.dead_ || c.destroyPending_) return;
    Object& o = *c.object_;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.awake();
        // awake may have switched the object off or destroyed the component, so both are checked
        // again.
        if (!o.activeInHierarchy_ || c.dead_) return;
    }
    if (c.enabled_ && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        engine_.list(c);
        c.onEnable();
    }
    // enabled_ is read again here: a component that disables itself in onEnable is not queued for
    // start.
    if (c.enabled_ && !c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        engine_.queueStart(c);
    }
}

// onDisable runs only to match an earlier onEnable. Routines are stopped in either case, while
// pending invokes are left alone, unlike in destroyComponentNow.
void Scene::deactivateComponent(Component& c) {
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        engine_.unlist(c);
        c.onDisable();
    }
    engine_.scheduler().stopAll(c);
}

void Scene::markDestroy(Object& object) {
    object.destroyPending_ = true;
    // Marked components are refused by activateComponent and ignored by destroy(Component*).
    for (auto& c : object.components_) c->destroyPending_ = true;
    for (auto& child : object.children_) markDestroy(*child);
}

void Scene::destroy(Object* object) {
    if (!object || object->dead_) return;
    // Queued once: after a parent is destroyed its child already carries the mark, so destroying
    // the child adds no second entry. The marking below still runs again and reaches children
    // added since.
    if (!object->destroyPending_) pendingObjectDestroys_.emplace_back(object);
    markDestroy(*object);
}

void Scene::destroy(Component* component) {
    if (!component || component->dead_ || component->destroyPending_) return;
    component->destroyPending_ = true;
    pendingComponentDestroys_.emplace_back(component);
}

void Scene::keepAcrossLoads(Object* object) {
    if (!object) return;
    if (object->parent_) {
        // keep_ is tested on roots alone, so asking for "UI/Panel/Button" keeps the whole of "UI".
        Log::warning("Only root objects are kept across scene loads; keeping the root of '{}'", object->path());
        while (object->parent_) object = object->parent_;
    }
    object->keep_ = true;
}

// Ends a component's life but does not free it; that is left to the caller. onDisable comes before
// onDestroy, and a component that never had its awake gets no onDestroy.
void Scene::destroyComponentNow(Component& c) {
    if (c.dead_) return;
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        engine_.unlist(c);
        c.onDisable();
    }
    if (c.awoken_) c.onDestroy();
    c.dead_ = true;
    engine_.scheduler().stopAll(c);
    engine_.scheduler().cancelInvokes(c);
    engine_.forget(c);
}

void Scene::destroyNow(Object& object, bool detachNow) {
    // The whole subtree is flagged before the first callback, so a destroy() of one of these
    // objects from a callback returns early and does not queue it again.
    std::function<void(Object&)> kill = [&](Object& o) {
        o.dead_ = true;
        o.destroyPending_ = true;
        for (auto& c : o.children_) kill(*c);
    };
    // Everything below leaves the active hierarchy first (became inactive), then is destroyed.
    kill(object);
    object.refreshActive(false);
    std::function<void(Object&)> finish = [&](Object& o) {
        for (size_t i = 0; i < o.components_.size(); ++i) destroyComponentNow(*o.components_[i]);
        for (size_t i = 0; i < o.children_.size(); ++i) finish(*o.children_[i]);
    };
    finish(object);
    if (!detachNow) return;  // the caller takes it out with others
    auto owned = detach(object);  // freed here: references to it read as empty from now on
}

// Repeats until both queues are empty, because the callbacks may queue further destroys; those run
// in the next round of the same call.
void Scene::flushDestroys() {
    while (!pendingObjectDestroys_.empty() || !pendingComponentDestroys_.empty()) {
        // The queue is moved to a local, so additions made by callbacks cannot disturb the loop
        // over it.
        auto components = std::move(pendingComponentDestroys_);
        pendingComponentDestroys_.clear();
        for (auto& ref : components) {
            // Null if the component was freed after it was queued.
            Component* c = ref.get();
            if (!c || c->dead_) continue;
            // Fetched first, since the component is gone after the erase but its object's list is
            // still needed.
            Object& o = *c->object_;
            destroyComponentNow(*c);
            std::erase_if(o.components_, [c](auto& p) { return p.get() == c; });
        }
        auto objects = std::move(pendingObjectDestroys_);
        pendingObjectDestroys_.clear();
        for (auto& ref : objects)
            if (Object* o = ref.get()) destroyNow(*o);
    }
}

void Scene::clearForLoad() {
    flushDestroys();
    remembered_.clear();
    // Collected before anything is destroyed, because callbacks may add roots and make roots_
    // reallocate under the loop.
    std::vector<Ref<Object>> doomed;
    for (auto& r : roots_)
        if (!r->keep_) doomed.emplace_back(r.get());
    for (auto& ref : doomed)
        if (Object* o = ref.get()) destroyNow(*o, false);
    // Then out of the roots all at once (one by one, each would search the roots), and freed:
    // references to them read as empty from now on.
    std::erase_if(roots_, [&](const std::unique_ptr<Object>& r) { return r->dead_ && !r->keep_; });
}

// Takes kept objects too, and also roots that callbacks create on the way, as it runs until the
// list is empty.
void Scene::destroyAll() {
    flushDestroys();
    while (!roots_.empty()) destroyNow(*roots_.back());
}

Object* Scene::find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string_view path = nameOrPath;
        // "/Camera/Activator" becomes "Camera/Activator": the slash is at 6, the root name is
        // "Camera" and findChild gets "Activator". Several roots may share a name, so a failed
        // match moves on to the next one.
        if (path.front() == '/') path.remove_prefix(1);
        size_t slash = path.find('/');
        std::string_view rootName = path.substr(0, slash);
        for (auto& r : roots_) {
            if (r->dead_ || r->name_ != rootName) continue;
            Object* o = slash == std::string_view::npos ? r.get() : r->findChild(path.substr(slash + 1));
            if (o && o->activeInHierarchy_ && !o->destroyed()) return o;
        }
        return nullptr;
    }
    Object* found = nullptr;
    // Depth first, a parent before its children. An inactive or destroyed object hides everything
    // below it.
    std::function<bool(Object&)> visit = [&](Object& o) {
        if (o.destroyed() || !o.activeInHierarchy_) return false;
        if (o.name_ == nameOrPath) { found = &o; return true; }
        for (auto& c : o.children_)
            if (visit(*c)) return true;
        return false;
    };
    for (auto& r : roots_)
        if (visit(*r)) break;
    return found;
}

// Skipping an object skips its whole subtree. The index loops allow fn to add objects; those
// appended to a list still being walked are visited too.
void Scene::forEachObject(const std::function<void(Object&)>& fn, bool includeInactive) const {
    std::function<void(Object&)> visit = [&](Object& o) {
        if (o.destroyed() || (!includeInactive && !o.activeInHierarchy_)) return;
        fn(o);
        for (size_t i = 0; i < o.children_.size(); ++i) visit(*o.children_[i]);
    };
    for (size_t i = 0; i < roots_.size(); ++i) visit(*roots_[i]);
}

Object* Scene::findWithTag(std::string_view tag) const {
    Object* found = nullptr;
    // The walk has no early exit, so !found is what keeps the first match from being overwritten
    // by later ones.
    forEachObject([&](Object& o) { if (!found && o.tag_ == tag) found = &o; }, false);
    return found;
}

std::vector<Object*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    forEachObject([&](Object& o) { if (o.tag_ == tag) out.push_back(&o); }, false);
    return out;
}

}  // namespace gemhop::platform
