#pragma once
// Decides, half a second (real time) after its scene starts, whether the start popup opens.
// The very first time on a device it only notes that the game has been played ("First Time
// Play") and blocks the popup for the rest of that run; afterwards, while fewer popups than
// "SHOW_START_MAX" have opened in this run and this is not the run's first consideration, it
// opens with the chance "PERCENT_SHOW_START" times "PERCENT_SHOW_CROSS". Every consideration
// is counted ("CHECK_SHOW_START_COUNT"); both counters start at 0 with every run of the app.
// Nothing is considered once a start popup has shown its picture in this run.
//
// Made of: the popup's object. Life: one per scene that can show the popup; it considers once,
// when created.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace gemhop::platform {
class Object;
}

namespace gemhop {

class PanelPromotionManager : public platform::Component {
public:
    static constexpr float kDelaySeconds = 0.5f;

    platform::Ref<platform::Object> panelPromotion;

    platform::Routine IEShowPromotion();

    void awake() override;
};

}  // namespace gemhop
