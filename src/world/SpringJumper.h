#pragma once
// A spring the character bounces on. It is three objects:
//
//  - the spring: this component, its SpriteRenderer and its Animator ("isStepped"
//    starts the compression, whose animation calls PlayerDrops1, PlayerDrops2,
//    PlayerDrops3 as it sinks and PlayerBounces at the throw);
//  - its child "Plate" (`plate`): the solid BoxCollider on the ground layer that the
//    character stands on;
//  - the plate's child with the Spring_Foot_Detector, the trigger that notices the
//    character's feet.
//
// Life: idle → stepped on (the detector is then deaf for 0.5 s of play) → compressing:
// at each of the three steps the plate and, while its feet are still on it, the
// character sink by that step's drop distance → the throw: a character still on it is
// sent up at jumpForce ("springUp"); the plate springs back → idle. A character that
// stepped off during the compression is not thrown. The animation stands while play
// stops.
#include "world/AnimatedWorldObject.h"

#include "platform/core/Ref.h"

namespace gemhop {

class PlayerController;

class SpringJumper : public AnimatedWorldObject {
public:
    SpringJumper();

    // Level data ---------------------------------------------------------------------------
    float dropdistance1 = 0.125f, dropdistance2 = 0.125f, dropdistance3 = 0.125f;
    float jumpForce = 25;  // the vertical speed of the throw
    platform::Ref<platform::Object> plate;

    // Runtime ------------------------------------------------------------------------------
    bool stillStepped = false;
    float plateSunk = 0;  // how far the plate is down now

    platform::Ref<PlayerController> player;
    int isStepped_hash = 0;

    void awake() override;
    void onEnable() override;

    // Called by the compression animation.
    void PlayerDrops1();
    void PlayerDrops2();
    void PlayerDrops3();
    void PlayerBounces();

private:
    void drop(float distance);
};

}  // namespace gemhop
