#pragma once
// The start popup: one promoted app's large picture with its name, over the screen, opened by
// PanelPromotionManager shortly after its scene starts. The picture group stays hidden until
// the picture (AppsPromotion/<id>.png, or the app's full_image fetched and cached) is in;
// then the run notes that a start popup has shown a picture (no other one opens in this run
// of the app) and "SHOW_POPUP" + the app's name goes to analytics. Touching the picture sends
// "CLICK_POPUP" + the name and opens the app's link; the close control deactivates the popup.
// Each app stays five seconds before the next one in the list (PromotionDisplay).
//
// Made of: what PromotionDisplay holds. Life: an inactive object in the scene until opened;
// it registers itself as the run's last enabled popup (Context.panelPromotion) when opened.
#include "promotion/PromotionDisplay.h"

namespace gemhop {

class PanelPromotion : public PromotionDisplay {
public:
    static constexpr float kSecondsPerApp = 5;

    void SetupData(const AppPromotionData& data) override;
    void OnClick();
    void Close();

    void onEnable() override;

protected:
    void AfterPick() override { timeOutApp = kSecondsPerApp; }
    void PictureShown() override;
};

}  // namespace gemhop
