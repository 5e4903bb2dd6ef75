#pragma once
// Values that belong to the process rather than to any scene: whether the one-time
// start-up work has run, when the app started, and what the promotion popup has done
// in this run of the app.
//
// Made of static values only (no per-object state). Life: set up once per process by
// the first `InitGame`; `Init` ignores later calls.
#include "platform/core/Ref.h"

namespace gemhop {

class PanelPromotion;

class Context {
public:
    static bool isInit;
    // Real seconds since the app started, taken by Init.
    static float timeStartGame;
    // A promotion popup has shown its picture in this run of the app.
    static bool hasShowCrossPromotion;
    // The promotion popup that registered itself last.
    static platform::Ref<PanelPromotion> panelPromotion;

    // Once per process: asks the ad arbiter to load its ads and takes the start time.
    static void Init();
};

}  // namespace gemhop
