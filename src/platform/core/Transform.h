#pragma once
// Position, rotation about z (degrees) and scale of an object, local to its parent.
#include "platform/core/Math.h"

namespace gemhop::platform {

class Object;

class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}

    Vec3 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(float degrees);
    void setLocalScale(Vec3 s);

    // World space, through the parent chain.
    Vec3 position() const;
    float rotation() const;
    Vec3 lossyScale() const;
    void setPosition(Vec3 p);
    void setRotation(float degrees);
    void translate(Vec3 delta) { setPosition(position() + delta); }

    Vec3 transformPoint(Vec3 local) const;         // local → world
    Vec3 inverseTransformPoint(Vec3 world) const;  // world → local

    // Bumped on every change of this transform or of an ancestor's, so systems
    // that mirror transforms (physics) can tell cheaply whether to resync.
    unsigned version() const;

    Object& object() const { return owner_; }

private:
    friend class Object;
    void touched();

    Object& owner_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    unsigned version_ = 0;
};

}  // namespace gemhop::platform
