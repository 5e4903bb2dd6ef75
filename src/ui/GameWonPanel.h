#pragma once
// The panel of a won level: the run's figures, the one to three stars appearing one
// after the other with their gems, then the Menu, Restart and Next level buttons (on
// the last level, the game's ending instead of a next one: ui/GameEnding).
//
// Made of a screen canvas with its Animator (states for the appearance, each star,
// the buttons and the ending that follows the last level) and the labels, stars, buttons and note as
// children; the level run fills the figures. Life: switched off until the run is won,
// created then (once per run); its animation calls DisplayStar1, CheckStar2,
// CheckStar3 and ButtonsFadeIn in turn, and each star pays its gems once however often
// its animation plays; its all-levels state calls ShowEnding.
#include "platform/core/Ref.h"
#include "ui/LevelEndPanel.h"

namespace gemhop::platform {
class Text;
}

namespace gemhop {

class GameWonPanel : public LevelEndPanel {
public:
    static constexpr int kFirstLevelWithHiddenBoxNote = 4;
    static constexpr float kRateCheckDelay = 1;

    platform::Ref<platform::Text> gemsText;
    platform::Ref<platform::Object> ratePanel;      // the rate popup, switched off until shown
    platform::Ref<platform::Object> noteBoxHidden;  // the note about the level's hidden box
    int paidStars = 0;  // bit n-1 set: star n of this win has added its gems

    GameWonPanel() : LevelEndPanel(true, {"btn_menu_win", "btn_restart_win", "btn_next_win"}) {}

    void DisplayStar1();
    void CheckStar2();
    void CheckStar3();
    void ButtonsFadeIn();
    void CheckRate();
    // After the last level: the panel gives way to the game's ending (the template
    // "GameEnding", made here the first time it is wanted, as the panel's child "Ending").
    void ShowEnding();

private:
    int starsEarned() const;
    int levelNumber() const;
    // Adds star `star`'s gems (1, 2 or 3) unless this win has paid them already.
    void payStar(int star);
    void setParameter(const char* name);
    void playStarSound();
};

}  // namespace gemhop
