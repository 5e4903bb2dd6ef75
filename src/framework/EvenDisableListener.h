#pragma once
// Keeps a dispatcher registration while its object is active: registered when the
// object becomes active, removed when it becomes inactive (and so when destroyed).
#include "framework/EventListenerBase.h"

namespace gemhop {

class EvenDisableListener : public EventListenerBase {
public:
    void onEnable() override { callListener(true); }
    void onDisable() override { callListener(false); }
};

}  // namespace gemhop
