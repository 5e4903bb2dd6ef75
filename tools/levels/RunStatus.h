#pragma once
// Where a level run stands after a frame: what the level run and the character say, in
// plain numbers, for the checker's table and the replay search.
#include <cstdint>

namespace gemhop::levels {

struct RunStatus {
    int frame = 0;
    int state = 0;      // LevelManager's GameStates as a number
    bool won = false;   // at the flag or past the boss
    bool lost = false;  // the character is dying (the clock ran out, an enemy, a pit)
    float x = 0, y = 0;
    float vx = 0, vy = 0;
    bool grounded = false;
    bool super = false;
    bool inWater = false;
    int coins = 0;            // taken in this run
    int coinsRegistered = 0;  // the coins the level offers
    int coinsLost = 0;        // behind the view or in a box run out: out of reach for good (the search counts them)
    int score = 0;
    int stars = 0;            // once won
    float timeLeft = 0;       // seconds on the clock
    bool boss = false;        // a boss with hit points is in the level
    float bossHP = 0, bossMaxHP = 0;

    float bossDamage() const { return boss ? bossMaxHP - bossHP : 0; }
};

}  // namespace gemhop::levels
