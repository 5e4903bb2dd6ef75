#include "framework/SimplePool.h"

#include "framework/SceneAccess.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/services/Log.h"

#include <fmt/format.h>

namespace gemhop {

using platform::Object;
using platform::Template;
using platform::Vec3;

std::unique_ptr<std::map<const Template*, SimplePool::Pool>> SimplePool::_pools;

SimplePool::Pool::Pool(const Template& source, int initialQuantity) : _template(&source) {
    if (initialQuantity > 0) _inactive.reserve(static_cast<size_t>(initialQuantity));
}

Object* SimplePool::Pool::Spawn(Vec3 position, float rotation) {
    Object* object = nullptr;
    while (!_inactive.empty() && !object) {
        platform::Ref<Object> top = _inactive.back();
        _inactive.pop_back();
        // Copies destroyed elsewhere since they were put back are skipped, and so are copies
        // something else switched on again (in use; they may stand here twice).
        if (top && !top->destroyed() && !top->activeSelf()) object = top.get();
    }
    if (!object) {
        platform::Scene* scene = SceneAccess::current("SimplePool");
        if (!scene) return nullptr;
        object = scene->instantiate(*_template, position, rotation);
        if (!object) return nullptr;  // the template could not be built; the scene logged why
        object->setName(fmt::format("{0} ({1})", _template->name, _nextId++));
        MemberIDs.insert(object->aliveToken());
        // Forget members that no longer exist, so the set does not grow without end.
        std::erase_if(MemberIDs, [](const Identity& id) { return id.expired(); });
    }
    object->transform().setPosition(position);
    object->transform().setRotation(rotation);
    object->setActive(true);
    return object;
}

void SimplePool::Pool::Despawn(Object* object) {
    // Deactivating may call Despawn again (a component that hands its object back when
    // switched off): the object is inactive by then, so that call does nothing.
    if (!object->activeSelf()) return;
    object->setActive(false);
    _inactive.emplace_back(object);
}

bool SimplePool::Pool::IsMember(const Object* object) const {
    return MemberIDs.count(Identity(object->aliveToken())) != 0;
}

void SimplePool::Init(const Template* source, int quantity) {
    if (!_pools) _pools = std::make_unique<std::map<const Template*, Pool>>();
    if (source && !_pools->count(source)) _pools->emplace(source, Pool(*source, quantity));
}

void SimplePool::Preload(const Template* source, int quantity, Object* newParent) {
    Init(source, quantity);
    if (!source) return;
    std::vector<platform::Ref<Object>> made;
    for (int i = 0; i < quantity; ++i) {
        Object* object = Spawn(source, Vec3{}, 0);
        if (!object) break;
        if (newParent) object->setParent(newParent, false);
        made.emplace_back(object);
    }
    for (auto& ref : made)
        if (ref) Despawn(ref.get());
}

Object* SimplePool::Spawn(const Template* source, Vec3 position, float rotation) {
    if (!source) {
        platform::Log::error("SimplePool: Spawn needs a template");
        return nullptr;
    }
    Init(source, DEFAULT_POOL_SIZE);
    return _pools->at(source).Spawn(position, rotation);
}

Object* SimplePool::Spawn(const Template* source) { return Spawn(source, Vec3{}, 0); }

void SimplePool::Despawn(Object* object) {
    if (!object) return;
    if (_pools) {
        for (auto& [source, pool] : *_pools) {
            if (pool.IsMember(object)) {
                pool.Despawn(object);
                return;
            }
        }
    }
    platform::Log::info("Object '{}' wasn't spawned from a pool. Destroying it instead.", object->name());
    object->scene().destroy(object);
}

int SimplePool::GetStackCount(const Template* source) {
    if (!_pools) _pools = std::make_unique<std::map<const Template*, Pool>>();
    if (!source) return 0;
    auto it = _pools->find(source);
    return it == _pools->end() ? 0 : it->second.StackCount();
}

void SimplePool::ClearPool() {
    if (_pools) _pools->clear();
}

}  // namespace gemhop
