#pragma once
// The ending shown once the last level is won, in place of a next level: the night
// kingdom's castle with the hero walking up to it, the great gem rising, fireworks,
// "THE END", the stars and gems the player has gathered, and buttons back to the map
// or into the last level again.
//
// Made of: one component beside the ending's Animator (data/anim/ui/ending.json) and
// CanvasGroup, on a screen-filling object; its children are the pictures, the texts and
// the buttons (the template "GameEnding", laid out by tools/make_level_rig.py). Life:
// made by the won panel as its child when the last level's Next level is pressed (no
// other level carries it); switched on, it fills the figures and starts the animation
// from its beginning. The animation calls StartMusic, Chime, ShowFigures and, at every
// firework, Burst. Its buttons act through the won panel, as the panel's own would.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>

namespace gemhop::platform {
class Text;
}

namespace gemhop {

class GameWonPanel;

class GameEnding : public platform::Component {
public:
    platform::Ref<platform::Text> starsText;  // "287/300"
    platform::Ref<platform::Text> gemsText;   // the gems owned, "0042"

    void onEnable() override;

    void ShowFigures();
    void StartMusic();  // the menu theme comes back over the ending
    void Chime();       // the gem reaches the top
    void Burst();       // a firework bursts
    void OnClickMenuButton();
    void OnClickRestartButton();

    // The stars of every level against the most there are.
    static std::string starsFigure(int total);

private:
    GameWonPanel* panel() const;
};

}  // namespace gemhop
