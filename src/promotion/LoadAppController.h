#pragma once
// Brings the corner widget in a while after the game started: every frame, until it has,
// it compares the game clock with the moment the game was initialised (Context.timeStartGame)
// and activates `app` once more than timeToShowAppPromotion seconds lie between them.
//
// Made of: the widget's object, the delay and whether it has been activated. Life: one per
// scene that shows the widget; done once the widget is active.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gemhop::platform {
class Object;
}

namespace gemhop {

class LoadAppController : public platform::Component {
public:
    bool isLoadApp = false;
    float timeToShowAppPromotion = 3;
    platform::Ref<platform::Object> app;

    void update() override;
};

}  // namespace gemhop
