#pragma once
// One head bump knocks one block. Every knock, of a brick or of a box, first asks the
// character's cool-down (CannotKnockBlockTimeLeft, counted down by the character) and
// then starts it again, so a head that enters the trigger areas of two neighbouring
// blocks in one bump knocks only the first.
namespace gemhop {

class PlayerController;

class KnockProtection {
public:
    static bool allows(const PlayerController& player);
    static void start(PlayerController& player);
    // allows, then start.
    static bool tryKnock(PlayerController& player);
};

}  // namespace gemhop
