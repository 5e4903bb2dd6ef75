#pragma once
// A circle collider: radius in the object's local units (scaled by the larger axis).
#include "platform/physics/Collider.h"

namespace gemhop::platform {

class CircleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);
    Bounds bounds() const override;

    static void reflect(TypeBuilder<CircleCollider>& t);

protected:
    WorldShape worldShape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace gemhop::platform
