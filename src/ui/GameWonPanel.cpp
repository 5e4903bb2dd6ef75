/*
 * Runs the star sequence of a won level. Each step called by the animation compares the run's
 * stars with its own number, then either pays and shows that star or sets "isButton" to go
 * straight to the buttons. The Animator moves on by the parameters set here, and its next state
 * calls the next step. paidStars keeps repeated calls from paying twice.
 */
#include "ui/GameWonPanel.h"

#include "audio/GameSoundManager.h"
#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/services/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "progress/GameManager.h"

#include <fmt/format.h>

namespace gemhop {

using platform::KeyValueStore;

namespace {
constexpr int kDefaultRateLevel = 3;
}

// Without a level manager this is 0, which sends the star checks on to the buttons.
int GameWonPanel::starsEarned() const { return levelManager ? levelManager->starsEarned : 0; }
int GameWonPanel::levelNumber() const { return levelManager ? levelManager->levelNumber() : 0; }

void GameWonPanel::payStar(int star) {
    // Stars 1, 2 and 3 take bits 1, 2 and 4. Star n is worth n gems, so a three-star win pays 1 +
    // 2 + 3 = 6.
    int bit = 1 << (star - 1);
    if (paidStars & bit) return;
    paidStars |= bit;
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    gm->AddGem(star);
    if (gemsText) gemsText->setText(fmt::format("{:04d}", gm->gemsOwned));
}

void GameWonPanel::setParameter(const char* name) {
    if (anim) anim->setBool(name, true);
}

void GameWonPanel::playStarSound() {
    if (GameSoundManager::instance) GameSoundManager::instance->Play("starAppears");
}

void GameWonPanel::DisplayStar1() {
    // No check of the star count here: a won level has at least one star.
    payStar(1);
    setParameter("isStar1");
    playStarSound();
    // invoke finds its target by name, so this string has to match the operation registered below.
    invoke("CheckRate", kRateCheckDelay);
    // Level 4 won with two stars shows the note; with three stars, or on level 3, it is switched
    // off.
    if (noteBoxHidden)
        noteBoxHidden->setActive(levelNumber() >= kFirstLevelWithHiddenBoxNote && starsEarned() != 3);
}

void GameWonPanel::CheckStar2() {
    // A one-star win ends its sequence here.
    if (starsEarned() < 2) {
        setParameter("isButton");
        return;
    }
    payStar(2);
    setParameter("isStar2");
    playStarSound();
}

void GameWonPanel::CheckStar3() {
    if (starsEarned() != 3) {
        setParameter("isButton");
        return;
    }
    payStar(3);
    setParameter("isStar3");
    playStarSound();
}

void GameWonPanel::ButtonsFadeIn() { setParameter("isButton"); }

void GameWonPanel::ShowEnding() {
    // The name is what a later call finds the ending by, so it is reused and not made twice.
    platform::Object* ending = object().findChild("Ending");
    if (!ending) {
        ending = object().scene().instantiate("GameEnding", {}, 0, &object());
        if (!ending) {
            // the buttons stay, so the player can still leave
            platform::Log::error("GameWonPanel: the ending (template 'GameEnding') could not be made");
            return;
        }
        ending->setName("Ending");
    }
    ending->setActive(true);
    // The ending is a child of this object and not of "Panel", so it stays visible when "Panel"
    // goes off.
    if (platform::Object* panel = object().findChild("Panel")) panel->setActive(false);
}

// The rate popup moves the stored level on (or switches the prompt off) itself.
void GameWonPanel::CheckRate() {
    int level = levelNumber();
    // With nothing stored, the prompt comes up on level 3.
    if (KeyValueStore::instance().getInt("playerRateValue", kDefaultRateLevel) != level) return;
    // The same number goes back, which matters only if the key was missing: the default then
    // becomes a stored value.
    KeyValueStore::instance().setInt("playerRateValue", level);
    if (ratePanel) ratePanel->setActive(true);
}

GEMHOP_COMPONENT(GameWonPanel, LevelEndPanel) {
    t.field("gemsText", &GameWonPanel::gemsText);
    t.field("ratePanel", &GameWonPanel::ratePanel);
    t.field("noteBoxHidden", &GameWonPanel::noteBoxHidden);
    t.field("paidStars", &GameWonPanel::paidStars);
    t.operation("DisplayStar1", &GameWonPanel::DisplayStar1);
    t.operation("CheckStar2", &GameWonPanel::CheckStar2);
    t.operation("CheckStar3", &GameWonPanel::CheckStar3);
    t.operation("ButtonsFadeIn", &GameWonPanel::ButtonsFadeIn);
    t.operation("CheckRate", &GameWonPanel::CheckRate);
    t.operation("ShowEnding", &GameWonPanel::ShowEnding);
}

}  // namespace gemhop
