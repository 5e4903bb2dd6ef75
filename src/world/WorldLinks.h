#pragma once
// What the world objects look up and ask of the level run, in one place: the scene's
// LevelManager and PlayerController (found once, when an object is created), whether
// play runs for them, and the sound player (looked up at each use: it is kept across
// scenes but can still go).
#include "platform/core/Ref.h"

#include <string>

namespace gemhop::platform {
class Component;
struct Contact;
}  // namespace gemhop::platform

namespace gemhop {

class LevelManager;
class PlayerController;

class WorldLinks {
public:
    static LevelManager* level(const platform::Component& self);
    // The level run's character, or the scene's first one.
    static PlayerController* player(const platform::Component& self, const LevelManager* level);

    // The character behind a report from a collider tagged "Player", else `known`.
    static PlayerController* playerOf(const platform::Contact& contact, PlayerController* known);

    // The level run is in play.
    static bool inGame(const LevelManager* level);
    // In play and the world not frozen for the character's grow or shrink.
    static bool inPlay(const LevelManager* level, const PlayerController* player);

    static void playSound(const std::string& name);
};

}  // namespace gemhop
