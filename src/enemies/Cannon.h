#pragma once
// A fixed cannon that fires bullets (Shell) from a pool of its own at a steady rhythm.
// One object with this component and a solid BoxCollider on the ground layer (the
// character stands on it, fireballs bounce off it); its child "Look" carries the
// SpriteRenderer and the Animator (the kick and the puff of smoke of each shot, on the
// grandchild "Smoke"); the child "Muzzle" is where a bullet leaves.
//
// Life: when created it makes shellCount bullets from the `shell` template, switched
// off, in the scene's root with its own turn; each time its countdown runs out it fires
// the first one that is not in flight and starts the countdown again. With every bullet
// in flight it fires nothing and tries again on the next frame, sounding each time.
// Once it is further left than a tenth of the view from the view's left edge it stops
// for good, even if it comes back into view. Play stopping freezes the countdown.
//
// The bullets fly along their own horizontal axis at Shell.moveSpeed (to the left in
// the template), so the cannon's picture points left; the left shredder or a bottom
// shredder sends them back to the pool.
#include "platform/core/Assets.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"
#include "world/MovableWorldObject.h"

#include <vector>

namespace gemhop::platform {
class Animator;
class Camera;
class SpriteRenderer;
}  // namespace gemhop::platform

namespace gemhop {

class GameSoundManager;

class Cannon : public MovableWorldObject {
public:
    Cannon();

    int cannonNo = 0;  // 1 shows normalSprite, 2 iceSprite, anything else keeps the placed one
    platform::Ref<platform::SpriteRenderer> spriteRend;
    platform::AssetRef<platform::Sprite> normalSprite, iceSprite;
    bool isFrozen = false;
    int shellCount = 5;
    platform::AssetRef<platform::Template> shell;
    std::vector<platform::Ref<platform::Object>> shells;
    platform::Ref<platform::Object> shellSpawnPos;
    float ShootGapDuration = 0;
    float ShootGapTimeLeft = 0;  // its level value is the delay before the first shot
    GameSoundManager* gameSoundManager = nullptr;
    bool stopped = false;
    platform::Vec2 stopPosition{0.1f, 0};  // viewport point: its world x is the stop line
    platform::Ref<platform::Camera> mainCam;

    platform::Ref<platform::Animator> anim;  // the shot's kick and smoke
    int fire_hash = 0;

    void awake() override;
    void onEnable() override;
    void update() override;

    void ShootShell();
    void Freeze() override;
    void Unfreeze() override;
};

}  // namespace gemhop
