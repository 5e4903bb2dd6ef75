#pragma once
// Fetches the remote settings of RemoteConfigManager. There is no remote service behind it: a
// fetch contacts nothing and completes at once, on the caller's thread, leaving the values as
// they are.
#include <functional>

namespace gemhop {

class RemoteConfigController {
public:
    // `onComplete` (may be empty) runs before FetchData returns.
    static void FetchData(const std::function<void()>& onComplete = {});
};

}  // namespace gemhop
