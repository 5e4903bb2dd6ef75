/*
 * Passes a hit to the monster on or below a tagged object that enters the trigger.
 */
#include "enemies/KillMonsterBox.h"

#include "enemies/Monster.h"
#include "platform/core/Reflection.h"

namespace gemhop {

using namespace platform;

void KillMonsterBox::onTriggerEnter(const Contact& contact) {
    static const std::string kBallKnockTag = "MonsterBallKnock";
    if (!contact.compareTag(kBallKnockTag) || !contact.object) return;
    // GotHit is virtual, so a Boss answers with its own version.
    if (Monster* m = contact.object->getComponentInChildren<Monster>(true)) m->GotHit();
}

GEMHOP_COMPONENT(KillMonsterBox, platform::Component) {}

}  // namespace gemhop
