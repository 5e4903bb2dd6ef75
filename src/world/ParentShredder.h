#pragma once
// Switches its parent off when it touches the left shredder: for a trigger child that
// stands for a whole group.
#include "platform/core/Component.h"

namespace gemhop {

class ParentShredder : public platform::Component {
public:
    void onTriggerEnter(const platform::Contact& contact) override;
};

}  // namespace gemhop
