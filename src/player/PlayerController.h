#pragma once
// The player character. It is not moved by the physics simulation: every frame it
// integrates its own velocity, casts rays from the edges of its body collider to find
// walls, floors and ceilings, shortens the step so the collider stops a skin of 0.01
// short of what it hits, and moves by what is left. It also keeps itself on screen,
// scrolls the camera to the right, remembers a respawn point, reads the held controls
// that the level run forwards to it and drives its animation controller.
//
// Its power states (normal, growing, super, shrinking), the star, the blinking after a
// hit or a revive, the death hop and the respawn live here too.
//
// Other objects read and write some of its fields directly: `playerVelocity.y` to
// bounce the character (stomps, springs, bricks), `isInvincible`, `isDying`,
// `HurtInvincibleTimeLeft`, `playerState`, `isTransitionFrozen`, `isPauseFrozen`,
// `CannotKnockBlockTimeLeft` / `CannotKnockBlockDuration`.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/RaycastHit.h"

#include <cstdint>
#include <vector>

namespace gemhop::platform {
class Animator;
class BoxCollider;
class Camera;
class Transform;
}  // namespace gemhop::platform

namespace gemhop {

class GameManager;
class GameSoundManager;
class LevelManager;

class PlayerController : public platform::Component {
public:
    enum class PlayerStates : std::uint8_t {
        Normal = 1,
        Normal2Super = 2,
        Super = 3,
        Super2Normal = 4,
    };

    // The four corners of the body collider's bounds, shrunk by the skin.
    struct RaycastOrigin {
        platform::Vec2 topLeft, topRight, bottomLeft, bottomRight;
    };

    static constexpr float skinWidth = 0.01f;

    // Collaborators, looked up when created ----------------------------------------------
    platform::Ref<platform::Animator> anim;
    platform::Ref<platform::BoxCollider> boxCol;
    platform::Ref<platform::BoxCollider> boxColStompBox;
    platform::Transform* myTransform = nullptr;
    GameManager* gameManager = nullptr;
    platform::Ref<LevelManager> levelManager;
    GameSoundManager* gameSoundManager = nullptr;
    platform::Ref<platform::Object> stompBox;
    platform::Ref<platform::Object> footTrigger;
    platform::Ref<platform::Camera> mainCam;
    // The animation controller of the child "Sprite": the blinking and fading overlay.
    platform::Ref<platform::Animator> spriteAnim;

    // State flags ----------------------------------------------------------------------------
    bool isDying = false;
    bool isTransitionFrozen = false;  // stops all movement (grow / shrink)
    bool isPauseFrozen = false;
    bool isWonFrozen = false;
    bool isInvincible = false;
    bool isInvincibleEnding = false;
    float InvincibleTimeLeft = 0;
    float initialNoJumpTime = 0;  // 0.12 after creation: no jumping animation on land

    float HurtInvincibleDuration = 2;
    float HurtInvincibleTimeLeft = 0;  // blinking; also selects the vertical ray mask
    float CannotKnockBlockDuration = 0.2f;
    float CannotKnockBlockTimeLeft = 0;

    PlayerStates playerState = PlayerStates::Normal;
    float TransitDuration = 1;
    float TransitTimeLeft = 0;

    // Movement ---------------------------------------------------------------------------------
    float gravity = -40;  // negative
    platform::Vec2 playerVelocity{};
    platform::Vec2 newVelocity{};
    platform::Vec3 deltaPosition{};
    bool anyHit = false;
    // The feet before and after the last Move. Trigger reports come from the physics step
    // after the move, when a fast fall may already have taken the feet deep into what they
    // touch; StepStartHeight tells where the step that made the contact began.
    platform::Vec3 lastMoveFrom{}, lastMoveTo{};
    float StepStartHeight() const;
    // The height an enemy judges a touch of one of the character's objects by: the feet
    // where they are, or where the step that made the contact began if that was higher.
    float TouchHeight(const platform::Object& touching) const;

    bool isMoveLeft = false;
    bool isMoveRight = false;
    bool lastMoveLeft = false;
    platform::Vec3 moveRightVector{1, 1, 1};
    platform::Vec3 moveLeftVector{-1, 1, 1};
    float maxMoveSpeed = 9.5f;
    float initialMoveSpeed = 3;
    float accRate = 14;
    float maxFallSpeed = -18;  // negative
    float jumpSpeed = 18;      // positive

    bool JumpButtonPressed = false;
    float earlyJumpEndModifier = 0.45f;  // 0..1

    float directionX = 0, directionY = 0;
    float rayLength = 0;
    int horizontalRayCount = 4;
    int verticalRayCount = 3;
    platform::Bounds bounds{};
    platform::Vec2 raycastOrigin{}, rayOrigin{};
    platform::RaycastHit hit{};
    float horizontalRaySpacing = 0, verticalRaySpacing = 0;
    RaycastOrigin raycastOrigins{};
    platform::LayerMask collisionMask{};
    platform::LayerMask bottomCollisionMask{};
    // The body collider of each form (the super form is twice as tall); switched when
    // a grow or shrink transition ends.
    platform::Vec2 normalBodySize{0.75f, 0.9f}, normalBodyOffset{0, 0.45f};
    platform::Vec2 superBodySize{0.75f, 1.8f}, superBodyOffset{0, 0.9f};

    // Water ------------------------------------------------------------------------------------------
    bool isInWater = false;
    float SwimJumpModifier = 0.4f;
    float WaterGravityModifier = 0.25f;
    float maxSwimSpeedWater = 4;
    float WaterWalkSpeedModifier = 0.6f;
    float maxFallSpeedWater = -3;

    // Ground test and respawn point -------------------------------------------------------------------
    platform::Ref<platform::Object> groundCheck;
    float CollisionRadius = 0.28f;
    platform::LayerMask WhatIsGround{};
    bool isGrounded = false;
    platform::Vec3 savePoinPlayer{};
    float timeLeftSavePoin = 0.5f;

    // Screen and camera ----------------------------------------------------------------------------------
    platform::Vec3 leftViewportVector3{}, rightViewportVector3{};
    platform::Vec3 leftVector3{0, 0, 0}, rightVector3{1, 0, 0};
    platform::Vec3 newCamPos{};
    platform::Vec2 viewportmid{};
    platform::Vec2 moveCameraPosition{0.42f, 0};

    // Fireballs -----------------------------------------------------------------------------------------
    int projectileCount = 10;
    platform::AssetRef<platform::Template> projectile;
    std::vector<platform::Ref<platform::Object>> projectiles;
    platform::Ref<platform::Object> projectileSpawnPos;
    float ShootGapDuration = 0.3f;
    float ShootGapTimeLeft = 0;

    // Death hop ------------------------------------------------------------------------------------------
    float DieFreezeDuration = 0.5f;
    float DieFreezeTimeLeft = 0;
    float DieJumpVelocity = 14;  // positive
    float DieGravity = -40;      // negative
    bool isDieFalling = false;

    // Animation parameter ids, computed once from their names.
    int isInWater_hash = 0, isJumping_hash = 0, isWalking_hash = 0, isSwimming_hash = 0, isBlinking_hash = 0,
        isDying_hash = 0, isTransitingSuper_hash = 0, isTransitingNormal_hash = 0, walkSpeed_hash = 0,
        isFading_hash = 0, isInvincible_hash = 0, isInvincibleEnding_hash = 0;

    bool isTest = false;  // the keyboard drives the character directly (development)

    // Lifecycle ------------------------------------------------------------------------------------------
    void awake() override;
    void update() override;
    void lateUpdate() override;

    // Controls ----------------------------------------------------------------------------------------
    void SetIsMoveLeft();
    void SetIsMoveRight();
    void SetNotMoveLeft();
    void SetNotMoveRight();
    void JumpButtonDown();
    void JumpButtonUp();
    // Throws a fireball when play runs, the form is not changing and the gap since the
    // last throw has passed; true then (also when all ten are in flight and none leaves).
    bool ShootButtonDown();
    void ShootButtonUp();
    void FireProjectile();

    // Movement ----------------------------------------------------------------------------------------
    void SetPlayerMovement();
    void MoveCamera();
    void Move();
    void CalculateRaySpacing();
    void UpdateRaycastOrigins();
    void HorizontalCollisions();
    void VerticalCollisions();

    void FreezeOnTransition();
    void UnfreezeAfterTransition();
    void FreezeOnPause();
    void UnfreezeAfterPause();
    void NotSwimming();  // the end of the swim-stroke animation

    // Power states and damage ------------------------------------------------------------------------
    void UpgradeToSuper();
    void GotHit();
    void Degrade();
    void DetectTransition();
    void DetectHurtInvincibility();
    void SetInvincible();
    void DetectInvincibility();
    void Starts_Dying();
    void RespawnJake();
    void Won();
    void SetPlayerSkin();

    // The resting state of a skin and form; empty for a skin outside 0..5.
    static const char* restingStateFor(int skin, bool super);

private:
    void verticalVelocity();
    void deathHop();
    void readKeyboard();
    void refreshViewportEdges();
    void setLayers(int body, int stomp, int foot);
    // Sets a bool of the character's controller; `overlay` also sets it on the sprite's.
    void setParam(int id, bool value, bool overlay = false);
    void applyFormCollider();
    void bounceBodyCollider();
    LevelManager* level() const;
};

}  // namespace gemhop
