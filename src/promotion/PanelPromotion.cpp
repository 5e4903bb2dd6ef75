/*
 * Fills the start popup with an app's name and large picture, and records the showing once that
 * picture is displayed. SetupData starts the load, PictureShown completes it, and the click and
 * close operations react to the player.
 */
#include "promotion/PanelPromotion.h"

#include "level/Context.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Text.h"

namespace gemhop {

GEMHOP_COMPONENT(PanelPromotion, PromotionDisplay) {
    t.operation("OnClick", &PanelPromotion::OnClick);
    t.operation("Close", &PanelPromotion::Close);
}

void PanelPromotion::onEnable() {
    Context::panelPromotion.reset(this);
    PromotionDisplay::onEnable();
}

void PanelPromotion::SetupData(const AppPromotionData& data) {
    appData = data;
    if (platform::Text* label = textName.get()) label->setText(appData.name);
    LoadPicture(PromotionCache::Kind::FullImage, appData.fullImage);
}

void PanelPromotion::PictureShown() {
    if (platform::Object* group = button.get()) group->setActive(true);
    // Set here and not on opening, so a popup whose picture never arrives does not rule out later
    // ones.
    Context::hasShowCrossPromotion = true;
    SendEvent("SHOW_POPUP");
}

void PanelPromotion::OnClick() { OpenLink("CLICK_POPUP"); }

void PanelPromotion::Close() { object().setActive(false); }

}  // namespace gemhop
