#pragma once
// A trigger placed in the level that keeps one object switched off until the camera's
// activator reaches it, i.e. just before the spot comes into view. Then the object is
// switched on and moved under the trigger's parent (so it outlives the trigger), and the
// trigger switches itself off. With isActiveAtStart the object is released at once.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gemhop {

class ObjectActivationTrigger : public platform::Component {
public:
    bool isActiveAtStart = false;
    platform::Ref<platform::Object> targetObject;

    void awake() override;
    void onTriggerEnter(const platform::Contact& contact) override;

private:
    void release();
};

}  // namespace gemhop
