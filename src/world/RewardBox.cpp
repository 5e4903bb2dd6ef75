/*
 * Turns the character's touch on a trigger into a reward. awake finds the parent that carries the
 * Animator, the grandparent and the level, and fills a pool of coins; onEnable then sets the look.
 * An accepted touch goes from onTriggerEnter to knock, which either releases one power-up and
 * exhausts the box, or pays one coin and exhausts it once the coins or the time run out.
 * knocksLeft, secondsFromExpiry and expired carry the state from one knock to the next.
 */
#include "world/RewardBox.h"

#include "framework/EventCallback.h"
#include "framework/EventDispatcher.h"
#include "framework/EventKey.h"
#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/services/Log.h"
#include "player/PlayerController.h"
#include "progress/DataManager.h"
#include "world/FlyingCoin.h"
#include "world/KnockProtection.h"
#include "world/PowerUp.h"
#include "world/WorldLinks.h"

namespace gemhop {

using namespace platform;

// The names are hashed once per box, so later play and setBool calls pass integers. The strings
// must match the Animator's own names; renaming a field changes nothing there.
RewardBox::RewardBox()
    : isActive_hash(Animator::stringToHash("isActive")),
      isJump_hash(Animator::stringToHash("isJump")),
      isExhausted_hash(Animator::stringToHash("isExhausted")),
      rewardbox_FakeHidden(Animator::stringToHash("rewardbox_FakeHiden")),
      rewardbox_A_active(Animator::stringToHash("rewardbox_A_active")),
      rewardbox_hidden_green(Animator::stringToHash("rewardbox_hidden_green")),
      rewardbox_hidden_desert(Animator::stringToHash("rewardbox_hidden_desert")),
      rewardbox_hidden_castle(Animator::stringToHash("rewardbox_hidden_castle")),
      rewardbox_hidden_underground(Animator::stringToHash("rewardbox_hidden_underground")),
      rewardbox_hidden_winter(Animator::stringToHash("rewardbox_hidden_winter")) {}

// Creation ---------------------------------------------------------------------------------

void RewardBox::awake() {
    Object* visual = object().parent();
    if (visual) parentAnim = visual->getComponent<Animator>();
    levelMan = WorldLinks::level(*this);
    player = WorldLinks::player(*this, levelMan.get());
    boxCol = getComponent<BoxCollider>();
    grandparent = visual ? visual->parent() : nullptr;
    if (!parentAnim) Log::warning("RewardBox on '{}': its parent has no Animator; it will not show", object().path());
    if (!boxCol) Log::error("RewardBox on '{}': no trigger BoxCollider; it cannot be knocked", object().path());

    // The coins a box can give join the level's total up front: knocksLeft 5 adds 5, whether or
    // not they are ever knocked out. levelMan must be found before this.
    if (rewardtype == RewardType::Coin)
        if (LevelManager* level = levelMan.get()) level->coinsThisLevel += knocksLeft;

    if (flyingCoin) {
        Object* holder = grandparent ? grandparent.get() : nullptr;
        for (int i = 0; i < flyingCoinsCount; ++i) {
            Object* coin = object().scene().instantiate(*flyingCoin.get(), spawnPosition(), 0, holder);
            // A failed copy ends the filling and leaves a smaller or empty pool, which
            // showFlyingCoin copes with.
            if (!coin) break;
            coin->setActive(false);
            flyingCoins.emplace_back(coin);
        }
    }
}

void RewardBox::onEnable() {
    // onDisable removes the listener with the same key, method and flag, so a box that is switched
    // off gets no event. fakeHiddenRewardBox must keep its value while the box is enabled, or the
    // two calls no longer pair up.
    if (fakeHiddenRewardBox)
        EventDispatcher::Instance().AddListener(
            EventKey::OnRewardboxFakeHiddenShow, EventCallback(this, &RewardBox::OnRewardBoxHiddenShowEvent), false);
    if (boxCol) boxCol->setEnabled(true);
    if (parentAnim) parentAnim->speed = 1;
    applyAppearance();
}

void RewardBox::onDisable() {
    if (fakeHiddenRewardBox)
        EventDispatcher::Instance().RemoveListener(
            EventKey::OnRewardboxFakeHiddenShow, EventCallback(this, &RewardBox::OnRewardBoxHiddenShowEvent), false);
}

void RewardBox::applyAppearance() {
    if (!parentAnim) return;
    // The hidden looks differ only in their state; each also sets isHidden, which makes the first
    // knock reveal the box.
    auto hidden = [&](int state) {
        parentAnim->play(state);
        parentAnim->setBool(isActive_hash, false);
        isHidden = true;
    };
    switch (appearance) {
        case 0:
        case 1:
            parentAnim->play(rewardbox_A_active);
            isHidden = false;
            break;
        case 10: hidden(rewardbox_hidden_green); break;
        case 11: hidden(rewardbox_hidden_desert); break;
        case 12: hidden(rewardbox_hidden_castle); break;
        case 13: hidden(rewardbox_hidden_underground); break;
        case 14: hidden(rewardbox_hidden_winter); break;
        case -1:
            // A stored value of 1 shows this box as an ordinary active one from the start.
            // isHidden is false either way, so a knock does not set isActive for it.
            parentAnim->play(DataManager::RewardBoxHiddenShow() == 1 ? rewardbox_A_active : rewardbox_FakeHidden);
            isHidden = false;
            break;
        default:
            break;  // a look of the box's own: left as it is
    }
}

// Play -------------------------------------------------------------------------------------

void RewardBox::update() {
    // The clock runs only after the first coin and only during play. It may end a little below
    // zero, which knock treats like zero.
    if (expiryRunning && secondsFromExpiry > 0 && WorldLinks::inPlay(levelMan.get(), player.get()))
        secondsFromExpiry -= Time::deltaTime();
}

void RewardBox::onTriggerEnter(const Contact& contact) {
    static const std::string kLeftShredderTag = "Left_Shredder";
    static const std::string kPlayerTag = "Player";
    if (contact.compareTag(kLeftShredderTag)) {
        // The grandparent stands for the whole box, visual included; without one, nothing is
        // switched off.
        if (Object* group = grandparent.get()) group->setActive(false);
        return;
    }
    if (!contact.compareTag(kPlayerTag)) return;
    PlayerController* p = WorldLinks::playerOf(contact, player.get());
    // These tests come before the cool-down starts, so touching an exhausted box leaves the
    // character free to knock a neighbouring block.
    if (!p || expired || !KnockProtection::allows(*p)) return;
    KnockProtection::start(*p);
    knock();
}

void RewardBox::knock() {
    // The knock that reveals a hidden box also pays its reward, since the switch below runs in the
    // same call.
    if (isHidden) {
        isHidden = false;
        if (parentAnim) parentAnim->setBool(isActive_hash, true);
    }
    switch (rewardtype) {
        case RewardType::Invincible:
            releasePowerUp(invincibleFood);
            exhaust();
            break;
        case RewardType::TransformFood:
            releasePowerUp(transformFood);
            exhaust();
            break;
        case RewardType::Coin:
            if (knocksLeft <= 0) break;  // nothing left to give; not exhausted either
            payCoin();
            // Tested after paying. With knocksLeft 2, the first knock leaves 1 and the box stays
            // open while time remains; the second leaves 0 and exhausts it. If the time has run
            // out with 3 left, the next knock still pays one coin, then exhausts the box with 2
            // unpaid.
            if (knocksLeft >= 1 && secondsFromExpiry > 0) break;
            exhaust();
            break;
        default:
            break;
    }
}

void RewardBox::releasePowerUp(const AssetRef<Template>& powerUp) {
    if (parentAnim) parentAnim->setBool(isJump_hash, true);
    WorldLinks::playSound("collectableAppears");
    // Without a template the box still bumps and sounds, and knock exhausts it all the same.
    if (!powerUp) {
        Log::warning("RewardBox on '{}': no power-up template to release", object().path());
        return;
    }
    Object* spawned = object().scene().instantiate(*powerUp.get(), spawnPosition(), 0);
    if (!spawned) return;
    // The copy starts to rise only once this flag is set, because its update checks Appearing
    // before it calls rise.
    if (auto* rising = spawned->getComponentInChildren<PowerUp>(true)) rising->Appearing = true;
}

void RewardBox::payCoin() {
    // Only the first coin starts the clock; later knocks leave it running, so ExpiryDuration
    // covers the whole series and is not renewed by each coin.
    if (!expiryRunning) {
        expiryRunning = true;
        secondsFromExpiry = ExpiryDuration;
    }
    showFlyingCoin();
    if (parentAnim) parentAnim->setBool(isJump_hash, true);
    if (LevelManager* level = levelMan.get()) {
        Object* visual = object().parent();
        level->IncreaseScore(CoinScoreValue, (visual ? *visual : object()).transform().position());
        level->IncreaseCoin(1);
    }
    WorldLinks::playSound("coinEarned");
    knocksLeft -= 1;
}

// The first free coin of the pool; with all of them in the air none is shown (the coin
// still counts).
void RewardBox::showFlyingCoin() {
    for (auto& ref : flyingCoins) {
        Object* coin = ref.get();
        // Being switched off is what marks a coin as free: FlyingCoin does that itself when its
        // countdown ends, so nothing has to hand it back.
        if (!coin || coin->activeSelf()) continue;
        // Placed before it is switched on, so it does not show first at an old position.
        coin->transform().setPosition(spawnPosition());
        coin->setActive(true);
        if (auto* flying = coin->getComponent<FlyingCoin>()) flying->SetDestroyTimeLeft();
        return;
    }
}

// expired is what refuses later knocks. The collider is left on, so the left shredder can still
// reach the box and switch its group off.
void RewardBox::exhaust() {
    if (parentAnim) parentAnim->setBool(isExhausted_hash, true);
    expired = true;
}

// Falls back to the box's own position when no spawnPoint is set.
Vec3 RewardBox::spawnPosition() const {
    return (spawnPoint ? *spawnPoint.get() : object()).transform().position();
}

// Freezing and the reveal ----------------------------------------------------------------------

void RewardBox::Freeze() {
    // Speed 0 holds the animation at its current pose, and with the trigger off the box takes no
    // knock until Unfreeze.
    if (parentAnim) parentAnim->speed = 0;
    if (boxCol) boxCol->setEnabled(false);
}

void RewardBox::Unfreeze() {
    if (parentAnim) parentAnim->speed = 1;
    // This also turns the trigger of an exhausted box back on; the expired test in onTriggerEnter
    // still turns knocks away.
    if (boxCol) boxCol->setEnabled(true);
}

void RewardBox::OnRewardBoxHiddenShowEvent(const EventValue& /*value*/) {
    // A box already emptied keeps its empty look: showing it full would promise a reward.
    if (parentAnim && !expired) parentAnim->play(rewardbox_A_active);
}

GEMHOP_COMPONENT(RewardBox, MovableWorldObject) {
    // Ties each reward name to its number, 1 to 3, for the rewardtype field registered below.
    EnumNames<RewardBox::RewardType>::names = {{"Coin", 1}, {"TransformFood", 2}, {"Invincible", 3}};

    t.field("appearance", &RewardBox::appearance);
    t.field("fakeHiddenRewardBox", &RewardBox::fakeHiddenRewardBox);
    t.field("rewardtype", &RewardBox::rewardtype);
    t.field("knocksLeft", &RewardBox::knocksLeft);
    t.field("ExpiryDuration", &RewardBox::ExpiryDuration);
    t.field("CoinScoreValue", &RewardBox::CoinScoreValue);
    t.field("spawnPoint", &RewardBox::spawnPoint);
    t.field("flyingCoinsCount", &RewardBox::flyingCoinsCount);
    t.field("flyingCoin", &RewardBox::flyingCoin);
    t.field("transformFood", &RewardBox::transformFood);
    t.field("invincibleFood", &RewardBox::invincibleFood);
    t.field("isHidden", &RewardBox::isHidden);
    t.field("secondsFromExpiry", &RewardBox::secondsFromExpiry);
    t.field("expiryRunning", &RewardBox::expiryRunning);
    t.field("expired", &RewardBox::expired);
    t.field("flyingCoins", &RewardBox::flyingCoins);
    t.field("player", &RewardBox::player);
    t.field("parentAnim", &RewardBox::parentAnim);
    t.field("boxCol", &RewardBox::boxCol);
    t.field("levelMan", &RewardBox::levelMan);
    t.field("grandparent", &RewardBox::grandparent);
}

}  // namespace gemhop
