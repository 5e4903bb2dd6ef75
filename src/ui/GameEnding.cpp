/*
 * Fills the ending's two figures from GameManager and turns the animation's calls into music and
 * sounds. Button presses are handed up to the GameWonPanel above it, which does the real work.
 * Managers and texts are checked before use, so the ending still plays without them.
 */
#include "ui/GameEnding.h"

#include "audio/GameMusicManager.h"
#include "audio/GameSoundManager.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Text.h"
#include "progress/GameManager.h"
#include "ui/GameWonPanel.h"
#include "ui/GemsIndicator.h"

#include <fmt/format.h>

namespace gemhop {

using namespace platform;

GEMHOP_COMPONENT(GameEnding, Component) {
    t.field("starsText", &GameEnding::starsText);
    t.field("gemsText", &GameEnding::gemsText);
    t.operation("ShowFigures", &GameEnding::ShowFigures);
    t.operation("StartMusic", &GameEnding::StartMusic);
    t.operation("Chime", &GameEnding::Chime);
    t.operation("Burst", &GameEnding::Burst);
    t.operation("OnClickMenuButton", &GameEnding::OnClickMenuButton);
    t.operation("OnClickRestartButton", &GameEnding::OnClickRestartButton);
}

// Three stars a level: with 100 levels, a total of 287 reads "287/300".
std::string GameEnding::starsFigure(int total) {
    return fmt::format("{}/{}", total, 3 * GameManager::levelCount);
}

// Filled at each switching on, so an ending shown again has the current totals and not those of
// its first showing.
void GameEnding::onEnable() { ShowFigures(); }

void GameEnding::ShowFigures() {
    const GameManager* progress = GameManager::instance;
    // Without a GameManager both figures show zero instead of keeping the template's text.
    if (starsText) starsText->setText(starsFigure(progress ? progress->StartTotal() : 0));
    if (gemsText) gemsText->setText(GemsIndicator::format(progress ? progress->gemsOwned : 0));
}

void GameEnding::StartMusic() {
    if (GameMusicManager::instance) GameMusicManager::instance->Play(0);
}

void GameEnding::Chime() {
    if (GameSoundManager::instance) GameSoundManager::instance->Play("starAppears");
}

void GameEnding::Burst() {
    if (GameSoundManager::instance) GameSoundManager::instance->Play("bulletExplodes");
}

// The search starts at the parent because the ending hangs below the won panel. With no parent or
// no such panel the result is null, and the buttons do nothing.
GameWonPanel* GameEnding::panel() const {
    return object().parent() ? object().parent()->getComponentInParent<GameWonPanel>() : nullptr;
}

void GameEnding::OnClickMenuButton() {
    if (GameWonPanel* p = panel()) p->OnClickMenuButton();
}

void GameEnding::OnClickRestartButton() {
    if (GameWonPanel* p = panel()) p->OnClickRestartButton();
}

}  // namespace gemhop
