#pragma once
// A knock area: a trigger that knocks out the monsters tagged "MonsterBallKnock" that
// come into it (GotHit, as a fireball does). Monsters tagged otherwise ("MonsterKnockOnly")
// are left alone. One object: this component and a trigger BoxCollider on layer 21, which
// meets only live monsters (12, 20). Under a brick or a reward box it rides the bump
// animation up into whatever stands on the box; where else it stands is level data.
#include "platform/core/Component.h"

namespace gemhop {

class KillMonsterBox : public platform::Component {
public:
    void onTriggerEnter(const platform::Contact& contact) override;
};

}  // namespace gemhop
