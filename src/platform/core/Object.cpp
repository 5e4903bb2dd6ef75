/*
 * Keeps the object tree consistent as objects are reparented, switched on or off and given
 * components. A change of own flag or parent runs refreshActive down the subtree, which has the
 * scene activate or deactivate components, while moves and layer changes reach components through
 * objectChanged. Counts of watching components, kept per object and added up along the parent
 * chain, let a move skip subtrees where nothing watches.
 */
#include "platform/core/Object.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/services/Log.h"

#include <algorithm>

namespace gemhop::platform {

Object::Object(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {}

Object::~Object() = default;

void Object::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::error("Object '{}': layer {} is outside 0..31", name_, layer);
        return;
    }
    if (layer == layer_) return;
    layer_ = layer;
    notifyOwn(ObjectChange::Layer);
}

void Object::watchChanges(bool watch) {
    long delta = watch ? 1 : -1;
    // An unwatch with no watch outstanding is ignored, so it does not wrap the unsigned counters
    // below zero.
    if (!watch && watchers_ == 0) return;
    watchers_ = static_cast<std::uint16_t>(watchers_ + delta);
    watchedBelow_ = static_cast<std::uint32_t>(watchedBelow_ + delta);
    countWatchedUp(delta);
}

void Object::countWatchedUp(long delta) {
    for (Object* p = parent_; p; p = p->parent_) p->watchedBelow_ = static_cast<std::uint32_t>(p->watchedBelow_ + delta);
}

void Object::notifyOwn(ObjectChange change) {
    if (watchers_ == 0) return;
    // Once one component watches, all live ones on the object get the call.
    for (auto& c : components_)
        if (!c->dead_) c->objectChanged(change);
}

void Object::notifyMoved() {
    if (watchedBelow_ == 0) return;
    notifyOwn(ObjectChange::Transform);
    for (auto& child : children_) child->notifyMoved();
}

void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (!attached_ || dead_) return;  // a detached object activates when it is adopted
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void Object::refreshActive(bool parentActive) {
    bool now = activeSelf_ && parentActive && !dead_;
    // With the effective state unchanged the subtree is skipped, since it is the only thing
    // descendants take from this object.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now) scene_->contentChanged();
    // Index loops: components and children may be added by the calls made here.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.dead_) continue;
        if (now) scene_->activateComponent(c);
        else scene_->deactivateComponent(c);
        if (activeInHierarchy_ != now) return;  // a callback flipped us again; that call did the rest
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActive(activeInHierarchy_);
}

void Object::setParent(Object* parent, bool keepWorldPosition) {
    if (parent == parent_) return;
    // The walk starts at the new parent itself, so making an object its own parent is refused too.
    for (Object* p = parent; p; p = p->parent_)
        if (p == this) {
            Log::error("Object '{}' cannot be parented to its own descendant", name_);
            return;
        }
    // World values must be read before detach, while the old parent chain still applies.
    Vec3 worldPos = transform_.position();
    float worldRot = transform_.rotation();
    unsigned oldVersion = transform_.version();
    auto self = scene_->detach(*this);
    if (parent) {
        self->parent_ = parent;
        parent->children_.push_back(std::move(self));
        // watchedBelow_ already covers the whole moved subtree, so one walk up from the new parent
        // updates every new ancestor.
        countWatchedUp(watchedBelow_);
    } else {
        scene_->attachChild(*this, std::move(self));  // to the roots
    }
    if (keepWorldPosition) {
        transform_.setPosition(worldPos);
        transform_.setRotation(worldRot);
    }
    transform_.version_ += oldVersion + 1;  // the chain changed: keep the version moving forward
    notifyMoved();
    if (attached_) refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

Object* Object::findChild(std::string_view path) const {
    const Object* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // "a//b/" and "./a/b" both find b under a; an empty path returns this object.
        if (part.empty() || part == ".") continue;
        const Object* next = nullptr;
        // Of several live children with the same name the first is taken, with no return to the
        // others if the rest of the path fails.
        for (auto& child : current->children_)
            if (!child->dead_ && child->name_ == part) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Object*>(current);
}

std::string Object::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

Component* Object::addComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->object_ = this;
    if (!c->type_) c->type_ = TypeRegistry::find(std::type_index(typeid(*c)));
    // Hooks of the registered type replace any set earlier; a component whose type is not
    // registered keeps its own.
    if (c->type_) c->hooks_ = c->type_->hooks;
    components_.push_back(std::move(component));
    if (attached_) scene_->contentChanged();
    // On an attached but inactive object, activation waits until refreshActive turns the object
    // on.
    if (attached_ && activeInHierarchy_) scene_->activateComponent(*c);
    return c;
}

std::string objectPathOf(const Object* object) { return object ? object->path() : std::string(); }

}  // namespace gemhop::platform
