/*
 * Turns a contact into the character or null, applies the star and blink rules before a hit is
 * passed on, and plays sounds when there is something to play them.
 */
#include "enemies/HazardTouch.h"

#include "audio/GameSoundManager.h"
#include "platform/core/Contact.h"
#include "platform/core/Object.h"
#include "player/PlayerController.h"

namespace gemhop {

using namespace platform;

const std::string HazardTouch::kActivatorTag = "Activator";
const std::string HazardTouch::kPlayerTag = "Player";
const std::string HazardTouch::kLeftShredderTag = "Left_Shredder";
const std::string HazardTouch::kBottomShredderTag = "Bottom_Shredder";
const std::string HazardTouch::kBallKnockTag = "MonsterBallKnock";

PlayerController* HazardTouch::player(const Contact& contact) {
    if (!contact.compareTag(kPlayerTag) || !contact.object) return nullptr;
    // The touching object may be a child of the one that carries PlayerController, hence the
    // search upwards.
    return contact.object->getComponentInParent<PlayerController>();
}

void HazardTouch::hurt(PlayerController& player, Grace grace) {
    if (player.isInvincible) return;
    // With 0.4 s of blinking left, Respected stops here and Ignored goes on to GotHit.
    if (grace == Grace::Respected && player.HurtInvincibleTimeLeft > 0) return;
    player.GotHit();
}

void HazardTouch::play(const std::string& sound) {
    // Looked up at each use: the sound player is kept across scenes, but it can still go.
    if (GameSoundManager* s = GameSoundManager::instance) s->Play(sound);
}

}  // namespace gemhop
