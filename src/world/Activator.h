#pragma once
// The camera's activation region (the child "Activator" of the camera, tag "Activator",
// 0.7 right of the view). Monsters that have not appeared yet wake when it reaches them,
// activation triggers release their objects, fireballs that reach it are removed: each of
// them reacts to the tag itself. While play stands still its collider is off, so nothing
// is woken during a pause or the character's change of form.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gemhop::platform {
class BoxCollider;
}

namespace gemhop {

class Activator : public platform::Component {
public:
    bool isActive = false;
    platform::Ref<platform::BoxCollider> boxCol;

    void awake() override;

    void Pause();    // collider off
    void unPause();  // collider on
};

}  // namespace gemhop
