#pragma once
// Keeps a dispatcher registration for the whole life of its object: registered when
// the object is created, removed when it is destroyed (deactivation does not matter).
#include "framework/EventListenerBase.h"

namespace gemhop {

class EventDestroyListener : public EventListenerBase {
public:
    void awake() override { callListener(true); }
    void onDestroy() override { callListener(false); }
};

}  // namespace gemhop
