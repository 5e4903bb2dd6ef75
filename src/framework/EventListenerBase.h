#pragma once
// A component that ties one dispatcher registration to the life of its object.
// SetListener stores a listener that registers the callback when called with true and
// removes it when called with false, and calls it with true at once; the derived
// components decide when it is called again (EvenDisableListener, EventDestroyListener).
#include "framework/EventAction.h"
#include "framework/EventCallback.h"
#include "platform/core/Component.h"

#include <functional>
#include <string>

namespace gemhop {

class EventListenerBase : public platform::Component {
public:
    // A registration still held when the component goes away is removed then (an
    // object destroyed before it was ever created gets no destroy call).
    ~EventListenerBase() override;

    std::function<void(bool)> listener;

    void SetListener(int key, const EventCallback& action);
    void SetListener(int key, const EventAction& action);
    void SetListener(const std::string& key, const EventCallback& action);
    void SetListener(const std::string& key, const EventAction& action);

protected:
    void callListener(bool registered);

private:
    void install(std::function<void(bool)> fn);

    bool registered_ = false;
};

}  // namespace gemhop
