#pragma once
// The rating prompt after a won level: five stars to tap, and confirm, later and never.
//
// Made of: one component on the popup, the star objects in order (`starImage`, each
// shown when lit) and the confirm button. The level whose win shows the prompt next is
// stored under "playerRateValue" (-1: never again); the won panel shows it. Life: shown
// by activating its object; each time it starts with no star lit and confirm disabled.
// A third star or more opens the game's store page and closes the prompt for good.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <vector>

namespace gemhop::platform {
class Button;
class Object;
}  // namespace gemhop::platform

namespace gemhop {

class RateGamePopup : public platform::Component {
public:
    static constexpr int kNever = -1;
    static constexpr int kLaterLevels = 5;

    std::vector<platform::Ref<platform::Object>> starImage;
    platform::Ref<platform::Button> rateButton;

    void onEnable() override;

    // `value`: the star's index from 0.
    void OnClickStarButton(int value);
    void OnClickRateButton();
    void OnCLickLaterButton();
    void OnClickNeverButton();

private:
    void close(int nextRateValue);
};

}  // namespace gemhop
