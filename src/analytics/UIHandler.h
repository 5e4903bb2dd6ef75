#pragma once
// Starts the analytics SDK's dependency check, once per run of the app, and carries the
// check's answer to GameAnalytics.
//
// Made of: nothing of its own but the run's one `instance` and how long boot may wait for the
// answer. Life: kept for the whole run, booted with the other kept objects ahead of the first
// scene's own (the main menu, or a level started straight from the command line); a later copy
// destroys itself without starting another check. A failed check logs its line once and is not
// retried: GameAnalytics then stays off for the run.
//
// The check is asynchronous and calls made before it passes are dropped. Boot gives it at most
// `bootWait` seconds (an instant check costs nothing) so that a run started straight into a
// level does not lose that level's first event; a slower check is not waited for.
#include "platform/core/Component.h"

#include <string>

namespace gemhop {

class UIHandler : public platform::Component {
public:
    static UIHandler* instance;

    float bootWait = 0.5f;

    void awake() override;
    void onDestroy() override;

    void InitializeFirebase();
    static void DebugLog(const std::string& s);
};

}  // namespace gemhop
