#pragma once
// A spider hanging on its thread. Made like the flyers (LoopingMonster.h): the body
// stands still where the thread hangs from, with the thread ("trail", a child drawn from
// there down to the spider's back, whatever the spider's height) and the markers; the
// monster object climbs and drops between Position1 (the top) and Position2 (the
// bottom), dropping 1.3 times as fast as it climbs.
//
// Life: dormant until the activator reaches it, then up and down; a stomp knocks it out
// like a flyer's, and any death cuts the thread (it is switched off). Layers as the
// flyers': 20 while live, 16 frozen or dead.
#include "enemies/Monster.h"

namespace gemhop {

class Spider : public Monster {
public:
    static constexpr float kTowardsPosition2 = 1.3f;
    static constexpr float kBackHeight = 0.6f;  // the spider's back above its position

    platform::Ref<platform::Object> Position1, Position2;
    platform::Ref<platform::Object> targetPosition;
    platform::Ref<platform::Object> trail;

    void start() override;
    void update() override;
    void Unfreeze() override;
    void StompedByPlayer(platform::Collider* col) override;
    void GotHit() override;

private:
    void cutThread();
    // Stretches the thread from where it hangs down to the spider's back.
    void fitThread();
};

}  // namespace gemhop
