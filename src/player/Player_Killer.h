#pragma once
// A trigger area that kills the character outright (a pit, the bottom of the level):
// whatever its form, star or blinking.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gemhop {

class PlayerController;

class Player_Killer : public platform::Component {
public:
    platform::Ref<PlayerController> player;

    void awake() override;
    void onTriggerEnter(const platform::Contact& contact) override;
};

}  // namespace gemhop
