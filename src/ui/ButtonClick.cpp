/*
 * Plays the click through the sound player; without a game manager Play is silent, without a sound
 * player both are.
 */
#include "ui/ButtonClick.h"

#include "audio/GameSoundManager.h"
#include "progress/GameManager.h"

namespace gemhop {

void ButtonClick::Play() {
    if (GameManager::instance && GameManager::instance->IsSoundEnabled) PlayAlways();
}

void ButtonClick::PlayAlways() {
    if (GameSoundManager::instance) GameSoundManager::instance->Play("buttonClicked");
}

}  // namespace gemhop
