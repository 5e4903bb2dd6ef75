#pragma once
// A coin placed in the level: an object with this component, a SpriteRenderer, an
// Animator (the spin) and a trigger BoxCollider. Each one adds itself to the coins the
// level offers when it is created, and makes its own sparkle (a copy of coin_glitter,
// switched off, at spawnPos). Touched by the character it counts, scores, sparkles and
// switches itself off; the left shredder switches it off too. Its spin stops while play
// stops.
#include "world/AnimatedWorldObject.h"

#include "platform/core/Assets.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace gemhop {

class LevelManager;

class CollectableCoin : public AnimatedWorldObject {
public:
    // Level data ---------------------------------------------------------------------------
    platform::AssetRef<platform::Template> coin_glitter;
    platform::Ref<platform::Object> spawnPos;  // where the sparkle shows
    int CoinScoreValue = 0;

    // Found or made when created ------------------------------------------------------------
    platform::Ref<LevelManager> levelManager;
    platform::Ref<platform::Object> glitter;

    void awake() override;
    void onEnable() override;
    void onTriggerEnter(const platform::Contact& contact) override;
};

}  // namespace gemhop
