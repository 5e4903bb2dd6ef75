#pragma once
// Pools of reusable copies of templates: Spawn takes an inactive copy from the
// template's pool (or makes a new one), Despawn switches a copy off and puts it back.
// A static service; the pools live until ClearPool.
//
// Identities. A template is known by its address (templates are the engine's assets
// and stay put while the engine runs; call ClearPool when a new engine starts). A copy
// is known by its object's life token, which is never reused while a pool remembers
// it, so an object made later at the same address is never taken for a pool member.
//
// Copies of one template are named "{template name} ({n})", n = 1, 2, 3 … in order of
// creation. Despawning an object that is already inactive leaves the pool's stack
// unchanged; despawning an object no pool made destroys it.
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace gemhop {

class SimplePool {
public:
    static constexpr int DEFAULT_POOL_SIZE = 3;

    class Pool {
    public:
        Pool(const platform::Template& source, int initialQuantity);

        platform::Object* Spawn(platform::Vec3 position, float rotation);
        void Despawn(platform::Object* object);
        bool IsMember(const platform::Object* object) const;
        int StackCount() const { return static_cast<int>(_inactive.size()); }

    private:
        using Identity = std::weak_ptr<const platform::AliveToken>;

        int _nextId = 1;
        std::vector<platform::Ref<platform::Object>> _inactive;  // a stack: the back is the top
        std::set<Identity, std::owner_less<Identity>> MemberIDs;
        const platform::Template* _template;
    };

    static void Init(const platform::Template* source = nullptr, int quantity = DEFAULT_POOL_SIZE);
    static void Preload(const platform::Template* source, int quantity, platform::Object* newParent = nullptr);
    static platform::Object* Spawn(const platform::Template* source, platform::Vec3 position, float rotation = 0);
    static platform::Object* Spawn(const platform::Template* source);
    static void Despawn(platform::Object* object);
    static int GetStackCount(const platform::Template* source);
    static void ClearPool();

private:
    static std::unique_ptr<std::map<const platform::Template*, Pool>> _pools;
};

}  // namespace gemhop
