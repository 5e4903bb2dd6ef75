#pragma once
// Where a due local notification is shown: the desktop's notification service, the log, or a
// test's recorder.
#include <string>

namespace gemhop::platform {

class NotificationService {
public:
    virtual ~NotificationService() = default;
    // Called on the main loop; must not wait for the desktop.
    virtual void show(const std::string& message) = 0;
};

}  // namespace gemhop::platform
