#pragma once
// The one-time start-up work of the app: the process-wide values (Context) and the
// counters that count per app start (start popups shown and checked, internet
// popups shown), which it sets back to 0.
//
// Made of one component, placed in every scene that can be the first one (the menu,
// the map and each level), so the game may start anywhere. Life: the first copy
// claims `instance` and is kept across scene loads for the whole run of the app; a
// later copy removes only itself (its object stays) and changes nothing.
#include "platform/core/Component.h"

namespace gemhop {

class InitGame : public platform::Component {
public:
    static InitGame* instance;

    void awake() override;
    void onDestroy() override;
};

}  // namespace gemhop
