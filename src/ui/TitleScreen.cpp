/*
 * Loads the scene named by firstLevel or quits the application, with both actions registered as
 * operations so that they can be called by name.
 */
#include "ui/TitleScreen.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/services/AppServices.h"

namespace gemhop {

void TitleScreen::Play() { object().scene().engine().scenes().load(firstLevel); }

void TitleScreen::Quit() { platform::AppServices::quit(); }

GEMHOP_COMPONENT(TitleScreen, platform::Component) {
    t.field("firstLevel", &TitleScreen::firstLevel);
    t.operation("Play", &TitleScreen::Play);
    t.operation("Quit", &TitleScreen::Quit);
}

}  // namespace gemhop
