/*
 * Moves the character through one chain per frame: the control calls set flags and velocity,
 * update applies gravity and walking speed to playerVelocity, and Move turns that into a step
 * which the ray casts shorten. update picks the work by the level's gameState, so without a level
 * nothing moves. lateUpdate then holds the result inside the screen and scrolls the camera, using
 * edges that update read beforehand. awake must run first, because the other methods use
 * myTransform and the parameter ids it fills in.
 */
#include "player/PlayerController.h"

#include "audio/GameSoundManager.h"
#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/services/Log.h"
#include "player/PlayerConstants.h"
#include "progress/GameManager.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace gemhop {

using namespace platform;
using GameStates = LevelManager::GameStates;

using namespace player_detail;

GEMHOP_COMPONENT(PlayerController, Component) {
    // The numbers match the enum's own values, which start at 1, so 0 names no state.
    EnumNames<PlayerController::PlayerStates>::names = {
        {"Normal", 1}, {"Normal2Super", 2}, {"Super", 3}, {"Super2Normal", 4}};

    // References that awake looks up itself, such as the animators and the body collider, are not
    // in this list, nor are the working values of the ray casts.
    t.field("isDying", &PlayerController::isDying);
    t.field("isTransitionFrozen", &PlayerController::isTransitionFrozen);
    t.field("isPauseFrozen", &PlayerController::isPauseFrozen);
    t.field("isWonFrozen", &PlayerController::isWonFrozen);
    t.field("isInvincible", &PlayerController::isInvincible);
    t.field("isInvincibleEnding", &PlayerController::isInvincibleEnding);
    t.field("InvincibleTimeLeft", &PlayerController::InvincibleTimeLeft);
    t.field("initialNoJumpTime", &PlayerController::initialNoJumpTime);
    t.field("HurtInvincibleDuration", &PlayerController::HurtInvincibleDuration);
    t.field("HurtInvincibleTimeLeft", &PlayerController::HurtInvincibleTimeLeft);
    t.field("CannotKnockBlockDuration", &PlayerController::CannotKnockBlockDuration);
    t.field("CannotKnockBlockTimeLeft", &PlayerController::CannotKnockBlockTimeLeft);
    t.field("playerState", &PlayerController::playerState);
    t.field("TransitDuration", &PlayerController::TransitDuration);
    t.field("TransitTimeLeft", &PlayerController::TransitTimeLeft);
    t.field("gravity", &PlayerController::gravity);
    t.field("playerVelocity", &PlayerController::playerVelocity);
    t.field("isMoveLeft", &PlayerController::isMoveLeft);
    t.field("isMoveRight", &PlayerController::isMoveRight);
    t.field("moveRightVector", &PlayerController::moveRightVector);
    t.field("moveLeftVector", &PlayerController::moveLeftVector);
    t.field("maxMoveSpeed", &PlayerController::maxMoveSpeed);
    t.field("initialMoveSpeed", &PlayerController::initialMoveSpeed);
    t.field("accRate", &PlayerController::accRate);
    t.field("maxFallSpeed", &PlayerController::maxFallSpeed);
    t.field("jumpSpeed", &PlayerController::jumpSpeed);
    t.field("JumpButtonPressed", &PlayerController::JumpButtonPressed);
    t.field("earlyJumpEndModifier", &PlayerController::earlyJumpEndModifier);
    t.field("horizontalRayCount", &PlayerController::horizontalRayCount);
    t.field("verticalRayCount", &PlayerController::verticalRayCount);
    t.field("collisionMask", &PlayerController::collisionMask);
    t.field("bottomCollisionMask", &PlayerController::bottomCollisionMask);
    t.field("normalBodySize", &PlayerController::normalBodySize);
    t.field("normalBodyOffset", &PlayerController::normalBodyOffset);
    t.field("superBodySize", &PlayerController::superBodySize);
    t.field("superBodyOffset", &PlayerController::superBodyOffset);
    t.field("isInWater", &PlayerController::isInWater);
    t.field("SwimJumpModifier", &PlayerController::SwimJumpModifier);
    t.field("WaterGravityModifier", &PlayerController::WaterGravityModifier);
    t.field("maxSwimSpeedWater", &PlayerController::maxSwimSpeedWater);
    t.field("WaterWalkSpeedModifier", &PlayerController::WaterWalkSpeedModifier);
    t.field("maxFallSpeedWater", &PlayerController::maxFallSpeedWater);
    // awake does not search for this object; when it is not set, update tests the ground at the
    // character's own position.
    t.field("groundCheck", &PlayerController::groundCheck);
    t.field("CollisionRadius", &PlayerController::CollisionRadius);
    t.field("WhatIsGround", &PlayerController::WhatIsGround);
    t.field("isGrounded", &PlayerController::isGrounded);
    t.field("savePoinPlayer", &PlayerController::savePoinPlayer);
    t.field("timeLeftSavePoin", &PlayerController::timeLeftSavePoin);
    t.field("lastMoveFrom", &PlayerController::lastMoveFrom);
    t.field("lastMoveTo", &PlayerController::lastMoveTo);
    t.field("moveCameraPosition", &PlayerController::moveCameraPosition);
    t.field("projectileCount", &PlayerController::projectileCount);
    t.field("projectile", &PlayerController::projectile);
    t.field("projectiles", &PlayerController::projectiles);
    t.field("projectileSpawnPos", &PlayerController::projectileSpawnPos);
    t.field("ShootGapDuration", &PlayerController::ShootGapDuration);
    t.field("ShootGapTimeLeft", &PlayerController::ShootGapTimeLeft);
    t.field("DieFreezeDuration", &PlayerController::DieFreezeDuration);
    t.field("DieFreezeTimeLeft", &PlayerController::DieFreezeTimeLeft);
    t.field("DieJumpVelocity", &PlayerController::DieJumpVelocity);
    t.field("DieGravity", &PlayerController::DieGravity);
    t.field("isDieFalling", &PlayerController::isDieFalling);
    t.field("isTest", &PlayerController::isTest);

    t.operation("SetIsMoveLeft", &PlayerController::SetIsMoveLeft);
    t.operation("SetIsMoveRight", &PlayerController::SetIsMoveRight);
    t.operation("SetNotMoveLeft", &PlayerController::SetNotMoveLeft);
    t.operation("SetNotMoveRight", &PlayerController::SetNotMoveRight);
    t.operation("JumpButtonDown", &PlayerController::JumpButtonDown);
    t.operation("JumpButtonUp", &PlayerController::JumpButtonUp);
    t.operation("ShootButtonDown", &PlayerController::ShootButtonDown);
    t.operation("ShootButtonUp", &PlayerController::ShootButtonUp);
    t.operation("FireProjectile", &PlayerController::FireProjectile);
    t.operation("FreezeOnTransition", &PlayerController::FreezeOnTransition);
    t.operation("UnfreezeAfterTransition", &PlayerController::UnfreezeAfterTransition);
    t.operation("FreezeOnPause", &PlayerController::FreezeOnPause);
    t.operation("UnfreezeAfterPause", &PlayerController::UnfreezeAfterPause);
    t.operation("NotSwimming", &PlayerController::NotSwimming);
    t.operation("UpgradeToSuper", &PlayerController::UpgradeToSuper);
    t.operation("GotHit", &PlayerController::GotHit);
    t.operation("Degrade", &PlayerController::Degrade);
    t.operation("SetInvincible", &PlayerController::SetInvincible);
    t.operation("Starts_Dying", &PlayerController::Starts_Dying);
    t.operation("RespawnJake", &PlayerController::RespawnJake);
    t.operation("Won", &PlayerController::Won);
    t.operation("SetPlayerSkin", &PlayerController::SetPlayerSkin);
}

// Creation -------------------------------------------------------------------------------

void PlayerController::awake() {
    // Overwrites whatever the field held, so each created character starts with the same 0.12
    // seconds.
    initialNoJumpTime = kInitialNoJumpTime;

    // Kept as a plain pointer and used without a null test in nearly all methods, so it has to be
    // set before any of them runs.
    myTransform = &transform();
    anim = getComponent<Animator>();
    boxCol = getComponent<BoxCollider>();
    stompBox = object().findChild("StompBox");
    if (stompBox) boxColStompBox = stompBox->getComponent<BoxCollider>();
    footTrigger = object().findChild("FootTrigger");
    if (Object* sprite = object().findChild("Sprite")) spriteAnim = sprite->getComponent<Animator>();
    if (!anim) Log::warning("PlayerController on '{}': no Animator", object().path());
    if (!boxCol) Log::error("PlayerController on '{}': no BoxCollider for the body", object().path());

    Scene& scene = object().scene();
    // The object of that name is tried first; the search by type covers a level run that sits on
    // an object with another name.
    if (Object* o = scene.find("LevelManager")) levelManager = o->getComponent<LevelManager>();
    if (!levelManager) levelManager = scene.findObjectOfType<LevelManager>(true);
    gameSoundManager = GameSoundManager::instance;
    gameManager = GameManager::instance;
    // The shared instance may not be set yet when this runs, so the manager is also looked for by
    // name. The sound manager has no such second try and is tested for null before it is used.
    if (!gameManager)
        if (Object* o = scene.find("GameManager")) gameManager = o->getComponent<GameManager>();
    mainCam = Camera::main();

    isInWater_hash = Animator::stringToHash("isInWater");
    isJumping_hash = Animator::stringToHash("isJumping");
    isWalking_hash = Animator::stringToHash("isWalking");
    isSwimming_hash = Animator::stringToHash("isSwimming");
    isBlinking_hash = Animator::stringToHash("isBlinking");
    isDying_hash = Animator::stringToHash("isDying");
    isTransitingSuper_hash = Animator::stringToHash("isTransitingSuper");
    isTransitingNormal_hash = Animator::stringToHash("isTransitingNormal");
    walkSpeed_hash = Animator::stringToHash("walkSpeed");
    isFading_hash = Animator::stringToHash("isFading");
    isInvincible_hash = Animator::stringToHash("isInvincible");
    isInvincibleEnding_hash = Animator::stringToHash("isInvincibleEnding");

    // The fireball pool: copies of the template, switched off until thrown.
    if (projectile) {
        // A failed copy ends the loop and leaves a smaller pool; a count of zero or less makes
        // none. Code that uses the pool should go by the size of projectiles, not by
        // projectileCount.
        for (int i = 0; i < projectileCount; ++i) {
            Object* ball = scene.instantiate(*projectile.get(), myTransform->position(), 0);
            if (!ball) break;
            ball->setActive(false);
            projectiles.emplace_back(ball);
        }
    }

    // Set before applyFormCollider, which chooses the collider's size from this state.
    playerState = PlayerStates::Normal;
    applyFormCollider();
    SetPlayerSkin();

    // Without a level the character is treated as being on land.
    isInWater = levelManager ? levelManager->isWater : false;
    setParam(isInWater_hash, isInWater);
    if (isInWater) {
        setParam(isJumping_hash, true);
    } else {
        // On land the character starts as if it touched the floor, so no jumping pose shows before
        // the first Move.
        anyHit = true;
        setParam(isJumping_hash, false);
    }
    // Gives the respawn point a valid value before the first timed save or jump.
    savePoinPlayer = myTransform->position();
}

void PlayerController::CalculateRaySpacing() {
    if (!boxCol) return;
    bounds = boxCol->bounds().shrunk(skinWidth);
    // Two rays are the minimum, one at each end of the side; with one, the divisions below would
    // be by zero. Four rays over a height of 0.88 lie 0.88 / 3, about 0.29, apart.
    horizontalRayCount = std::max(horizontalRayCount, 2);
    verticalRayCount = std::max(verticalRayCount, 2);
    Vec2 size = bounds.size();
    horizontalRaySpacing = size.y / static_cast<float>(horizontalRayCount - 1);
    verticalRaySpacing = size.x / static_cast<float>(verticalRayCount - 1);
}

// The super form is taller: the body collider follows the form, and the ray spacing with it.
void PlayerController::applyFormCollider() {
    if (!boxCol) return;
    // Both transition states count as not super here and get the normal size. The spacing is
    // worked out last because it reads the bounds of the resized collider.
    bool super = playerState == PlayerStates::Super;
    boxCol->setSize(super ? superBodySize : normalBodySize);
    boxCol->setOffset(super ? superBodyOffset : normalBodyOffset);
    CalculateRaySpacing();
}

LevelManager* PlayerController::level() const { return levelManager.get(); }

// Per frame ------------------------------------------------------------------------------

void PlayerController::update() {
    LevelManager* lm = level();
    if (lm) {
        float dt = Time::deltaTime();
        switch (lm->gameState) {
            // After a win only the two invincibility timers go on; no velocity is applied here.
            case GameStates::Winning:
                DetectInvincibility();
                DetectHurtInvincibility();
                break;
            case GameStates::Dying:
                deathHop();
                break;
            case GameStates::InGame:
                // The order matters: the ground test comes before the controls that depend on it,
                // both velocities are settled before Move uses them, and Move comes last so that
                // the step contains this frame's input.
                if (!isTransitionFrozen) {
                    if (initialNoJumpTime > 0) initialNoJumpTime -= dt;

                    Vec3 feet = groundCheck ? groundCheck->transform().position() : myTransform->position();
                    // Tested before Move, so it describes where the last frame left the character.
                    // JumpButtonDown relies on this value.
                    isGrounded = Physics::overlapCircle(feet.xy(), CollisionRadius, WhatIsGround) != nullptr;

                    // Once the half second is over, the save waits for the ground, so this timer
                    // never stores a point in mid-air.
                    if (timeLeftSavePoin > 0) {
                        timeLeftSavePoin -= dt;
                    } else if (isGrounded) {
                        savePoinPlayer = myTransform->position();
                        timeLeftSavePoin = kSavePointInterval;
                    }

                    if (isTest) readKeyboard();
                    verticalVelocity();
                    SetPlayerMovement();
                    DetectInvincibility();
                    DetectHurtInvincibility();
                    if (CannotKnockBlockTimeLeft > 0) CannotKnockBlockTimeLeft -= dt;
                    if (ShootGapTimeLeft > 0) ShootGapTimeLeft -= dt;
                    Move();
                }
                // Outside the freeze test, so a running transition is still followed while
                // movement is stopped.
                DetectTransition();
                break;
            default:
                break;
        }
    }
    // Runs in every game state, since lateUpdate clamps against these edges whatever the state is.
    refreshViewportEdges();
}

void PlayerController::refreshViewportEdges() {
    // The camera is looked up again when the reference is empty. If there is still none, the old
    // edges stay as they were.
    if (!mainCam) mainCam = Camera::main();
    if (!mainCam) return;
    leftViewportVector3 = mainCam->viewportToWorld(leftVector3);
    rightViewportVector3 = mainCam->viewportToWorld(rightVector3);
}

void PlayerController::lateUpdate() {
    if (!mainCam) return;
    Vec3 p = myTransform->position();
    // The margin keeps the position 0.52 inside the edge: with the left edge at x = -8, the
    // character stops at -7.48. Clearing the speed keeps it from pushing on against the edge in
    // the next frame.
    float low = leftViewportVector3.x + kScreenMargin;
    float high = rightViewportVector3.x - kScreenMargin;
    if (p.x < low) {
        playerVelocity.x = 0;
        myTransform->setPosition({low, p.y, 0});
    } else if (p.x > high) {
        playerVelocity.x = 0;
        myTransform->setPosition({high, p.y, 0});
    }
    // Comes after the clamp so the camera follows the corrected position, not one outside the
    // screen.
    if (LevelManager* lm = level(); lm && lm->cameraMovable) MoveCamera();
}

void PlayerController::MoveCamera() {
    if (!mainCam) return;
    viewportmid = mainCam->viewportToWorld({moveCameraPosition.x, moveCameraPosition.y, 0}).xy();
    float x = myTransform->position().x;
    // The camera only goes right. With the follow point, 0.42 of the way across the screen, at x =
    // 10 and the character at 10.3, it moves by 0.3; a character left of the point leaves it where
    // it is, so there is no scrolling back.
    if (x > viewportmid.x) {
        Transform& cam = mainCam->transform();
        newCamPos = cam.position();
        newCamPos.x += x - viewportmid.x;
        cam.setPosition(newCamPos);
    }
}

void PlayerController::verticalVelocity() {
    float dt = Time::deltaTime();
    // Both limits are negative, so max is what caps the fall. At -17.5 with a frame of 0.02 s,
    // gravity gives -18.3 and the result is -18. In water the pull is -40 * 0.25 = -10 and the cap
    // is -3. Upward speed is not limited here.
    if (!isInWater)
        playerVelocity.y = std::max(playerVelocity.y + gravity * dt, maxFallSpeed);
    else
        playerVelocity.y = std::max(playerVelocity.y + gravity * WaterGravityModifier * dt, maxFallSpeedWater);
}

void PlayerController::SetPlayerMovement() {
    if (isDying) return;
    float dt = Time::deltaTime();
    float step = accRate * dt;
    // With the default values this is 9.5 on land, 4 when swimming and 4 * 0.6 = 2.4 when walking
    // on the floor under water.
    float limit = !isInWater ? maxMoveSpeed : (isGrounded ? maxSwimSpeedWater * WaterWalkSpeedModifier : maxSwimSpeedWater);

    if (isMoveRight) {
        lastMoveLeft = false;
        myTransform->setLocalScale(moveRightVector);
        // Walking starts at 3 at once instead of building up from 0. A turn does the same: running
        // left at -9.5 becomes 3 to the right in a single frame, with no braking between.
        if (playerVelocity.x <= initialMoveSpeed) playerVelocity.x = initialMoveSpeed;
        if (!isInWater) {
            if (playerVelocity.x < limit) playerVelocity.x = std::min(playerVelocity.x + step, limit);
        } else {
            // Unlike on land, speed above the limit is cut right away: entering water at 9.5 gives
            // 4 in the next frame. On the water floor even the starting speed of 3 is cut, to 2.4.
            if (playerVelocity.x < limit) playerVelocity.x += step;
            if (playerVelocity.x > limit) playerVelocity.x = limit;
        }
        setParam(isWalking_hash, true);
    } else if (isMoveLeft) {
        lastMoveLeft = true;
        myTransform->setLocalScale(moveLeftVector);
        // The starting speed is applied even at the screen's edge; lateUpdate then stops the
        // character there.
        if (playerVelocity.x >= -initialMoveSpeed) playerVelocity.x = -initialMoveSpeed;
        // Near the left edge of the screen the character does not speed up leftwards.
        if (myTransform->position().x > leftViewportVector3.x + kScreenMargin) {
            if (playerVelocity.x > -limit) playerVelocity.x = std::max(playerVelocity.x - step, -limit);
            if (isInWater && playerVelocity.x < -limit) playerVelocity.x = -limit;
        }
        setParam(isWalking_hash, true);
    } else {
        // The walking pose ends only when the slide has stopped, not when the key is let go.
        if (playerVelocity.x == 0) setParam(isWalking_hash, false);
        if (!lastMoveLeft && playerVelocity.x > 0) {
            // Braking is a multiple of the acceleration: 14 * 2.75 = 38.5 per second, so 9.5 fades
            // in about a quarter of a second. Stopping at 0 keeps the last braking step from
            // pushing the character backwards.
            playerVelocity.x -= kBrakeFromRight * step;
            if (playerVelocity.x <= 0) {
                playerVelocity.x = 0;
                setParam(isWalking_hash, false);
            }
        } else if (lastMoveLeft && playerVelocity.x < 0) {
            playerVelocity.x += kBrakeFromLeft * step;
            if (playerVelocity.x >= 0) {
                playerVelocity.x = 0;
                setParam(isWalking_hash, false);
            }
        }
    }
}

// Ray-cast movement ----------------------------------------------------------------------

void PlayerController::UpdateRaycastOrigins() {
    if (!boxCol) return;
    // The corners lie a skin inside the collider, so a ray starts clear of a surface the body
    // rests against. They go stale with every move and are read again before each cast.
    bounds = boxCol->bounds().shrunk(skinWidth);
    raycastOrigins.bottomLeft = {bounds.min.x, bounds.min.y};
    raycastOrigins.bottomRight = {bounds.max.x, bounds.min.y};
    raycastOrigins.topLeft = {bounds.min.x, bounds.max.y};
    raycastOrigins.topRight = {bounds.max.x, bounds.max.y};
}

void PlayerController::Move() {
    float dt = Time::deltaTime();
    UpdateRaycastOrigins();
    // The step is worked out in full first, and the collision methods then shorten it in place.
    // Without a body collider it is applied uncut.
    deltaPosition = {playerVelocity.x * dt, playerVelocity.y * dt, 0};
    if (boxCol) {
        // Sideways goes first because the vertical rays start from the shortened x. An axis with
        // no movement is skipped, as its direction would be 0 and the ray would point nowhere.
        if (deltaPosition.x != 0) HorizontalCollisions();
        if (deltaPosition.y != 0) VerticalCollisions();
    }
    lastMoveFrom = myTransform->position();
    myTransform->translate(deltaPosition);
    lastMoveTo = myTransform->position();
}

// After a fall from 2.0 to 1.7 this gives 2.0 for as long as the character stays at 1.7. The exact
// comparison works because lastMoveTo was copied from the same position. After a rise it gives the
// lower starting height, which is why TouchHeight takes the larger value.
float PlayerController::StepStartHeight() const {
    float now = myTransform ? myTransform->position().y : 0;
    // Put somewhere else since (a respawn, a teleport): where it is now is where it started.
    return now == lastMoveTo.y ? lastMoveFrom.y : now;
}

float PlayerController::TouchHeight(const Object& touching) const {
    float y = touching.transform().position().y;
    // Only the character's own object looks back at the start of the step; a child such as the
    // stomp box is judged by where it is now.
    return &touching == &object() ? std::max(y, StepStartHeight()) : y;
}

void PlayerController::HorizontalCollisions() {
    directionX = sign(deltaPosition.x);
    // The skin is added because the rays start that far inside the body; without it they would end
    // short of the surface the step reaches.
    rayLength = std::fabs(deltaPosition.x) + skinWidth;
    for (int i = 0; i < horizontalRayCount; ++i) {
        rayOrigin = directionX < 0 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
        rayOrigin.y += horizontalRaySpacing * static_cast<float>(i);
        hit = Physics::raycast(rayOrigin, {directionX, 0}, rayLength, collisionMask);
        if (hit) {
            // For a step of 0.2 and a wall at 0.11, the step becomes 0.10. A wall nearer than the
            // skin gives a negative result, which moves the body back out to the skin's distance.
            deltaPosition.x = (hit.distance - skinWidth) * directionX;
            // Later rays reach only as far as the nearest hit so far, so a farther wall cannot
            // lengthen the step again.
            rayLength = hit.distance;
            playerVelocity.x = 0;
        }
    }
}

void PlayerController::VerticalCollisions() {
    anyHit = false;
    directionY = sign(deltaPosition.y);
    rayLength = std::fabs(deltaPosition.y) + skinWidth;
    // The choice holds for upward and downward rays alike; the sideways rays use collisionMask in
    // both cases.
    LayerMask mask = HurtInvincibleTimeLeft > 0 ? collisionMask : bottomCollisionMask;
    // Upward rays start at the body's middle height, not at its top: a head that is
    // already inside a ceiling (the super form grown under a low block) would start
    // them inside it, where a ray meets nothing, and the jump would pass through.
    float inset = directionY > 0 ? (raycastOrigins.topLeft.y - raycastOrigins.bottomLeft.y) / 2 : 0;
    // Makes up for the lower start. With an inset of 0.89 and a step of 0.3 the ray is 1.20 long;
    // a ceiling hit at 1.0 leaves 1.0 - 0.89 - 0.01 = 0.10 to rise.
    rayLength += inset;
    for (int i = 0; i < verticalRayCount; ++i) {
        rayOrigin = directionY < 0 ? raycastOrigins.bottomLeft : raycastOrigins.topLeft;
        // Adding the sideways step casts from where the body will be after it, so a ledge reached
        // in this very frame already counts.
        rayOrigin.x += verticalRaySpacing * static_cast<float>(i) + deltaPosition.x;
        rayOrigin.y -= inset;
        hit = Physics::raycast(rayOrigin, {0, directionY}, rayLength, mask);
        if (hit) {
            anyHit = true;
            // Never downwards for a ceiling: the head in a block holds the character still.
            deltaPosition.y = std::max(hit.distance - inset - skinWidth, 0.0f) * directionY;
            rayLength = hit.distance;
            // Clearing the speed on a floor keeps gravity from adding up while standing. On a
            // ceiling it ends the rise, and the fall starts with the next frame.
            playerVelocity.y = 0;
        }
    }
    // At rest the body is a skin above the floor: gravity gives a tiny downward step, the ray hits
    // at about 0.01 and that is within 0.029. A miss leaves rayLength at its full reach, which can
    // be just as short on a slow fall, so anyHit is needed too.
    bool standing = rayLength <= kGroundedRay && directionY != 1 && anyHit;
    // Just after creation on land the jumping pose is held back, even if no floor has been found
    // yet.
    bool holdOff = !isInWater && initialNoJumpTime > 0;
    setParam(isJumping_hash, !(standing || holdOff));
}

// Controls -------------------------------------------------------------------------------

void PlayerController::SetIsMoveLeft() {
    isMoveLeft = true;
    // The two flags are kept exclusive, so the latest direction replaces the other one.
    isMoveRight = false;
}

void PlayerController::SetIsMoveRight() {
    isMoveRight = true;
    isMoveLeft = false;
}

// Clears its own flag only, so letting go of left does not stop a character already walking right.
void PlayerController::SetNotMoveLeft() { isMoveLeft = false; }
void PlayerController::SetNotMoveRight() { isMoveRight = false; }

void PlayerController::JumpButtonDown() {
    LevelManager* lm = level();
    // A refused press leaves JumpButtonPressed alone, so it does not block the next one.
    if (!lm || lm->gameState != GameStates::InGame || isTransitionFrozen) return;

    // Every accepted press moves the respawn point, also one that starts no jump.
    savePoinPlayer = myTransform->position();
    // Restarts the wait too, so the timed save does not replace this point for half a second.
    timeLeftSavePoin = kSavePointInterval;

    if (isInWater) {
        // Each new press is a new stroke, in mid-water too.
        if (!JumpButtonPressed) {
            // With the defaults a stroke sets the speed to 18 * 0.4 = 7.2. It replaces the current
            // speed instead of adding to it, so a stroke is equally strong when sinking.
            playerVelocity.y = jumpSpeed * SwimJumpModifier;
            setParam(isSwimming_hash, true);
            JumpButtonPressed = true;
        }
    } else if (!JumpButtonPressed && isGrounded) {
        playerVelocity.y = jumpSpeed;
        // Stays set until JumpButtonUp, so holding the button does not jump again on landing.
        JumpButtonPressed = true;
        if (gameSoundManager) gameSoundManager->Play("playerJumps");
    }
}

void PlayerController::JumpButtonUp() {
    // Letting go early shortens the jump: a rise of 18 drops to 8.1 at once. Any upward speed is
    // cut, including that of a bounce, while a fall is left alone.
    if (playerVelocity.y > 0 && !isInWater) playerVelocity.y *= earlyJumpEndModifier;
    // Done without looking at the game state, so a release during a freeze still makes the next
    // press count.
    JumpButtonPressed = false;
}


void PlayerController::readKeyboard() {
    const Input& in = object().scene().engine().input();
    if (in.getKeyDown(Key::Right)) {
        isMoveRight = true;
        isMoveLeft = false;
    }
    // Read after Right, so Left wins when both go down in the same frame.
    if (in.getKeyDown(Key::Left)) {
        isMoveLeft = true;
        isMoveRight = false;
    }
    if (in.getKeyUp(Key::Right)) isMoveRight = false;
    if (in.getKeyUp(Key::Left)) isMoveLeft = false;
    // The ground test is repeated here because JumpButtonDown moves the respawn point even when no
    // jump follows; this way a press in mid-air does not move it.
    if (in.getKeyDown(Key::Space) && (isInWater || isGrounded)) JumpButtonDown();
    if (in.getKeyUp(Key::Space)) JumpButtonUp();
    // Firing goes through the level run, whereas jumping calls this class directly.
    if (in.getKeyDown(Key::Z) && ShootGapTimeLeft <= 0)
        if (LevelManager* lm = level()) lm->SetPlayerShootButtonDown();
}

// Only sets the flag; playerVelocity is kept, so the character goes on with its old speed once the
// freeze ends.
void PlayerController::FreezeOnTransition() { isTransitionFrozen = true; }
void PlayerController::UnfreezeAfterTransition() { isTransitionFrozen = false; }

void PlayerController::FreezeOnPause() {
    // Speed 0 holds both animations on their current frame instead of restarting them.
    if (anim) anim->speed = 0;
    if (spriteAnim) spriteAnim->speed = 0;
    isPauseFrozen = true;
}

void PlayerController::UnfreezeAfterPause() {
    // Returns to normal speed 1, not to the speed from before the pause; another playback speed
    // would be lost.
    if (anim) anim->speed = 1;
    if (spriteAnim) spriteAnim->speed = 1;
    isPauseFrozen = false;
}

void PlayerController::NotSwimming() { setParam(isSwimming_hash, false); }

// Helpers --------------------------------------------------------------------------------

void PlayerController::setLayers(int body, int stomp, int foot) {
    // The body and its two trigger children change layers together, each to its own number; a
    // child that was not found is skipped.
    object().setLayer(body);
    if (stompBox) stompBox->setLayer(stomp);
    if (footTrigger) footTrigger->setLayer(foot);
}

void PlayerController::setParam(int id, bool value, bool overlay) {
    // Missing animators are passed over, so callers can set parameters without testing for them.
    // The sprite's animator changes only on request, as it runs an overlay of its own.
    if (anim) anim->setBool(id, value);
    if (overlay && spriteAnim) spriteAnim->setBool(id, value);
}

}  // namespace gemhop
