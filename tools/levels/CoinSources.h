#pragma once
// Where a level's coins come from, and how many of them a run can still take: the placed
// coins ("CollectableCoin") and the coin boxes ("RewardBox" with the coin reward, hidden or
// not, one knock or many). The replay search heads for them and drops runs that have lost one
// for good; the checker's ledger names the ones a replay left.
//
// Made of: references to the coins' objects and the boxes' components, found once after the
// level is loaded (in the search: before forking, so every copy shares the list). Life: find()
// once; the questions read the live scene each time they are asked, in whatever copy asks.
//
// The view only moves right and the character stays inside it, so what lies behind the view's
// left edge is out of reach; a coin box pays one knock a time, each knock counted as a coin,
// and once its time is up the next knock is its last.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

#include <string>
#include <vector>

namespace gemhop::levels {

class CoinSources {
public:
    struct Box {
        int knocksLeft = 0;
        bool hidden = false;
        bool exhausted = false;  // it gives nothing more
        bool timeUp = false;     // its time has run out: one knock more, then it is exhausted
        float x = 0, y = 0;

        // The coins it can still give.
        int payable() const { return exhausted ? 0 : timeUp ? (knocksLeft > 0 ? 1 : 0) : knocksLeft; }
    };

    // True for a reward box that pays coins (its reward reads as a name or a number).
    static bool paysCoins(const platform::Component& rewardBox);

    // `registered`: the coins the level counts (its LevelManager's), to tell what comes from neither.
    void find(const platform::Scene& scene, int registered);

    // The placed coins, with those taken or shredded (switched off themselves) among them.
    const std::vector<platform::Ref<platform::Object>>& coins() const { return coins_; }
    const std::vector<platform::Ref<platform::Component>>& boxes() const { return boxes_; }
    static bool coinInLevel(const platform::Object* coin);
    static Box read(const platform::Component* rewardBox);

    // The coins still to be had at or right of `viewLeft`: placed coins not taken yet and what
    // the boxes can still pay.
    int obtainable(float viewLeft) const;
    // The view's left edge, where the reach of the character ends (a little to the left of it).
    static float reachLeft();
    // The coins the level registers that come from neither (found at find()).
    int unaccounted() const { return unaccounted_; }

private:
    std::vector<platform::Ref<platform::Object>> coins_;
    std::vector<platform::Ref<platform::Component>> boxes_;
    int unaccounted_ = 0;
};

}  // namespace gemhop::levels
