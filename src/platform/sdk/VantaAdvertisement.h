#pragma once
// The second ad network's SDK as this desktop provides it: start it with the game id, load
// and show ads by placement id, each with a listener for the reports (VantaListeners.h).
//
// A placement loads once until it is shown; a load asked for while one is on the way is
// answered by that one. Loading or showing before the SDK has started fails (the reports
// say so). A shown placement has to be loaded again.
#include "platform/sdk/VantaListeners.h"

#include <string>

namespace gemhop::platform::vanta {

class Advertisement {
public:
    static void initialize(const std::string& gameId, bool testMode, InitializationListener* listener);
    static bool isInitialized();
    static void load(const std::string& placementId, LoadListener* listener);
    static void show(const std::string& placementId, ShowListener* listener);
};

}  // namespace gemhop::platform::vanta
