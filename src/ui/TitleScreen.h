#pragma once
// The title screen the game opens on until the main menu and the level map are
// built: Play starts the first level, Quit leaves the game.
#include "platform/core/Component.h"

#include <string>

namespace gemhop {

class TitleScreen : public platform::Component {
public:
    std::string firstLevel = "1";
    void Play();
    void Quit();
};

}  // namespace gemhop
