#pragma once
// What the hazards share when something touches them: telling the character's body from
// everything else, hurting the character by a hazard's own rule, and playing a sound.
//
// Every hazard hurts a character that touches it unless the character has the star; some
// (spikes, pipe plants, cannon bullets) also spare it while it blinks after a hit, the
// fire ones (the leaping fireball, the fire bar) do not.
#include <string>

namespace gemhop::platform {
class Object;
struct Contact;
}  // namespace gemhop::platform

namespace gemhop {

class PlayerController;

struct HazardTouch {
    enum class Grace { Respected, Ignored };

    // The tags every enemy tells apart: the camera's wake-up area, the character's body,
    // and the shredders that take what falls behind or below out of play.
    static const std::string kActivatorTag;
    static const std::string kPlayerTag;
    static const std::string kLeftShredderTag;
    static const std::string kBottomShredderTag;
    static const std::string kBallKnockTag;  // what a fireball knocks monsters over with

    // The character whose body made the contact (tag "Player"), or null for anything else.
    static PlayerController* player(const platform::Contact& contact);
    // Hurts the character unless it has the star, and with Grace::Respected unless it is
    // still blinking from an earlier hit.
    static void hurt(PlayerController& player, Grace grace);
    // Plays an effect through the sound player, when there is one.
    static void play(const std::string& sound);
};

}  // namespace gemhop
