#pragma once
// A box collider: size in the object's local units, centred on the offset.
#include "platform/physics/Collider.h"

namespace gemhop::platform {

class BoxCollider : public Collider {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    Bounds bounds() const override;

    static void reflect(TypeBuilder<BoxCollider>& t);

protected:
    WorldShape worldShape() const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace gemhop::platform
