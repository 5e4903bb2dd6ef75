#pragma once
// Tuning and layer numbers shared by the character's movement and its power states.

#include <array>

namespace gemhop::player_detail {

// How far from the screen's edges the character's position may go.
constexpr float kScreenMargin = 0.52f;
// Braking factors when no direction is held (from the right, from the left).
constexpr float kBrakeFromRight = 2.75f;
constexpr float kBrakeFromLeft = 2.6f;
// Standing: the downward rays find the floor closer than this.
constexpr float kGroundedRay = 0.029f;
constexpr float kInvincibleDuration = 10;
constexpr float kInvincibleWarning = 1.99f;
constexpr float kSavePointInterval = 0.5f;
constexpr float kInitialNoJumpTime = 0.12f;

constexpr int kLayerPlayer = 8;
constexpr int kLayerBlinking = 9;
constexpr int kLayerStompBox = 10;
constexpr int kLayerDead = 16;

inline float sign(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

struct SkinStates {
    const char* normal;
    const char* super;
};
constexpr std::array<SkinStates, 6> kSkinStates{{
    {"player_defaultskin_normal_resting", "player_defaultskin_super_resting"},
    {"player_sleeper_normal_resting", "player_sleeper_super_resting"},
    {"player_pirate_normal_resting", "player_pirate_super_resting"},
    {"player_bear_normal_resting", "player_bear_super_resting"},
    {"player_gentleman_normal_resting", "player_gentleman_super_resting"},
    {"player_ninja_normal_resting", "player_ninja_super_resting"},
}};


}  // namespace gemhop::player_detail
