/*
 * Activates one object a single time, when the game clock has run past a set delay since
 * Context::timeStartGame.
 */
#include "promotion/LoadAppController.h"

#include "level/Context.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

namespace gemhop {

GEMHOP_COMPONENT(LoadAppController, platform::Component) {
    t.field("isLoadApp", &LoadAppController::isLoadApp);
    t.field("timeToShowAppPromotion", &LoadAppController::timeToShowAppPromotion);
    t.field("app", &LoadAppController::app);
}

void LoadAppController::update() {
    if (isLoadApp) return;
    if (platform::Time::time() - Context::timeStartGame > timeToShowAppPromotion) {
        if (platform::Object* widget = app.get()) widget->setActive(true);
        // Set even when the reference is empty, so a widget that is gone is not looked for in
        // every later frame.
        isLoadApp = true;
    }
}

}  // namespace gemhop
