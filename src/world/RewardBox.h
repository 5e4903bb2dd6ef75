#pragma once
// A reward box the character knocks from below. A box is three objects:
//
//  - the group (the "grandparent"), which is what goes when the box leaves the view; the
//    box's pool of three flying coins lives in it too;
//  - the visual object: SpriteRenderer, Animator (looks "rewardbox_A_active",
//    "rewardbox_FakeHiden", "rewardbox_hidden_<world>", the bump on "isJump", the
//    appearing on "isActive", the empty look on "isExhausted"), the solid BoxCollider the
//    character's rays hit, and a KnockableBlock (the end of the bump, the left shredder);
//  - its child, the trigger area under the box where the character's head comes in from
//    below, with this component; a child "SpawnPoint" (spawnPoint) is where rewards come
//    out.
//
// Life: (hidden →) active → exhausted. A coin box pays one coin a knock, with a flying
// coin from its pool when one is free, while knocks remain and its expiry time (started
// by the first knock, counted only in play) has not run out; the knock that finds the
// time run out still pays, then exhausts it. A power-up box releases its growth food or
// star on the first knock and is exhausted. An exhausted box ignores every knock.
//
// A hidden box (appearance 10–14) is invisible until knocked. A fake-hidden one
// (appearance -1) looks hidden unless the reveal add-on is active; while enabled it
// listens for the add-on's event and shows itself when it comes.
#include "world/MovableWorldObject.h"

#include "framework/EventValue.h"
#include "platform/core/Assets.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

#include <cstdint>
#include <vector>

namespace gemhop::platform {
class Animator;
class BoxCollider;
}  // namespace gemhop::platform

namespace gemhop {

class LevelManager;
class PlayerController;

class RewardBox : public MovableWorldObject {
public:
    enum class RewardType : std::uint8_t {
        Coin = 1,
        TransformFood = 2,
        Invincible = 3,
    };

    RewardBox();

    // Level data ---------------------------------------------------------------------------
    int appearance = 0;  // 0, 1 visible; 10–14 hidden per world look; -1 fake-hidden
    bool fakeHiddenRewardBox = false;
    RewardType rewardtype = RewardType::Coin;
    int knocksLeft = 1;
    float ExpiryDuration = 0;  // seconds a coin box stays productive after its first knock
    int CoinScoreValue = 0;
    platform::Ref<platform::Object> spawnPoint;
    int flyingCoinsCount = 3;
    platform::AssetRef<platform::Template> flyingCoin;
    platform::AssetRef<platform::Template> transformFood;
    platform::AssetRef<platform::Template> invincibleFood;

    // Runtime ------------------------------------------------------------------------------
    bool isHidden = false;
    float secondsFromExpiry = 0;
    bool expiryRunning = false;
    bool expired = false;
    std::vector<platform::Ref<platform::Object>> flyingCoins;

    // Found when created ---------------------------------------------------------------------
    platform::Ref<PlayerController> player;
    platform::Ref<platform::Animator> parentAnim;
    platform::Ref<platform::BoxCollider> boxCol;
    platform::Ref<LevelManager> levelMan;
    platform::Ref<platform::Object> grandparent;

    int isActive_hash = 0, isJump_hash = 0, isExhausted_hash = 0;
    int rewardbox_FakeHidden = 0, rewardbox_A_active = 0, rewardbox_hidden_green = 0, rewardbox_hidden_desert = 0,
        rewardbox_hidden_castle = 0, rewardbox_hidden_underground = 0, rewardbox_hidden_winter = 0;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void onTriggerEnter(const platform::Contact& contact) override;

    void Freeze() override;
    void Unfreeze() override;
    // The reveal add-on was bought: the box shows itself. The value is not used.
    void OnRewardBoxHiddenShowEvent(const EventValue& value);

private:
    void applyAppearance();
    void knock();
    void releasePowerUp(const platform::AssetRef<platform::Template>& powerUp);
    void payCoin();
    void showFlyingCoin();
    void exhaust();
    platform::Vec3 spawnPosition() const;
};

}  // namespace gemhop
