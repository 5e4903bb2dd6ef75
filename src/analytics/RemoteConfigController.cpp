/*
 * Answers a fetch by running the caller's callback, if given, inline.
 */
#include "analytics/RemoteConfigController.h"

namespace gemhop {

void RemoteConfigController::FetchData(const std::function<void()>& onComplete) {
    if (onComplete) onComplete();
}

}  // namespace gemhop
