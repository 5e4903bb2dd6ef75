#pragma once
// Switches its own object off when it touches the left shredder (it has scrolled out of
// the view on the left, where the camera never goes back).
#include "platform/core/Component.h"

namespace gemhop {

class Shreddable : public platform::Component {
public:
    void onTriggerEnter(const platform::Contact& contact) override;
};

}  // namespace gemhop
