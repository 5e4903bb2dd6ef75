#pragma once
// The marker that opens a boss fight: an object standing in the level where the arena
// begins. When the character passes it, the camera stops, the clock stops, the boss's
// health bar comes up and the boss is placed just right of the view, its patrol bounds
// at the view's two edges (a half width inside them). The boss still waits, frozen,
// until the camera's activator touches it. The marker then switches itself off.
//
// It needs the boss's body (bossGameObject); the Boss on it is looked up when the level
// does not name it.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gemhop::platform {
class Camera;
class Transform;
}  // namespace gemhop::platform

namespace gemhop {

class Boss;
class LevelManager;
class PlayerController;

class BossActivator : public platform::Component {
public:
    platform::Ref<platform::Object> bossGameObject;  // level data: the boss's body
    platform::Ref<Boss> boss;  // level data, or the Boss inside bossGameObject

    platform::Ref<PlayerController> player;
    platform::Ref<LevelManager> levelManager;
    platform::Transform* playerTransform = nullptr;
    platform::Ref<platform::Camera> mainCam;

    void awake() override;
    void update() override;

private:
    void bringOnTheBoss();
};

}  // namespace gemhop
