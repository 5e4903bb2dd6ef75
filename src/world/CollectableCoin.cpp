/*
 * Adds itself to the level's coin total, prepares its sparkle ahead of time, and pays out when the
 * character touches it. The sparkle is made in awake and kept inactive, so taking the coin only
 * has to switch it on.
 */
#include "world/CollectableCoin.h"

#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "world/WorldLinks.h"

namespace gemhop {

using namespace platform;

void CollectableCoin::awake() {
    anim = getComponent<Animator>();
    levelManager = WorldLinks::level(*this);
    if (LevelManager* level = levelManager.get()) level->coinsThisLevel += 1;
    if (coin_glitter) {
        Transform& t = transform();
        // The sparkle gets the coin's parent, not the coin itself, so it stays visible after the
        // coin is switched off.
        Object* sparkle = object().scene().instantiate(*coin_glitter.get(), t.position(), t.rotation(), object().parent());
        if (sparkle) {
            if (spawnPos) sparkle->transform().setPosition(spawnPos->transform().position());
            sparkle->setActive(false);
            glitter = sparkle;
        }
    }
}

// The animation is set running only while the level is in play; otherwise the speed is left as it
// is.
void CollectableCoin::onEnable() {
    if (anim && WorldLinks::inGame(levelManager.get())) anim->speed = 1;
}

void CollectableCoin::onTriggerEnter(const Contact& contact) {
    static const std::string kPlayerTag = "Player";
    static const std::string kLeftShredderTag = "Left_Shredder";
    if (contact.compareTag(kPlayerTag)) {
        LevelManager* level = levelManager.get();
        if (level) level->IncreaseCoin(1);
        if (Object* sparkle = glitter.get()) sparkle->setActive(true);
        if (level) level->IncreaseScore(CoinScoreValue);
        WorldLinks::playSound("floatingCoinCollected");
        object().setActive(false);
    } else if (contact.compareTag(kLeftShredderTag)) {
        // A coin reaching the left shredder goes without coin, score, sound or sparkle.
        object().setActive(false);
    }
}

GEMHOP_COMPONENT(CollectableCoin, AnimatedWorldObject) {
    t.field("coin_glitter", &CollectableCoin::coin_glitter);
    t.field("spawnPos", &CollectableCoin::spawnPos);
    t.field("CoinScoreValue", &CollectableCoin::CoinScoreValue);
    t.field("levelManager", &CollectableCoin::levelManager);
    t.field("glitter", &CollectableCoin::glitter);
}

}  // namespace gemhop
