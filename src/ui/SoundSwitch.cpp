/*
 * Sets the switch button's picture and mutes or unmutes both players in one call, so picture and
 * sound cannot disagree.
 */
#include "ui/SoundSwitch.h"

#include "audio/GameMusicManager.h"
#include "audio/GameSoundManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace gemhop {

// A button without an Image keeps its look, and the players are still switched; each player is
// checked on its own.
void SoundSwitch::Apply(bool on, platform::Button* button, platform::Sprite* onSprite, platform::Sprite* offSprite) {
    if (button)
        if (auto* image = button->getComponent<platform::Image>()) image->setSprite(on ? onSprite : offSprite);
    auto* sound = GameSoundManager::instance;
    auto* music = GameMusicManager::instance;
    if (on) {
        if (sound) sound->Unmute();
        if (music) music->Unmute();
    } else {
        if (sound) sound->Mute();
        if (music) music->Mute();
    }
}

}  // namespace gemhop
