#pragma once
// An octopus that shoots up quickly and sinks slowly, drifting left all the while. Made
// like every monster (Monster.h), inside a group that also holds its four markers, which
// must stay where they are while the body moves: "Bottom" (lowestPosition) and the two
// tops it picks from at random at each bottom, "TopA" and "TopB" (highestpositionA/B;
// highestPosition is the one picked).
//
// Life: dormant until the activator reaches it; then it rises at 9 (drifting 3 to the
// left) until it is at or above the top, and sinks at 1.5 (drifting 1.2) until it is at
// or below the bottom. A stomp flattens it where it is (it does not fade: a shredder
// removes it); fireballs, knock areas and the star knock it out. Layers: 20 while it
// swims, 16 frozen or dead.
#include "enemies/Monster.h"

namespace gemhop {

class Octopus : public Monster {
public:
    static constexpr float kRiseSpeed = 9;
    static constexpr float kRiseDrift = -3;
    static constexpr float kSinkSpeed = -1.5f;
    static constexpr float kSinkDrift = -1.2f;

    Octopus();

    bool HeadingTop = false;
    platform::Ref<platform::Object> highestPosition, highestpositionA, highestpositionB, lowestPosition;

    int isUp_hash = 0;

    void start() override;
    void update() override;
    void Unfreeze() override;
};

}  // namespace gemhop
