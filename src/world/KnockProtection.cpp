/*
 * The cool-down lives in the player's own field, so all blocks share it; a knock is allowed once
 * it is zero or less.
 */
#include "world/KnockProtection.h"

#include "player/PlayerController.h"

namespace gemhop {

bool KnockProtection::allows(const PlayerController& player) { return player.CannotKnockBlockTimeLeft <= 0; }

void KnockProtection::start(PlayerController& player) {
    player.CannotKnockBlockTimeLeft = player.CannotKnockBlockDuration;
}

bool KnockProtection::tryKnock(PlayerController& player) {
    if (!allows(player)) return false;
    start(player);
    return true;
}

}  // namespace gemhop
