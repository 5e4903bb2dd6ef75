// The in-level interface as a player sees it: icons beside their labels, not over them; the
// gem mark inside the fire button; no coin counter in a level that offers no coins.
#include "RigLevel.h"

#include <gtest/gtest.h>

namespace gemhop::testing {
namespace {

using platform::Rect;

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// `coins`: what the level's coins register when they are created, before play starts.
struct Hud : RigLevel {
    explicit Hud(int coins = 0) {
        lm->coinsThisLevel = coins;
        runUntil(LevelManager::GameStates::InGame);
    }
    Rect rectOf(const std::string& path) const {
        Rect r{};
        platform::Object* o = rigChild(path);
        EXPECT_TRUE(o && platform::Ui::screenRectOf(*o, r)) << path;
        return r;
    }
};

TEST(Hud, IconsStandBesideTheirLabelsAndTheGemMarkInsideTheFireButton) {
    Hud l(1);  // so that the coin counter shows
    struct Pair {
        const char *icon, *label;
    };
    for (Pair p : {Pair{"GameUI/ClockIcon", "GameUI/TimeTitle"}, Pair{"GameUI/ClockIcon", "GameUI/Clock"},
                   Pair{"GameUI/Coins/CoinIcon", "GameUI/Coins/CoinsObtained"}, Pair{"GameUI/GemIcon", "GameUI/Gems"}})
        EXPECT_FALSE(overlap(l.rectOf(p.icon), l.rectOf(p.label))) << p.icon << " over " << p.label;

    Rect button = l.rectOf("GameUI/Controls/FireButton"), mark = l.rectOf("GameUI/Controls/FireButton/GemMark");
    EXPECT_GE(mark.x, button.x);
    EXPECT_GE(mark.y, button.y);
    EXPECT_LE(mark.x + mark.w, button.x + button.w);
    EXPECT_LE(mark.y + mark.h, button.y + button.h);
}

TEST(Hud, TheCoinCounterShowsOnlyInALevelThatOffersCoins) {
    {
        Hud none;  // the fixture map has no coins
        EXPECT_FALSE(none.shown("GameUI/Coins"));
        EXPECT_EQ(none.label("GameUI/Coins/CoinsAvailable"), "000");
    }
    Hud some(12);
    EXPECT_TRUE(some.shown("GameUI/Coins"));
    EXPECT_EQ(some.label("GameUI/Coins/CoinsAvailable"), "012");
}

}  // namespace
}  // namespace gemhop::testing
