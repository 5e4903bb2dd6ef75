#pragma once
// Offers Disable (switch the object off) to animations that end by hiding their object.
#include "platform/core/Component.h"

namespace gemhop {

class AutoInvisible : public platform::Component {
public:
    void Disable();
};

}  // namespace gemhop
