#pragma once
// The game-over panel: offers the level map, a restart and the next level (even one
// not unlocked yet), with the interstitial of a lost run placed around them or on the
// panel's appearance.
#include "ui/LevelEndPanel.h"

namespace gemhop {

class GameOverPanel : public LevelEndPanel {
public:
    GameOverPanel() : LevelEndPanel(false, {"btn_menu_over", "btn_restart_over", "btn_next_over"}) {}
};

}  // namespace gemhop
