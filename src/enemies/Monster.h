#pragma once
// The base of every enemy that walks (or flies, or swims) through a level and can be
// killed. A monster is two objects:
//
//  - the body: the outer object, with the Rigidbody2D and the solid collider it stands
//    on (on a layer of its own that meets the ground and other monsters' bodies, not the
//    character). Negating its horizontal scale mirrors the monster; switching it off
//    switches off everything in it.
//  - the monster object: a child of the body, with this component, the Animator, the
//    SpriteRenderer and the trigger BoxCollider that the character, the camera's
//    triggers and the shredders meet. Its child "StompLevel" marks the stomp line. The
//    ends of the side-detection line are children of the body (they turn with it); the
//    patrol bounds stand in the level.
//
// Life: dormant and frozen from creation until the camera's activator reaches it (or the
// level starts with it already behind the activator); then it walks at MoveSpeed,
// turning at whatever its side line hits and, when isSmart, at its patrol bounds. A
// character touching it from above the stomp line flattens it (it then waits and
// fades); an invincible character touching it elsewhere knocks it out (it hops up and
// falls out of the level); otherwise it hurts the character. Play stopping freezes it
// where it is.
//
// Layers: the monster object is on 12 while it walks and on 16 while frozen; a dead
// monster puts both objects on 16. Layer 16 meets only the activator and the bottom
// shredders, so a dead monster falls through the ground and never meets the character.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace gemhop::platform {
class Animator;
class BoxCollider;
class Collider;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace gemhop::platform

namespace gemhop {

class GameSoundManager;
class LevelManager;
class PlayerController;

class Monster : public platform::Component {
public:
    static constexpr int kActiveLayer = 12;
    static constexpr int kActiveFlyingLayer = 20;
    static constexpr int kDeadLayer = 16;

    Monster();

    // Level data -------------------------------------------------------------------------
    float MoveSpeed = 0;  // signed; negative walks left; negated on every turn
    bool isSmart = false;  // patrols between leftmost and rightmost
    platform::Ref<platform::Object> leftmost, rightmost;  // only their x is used
    platform::Ref<platform::Object> castStartPoint, castEndPoint;
    platform::LayerMask layermask{};  // what the side-detection line can hit
    bool stompable = false;
    float PlayerBounceForce = 0;
    float WaitSecBeforeFade = 0;
    float FadeRate = 0;  // opacity removed per frame; expected above 0
    int KillScoreValue = 0;

    // Runtime ----------------------------------------------------------------------------
    bool appeared = false;
    bool isDying = false;
    bool frozen = false;
    platform::Vec2 velocityBeforeFreeze{};
    bool canHarmPlayer = false;
    bool isColliding = false;
    bool isStomped = false;
    bool isFading = false;
    float WaitSecBeforeFadeLeft = 0;
    float FadeLeft = 0;

    // Found by Initialization -------------------------------------------------------------
    platform::Ref<platform::Animator> anim;
    platform::Ref<platform::Rigidbody2D> rb2D;
    platform::Ref<platform::SpriteRenderer> spriteRend;
    platform::Ref<platform::BoxCollider> boxCol;
    platform::Transform* trans = nullptr;
    platform::Ref<platform::Object> stompLevel;
    platform::Ref<LevelManager> levelManager;
    GameSoundManager* gameSoundManager = nullptr;
    platform::Ref<PlayerController> player;

    int isKilled_hash = 0;
    int isStomped_hash = 0;

    // Lifecycle --------------------------------------------------------------------------
    void awake() override;  // Initialization
    void update() override;  // the per-frame step
    void onTriggerEnter(const platform::Contact& contact) override;

    // Overridable by the kinds that move or die differently.
    virtual void Initialization();
    virtual void DetectSideCollide();
    virtual void GotHit();
    virtual void StompedByPlayer(platform::Collider* col);
    virtual void Freeze();
    virtual void Unfreeze();
    virtual void Disable();

    // Pieces the kinds reuse.
    void ThrowDown();
    void DetectFadeWait();
    void Fading();
    // Whether the monster object stands where `marker` is (to a ten-thousandth of a unit:
    // a position read back through the parent is not always the very float written).
    bool isAt(const platform::Object* marker) const;

protected:
    platform::Color color{};  // scratch copy of the sprite's colour while fading

    // Looks up its parts (body, animator, sprite, trigger) and collaborators, saying
    // what is missing; `kind` names it in the log.
    void findParts(const char* kind);
    // True while the level run is in play.
    bool inGame() const;
    // Whether the side line from castStartPoint to castEndPoint hits anything on the mask
    // (never the monster's own collider); false without both ends.
    bool castSideLine(platform::LayerMask mask);
    // The flattened wait, then the fade (the per-frame step of a monster out of play).
    void runDeathCountdown();
    // Monster.Unfreeze with the layer the monster object walks (or swims) on.
    void unfreezeOnLayer(int activeLayer);
    // The flyers' Unfreeze: a dying one falls on (dynamic; with its saved velocity when
    // `restoreVelocity`), a live one stays kinematic on the flying layer.
    void unfreezeFlying(bool restoreVelocity);
    // The flyers' stomp: knocked out instead of flattened, and the character bounces.
    void knockOutByStomp();
    // One frame of shuttling between two markers (the flyers, the spider): while in play
    // the monster object moves straight towards `target` by at most `step` (landing on it
    // when closer) and the body is kept kinematic; then, in every case, standing on a
    // marker makes the other one the target. Returns the markers stood on (bit 1: p1,
    // bit 2: p2).
    int shuttle(platform::Ref<platform::Object>& target, const platform::Ref<platform::Object>& p1,
                const platform::Ref<platform::Object>& p2, float step);
    // Turns back: the speed changes sign and the body is mirrored.
    void turnBack();
    // Turns back at a patrol bound when heading outwards.
    void applyPatrolBounds();
    // The body object (the parent), or this object when the monster has no parent.
    platform::Object& body() const;
    void setLayers(int monsterLayer, bool bodyToo);
    void playSound(const char* name);
    void addScore();
    PlayerController* playerFor(const platform::Contact& contact);
};

}  // namespace gemhop
