/*
 * Asks for a star rating and stores in "playerRateValue" when to ask again. Every way out goes
 * through close, which writes that number and hides the popup: "later" moves it on by
 * kLaterLevels, the others store kNever.
 */
#include "ui/RateGamePopup.h"

#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/services/UrlOpener.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "ui/ButtonClick.h"
#include "ui/MainMenuManager.h"

namespace gemhop {

using namespace platform;

GEMHOP_COMPONENT(RateGamePopup, Component) {
    t.field("starImage", &RateGamePopup::starImage);
    t.field("rateButton", &RateGamePopup::rateButton);
    t.operation("OnClickStarButton", &RateGamePopup::OnClickStarButton);
    t.operation("OnClickRateButton", &RateGamePopup::OnClickRateButton);
    t.operation("OnCLickLaterButton", &RateGamePopup::OnCLickLaterButton);
    t.operation("OnClickNeverButton", &RateGamePopup::OnClickNeverButton);
}

// Clears the last choice each time the popup appears, so the rate button works only after a star
// is picked.
void RateGamePopup::onEnable() {
    for (auto& star : starImage)
        if (star) star->setActive(false);
    if (rateButton) rateButton->interactable = false;
}

// Stars count from 0: a value of 1 lights stars 0 and 1 and leaves the popup open for the rate
// button. From 2, the third star, the store page opens and the popup closes at once.
void RateGamePopup::OnClickStarButton(int value) {
    ButtonClick::Play();
    for (int i = 0; i < static_cast<int>(starImage.size()); ++i)
        if (Object* star = starImage[static_cast<size_t>(i)].get()) star->setActive(i <= value);
    if (rateButton) rateButton->interactable = true;
    if (value < 2) return;
    UrlOpener::open(MainMenuManager::storePage());
    close(kNever);
}

void RateGamePopup::OnClickRateButton() {
    ButtonClick::Play();
    close(kNever);
}

void RateGamePopup::OnCLickLaterButton() {
    ButtonClick::Play();
    close(KeyValueStore::instance().getInt("playerRateValue", 0) + kLaterLevels);
}

void RateGamePopup::OnClickNeverButton() {
    ButtonClick::Play();
    close(kNever);
}

void RateGamePopup::close(int nextRateValue) {
    KeyValueStore::instance().setInt("playerRateValue", nextRateValue);
    object().setActive(false);
}

}  // namespace gemhop
