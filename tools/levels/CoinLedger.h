#pragma once
// The coins a level offers and what became of them in one run: every placed coin taken or
// missed, every coin box with the knocks it still had. The three-star check names what a
// run missed from it.
//
// Made of: the placed coins (by their kind, "CollectableCoin") and the coin boxes ("RewardBox"
// with the coin reward) found when the level is loaded. Life: made after the load, told about
// every frame (observe), asked at the end (missed). A coin counts as taken when it goes from the
// level within reach of the character; one that goes elsewhere was left behind (the clean-up
// behind the view takes it).
#include "RunStatus.h"

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

#include <string>
#include <vector>

namespace gemhop::levels {

class CoinLedger {
public:
    struct Missed {
        std::string name;  // the object's path
        float x = 0, y = 0;
        int coins = 1;
        std::string what;  // "coin", "box", "coin box", "hidden coin box", with why
    };

    explicit CoinLedger(const platform::Scene& scene);

    void observe(const RunStatus& status);
    std::vector<Missed> missed() const;
    int placedCoins() const { return static_cast<int>(coins_.size()); }

private:
    struct Coin {
        platform::Ref<platform::Object> object;
        std::string name;
        float x = 0, y = 0;
        bool seenActive = false;
        enum { InLevel, Taken, LeftBehind } fate = InLevel;
    };
    struct Box {
        platform::Ref<platform::Component> box;
        std::string name;
        float x = 0, y = 0;
        // As last seen: a box that leaves the view goes with its group.
        int knocksLeft = 0;
        bool hidden = false, timeUp = false;
        void read();
    };

    std::vector<Coin> coins_;
    std::vector<Box> boxes_;
};

}  // namespace gemhop::levels
