#include "analytics/GameAnalytics.h"

namespace gemhop {

GameAnalytics& GameAnalytics::Instance() {
    static GameAnalytics instance;
    return instance;
}

void GameAnalytics::SetUserPropertiesGem(int gem) { lastGem_ = gem; }

}  // namespace gemhop
