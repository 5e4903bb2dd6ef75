#pragma once
// The monster that ends a boss level: one of five kinds (BossNumber 1 bug, 2 bear,
// 3 stone, 4 kong, 5 strong stone) with hit points shown on the health bar. It is made
// like every walking monster (Monster.h), two objects:
//
//  - the body: Rigidbody2D (dynamic) and its solid BoxCollider (parentBoxCol) on the
//    monsters' body layer; mirrored by its horizontal scale;
//  - the boss object, its child: this component, the Animator, the SpriteRenderer and
//    the trigger BoxCollider that the character, fireballs and the camera's activator
//    meet; tagged "MonsterBallKnock". Its children "BugStompLevel" and "BearStompLevel"
//    are the stomp lines of the bug and of the bigger kinds, "GroundCheck" the middle of
//    the ground test of the hoppers.
//
// Life: at creation it takes its kind's values (collider, half width, speed, hit points,
// stomp line, hopping), fills the bar, freezes and hides its body; the BossActivator
// places it just right of the view when the character passes, and the camera's
// activator wakes it. It then walks (most kinds hop without pause) between the view's
// edges. A stomp, a fireball or a knock area takes one hit point, and for
// HarmlessDuration after it the boss flashes and ignores the character (fireballs and
// knock areas still hurt it); touching the character otherwise hurts it unless it has
// the star. The last hit kills it: the level is won at once (LevelManager::BossDead)
// and the winning sound follows 0.3 s later. It is never shredded.
//
// Layers: as Monster's; a dying boss keeps its layers but loses its body's collider.
#include "enemies/Monster.h"

namespace gemhop::platform {
class UiRect;
}

namespace gemhop {

class Boss : public Monster {
public:
    static constexpr float kMaxJumpSpeed = 6;
    static constexpr float kWinningSoundDelay = 0.3f;

    // Level data -------------------------------------------------------------------------
    int BossNumber = 0;  // 1 to 5; anything else keeps the template's values
    float maxHPBarWidth = 0;  // interface pixels at full health
    float bugMoveSpeed = 0, bearMoveSpeed = 0, stoneMoveSpeed = 0;
    float HarmlessDuration = 0;
    float bugBossHalfSize = 0, bearBossHalfSize = 0, stoneBossHalfSize = 0;
    float bugColOffsetX = 0, bugColOffsetY = 0, bugColSizeX = 0, bugColSizeY = 0;
    float bearColOffsetX = 0, bearColOffsetY = 0, bearColSizeX = 0, bearColSizeY = 0;
    float stoneColOffsetX = 0, stoneColOffsetY = 0, stoneColSizeX = 0, stoneColSizeY = 0;
    bool isJumper = false;  // set by kind; the bug's comes from the level
    float jumpForce = 0;  // capped at kMaxJumpSpeed
    float minJumpDuration = 0;
    platform::Ref<platform::Object> groundCheck;
    float CollisionRadius = 0;
    platform::LayerMask WhatIsGround{};

    // Found at creation ------------------------------------------------------------------
    platform::Ref<platform::Object> HPPanel, HPBar;
    platform::Ref<platform::Animator> HPPanelAnim;
    platform::Ref<platform::UiRect> rt;
    platform::Ref<platform::BoxCollider> parentBoxCol;

    // Runtime ----------------------------------------------------------------------------
    float maxHP = 0, currentHP = 0;
    float bossHalfSize = 0;
    float HarmlessTimeLeft = 0;
    bool isJump = false;
    float minJumpLeft = 0;
    bool isGrounded = false;
    // Kept for the level data that carries them; nothing reads them.
    float currentHPBarWidth = 0, jumpGap = 0, jumpGapLeft = 0;

    int isJumping_hash = 0, isHurt_hash = 0, isDying_hash = 0, isFadeIn_hash = 0;

    Boss();

    void Initialization() override;
    void update() override;
    void onTriggerEnter(const platform::Contact& contact) override;
    void GotHit() override;

    // Shows the health panel (the activator, as the boss comes on).
    void HPPanelActive();
    // Called by the hurt animation when the flash ends: the flash is over, and a
    // character still overlapping the boss is reported again.
    void NotRed();
    void EndJumping();
    void DyingCompleted();
    void PlayWinningSound();

    // The state its Animator plays when it appears, by kind ("" for none).
    static const char* walkingStateFor(int bossNumber);

private:
    void applyKind();
    void setColliders(float offsetX, float offsetY, float sizeX, float sizeY);
    void DisplayHealth();
    void hop();
    void touchedByPlayer(const platform::Contact& contact);
    platform::Object* findTagged(std::string_view tag) const;
};

}  // namespace gemhop
