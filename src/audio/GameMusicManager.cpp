/*
 * Drives one audio source through the background themes, with state recording what it is doing.
 * Play picks a clip and its loudness from a table, update lowers the volume while state is 2, and
 * the other methods move between stopped, paused and playing. defaultVol holds the current theme's
 * full loudness, so muting and fading can change the source's volume without losing it.
 */
#include "audio/GameMusicManager.h"

#include "framework/KeptInstance.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace gemhop {

GameMusicManager* GameMusicManager::instance = nullptr;

void GameMusicManager::awake() {
    // When the claim fails, the rest is skipped: audioSource stays null and calls on this copy
    // make no sound.
    if (!claimKeptInstance(this, instance)) return;
    audioSource = getComponent<platform::AudioSource>();
    state = 0;
    if (audioSource) audioSource->setLoop(true);
    defaultVol = 1;
}

void GameMusicManager::onDestroy() {
    releaseKeptInstance(this, instance);
}

void GameMusicManager::update() {
    if (state != 2 || !audioSource) return;
    // A fade from 1.0 at 1.5 per second takes about 0.67 seconds; defaultVol is left alone, so the
    // next unmuted Play is at full loudness again.
    float volume = audioSource->volume() - kFadeRate * platform::Time::deltaTime();
    if (volume <= 0) {
        volume = 0;
        state = 0;  // the theme goes on silently until the next Play, Stop or Pause
    }
    audioSource->setVolume(volume);
}

void GameMusicManager::Play(int clip) {
    struct Theme {
        platform::AssetRef<platform::AudioClip> GameMusicManager::*field;
        int state;
        float volume;
    };
    // Indexed by clip number, so the row order and the range check below must change together.
    static constexpr Theme kThemes[] = {
        {&GameMusicManager::MainMenuTheme, 1, 1.0f},   {&GameMusicManager::MainTheme, 3, 1.0f},
        {&GameMusicManager::UnderWorldTheme, 3, 1.0f}, {&GameMusicManager::CastleTheme, 3, 1.0f},
        {&GameMusicManager::UnderWaterTheme, 3, 0.84f}, {&GameMusicManager::DesertTheme, 3, 0.84f},
    };
    if (!audioSource) return;
    if (clip >= 0 && clip <= 5) {
        const Theme& t = kThemes[clip];
        audioSource->setClip((this->*t.field).get());
        defaultVol = t.volume;
        state = t.state;
    }
    // While muted only defaultVol changes: Play(4) stores 0.84, and Unmute applies it later.
    if (!isMuted) audioSource->setVolume(defaultVol);
    audioSource->play();
}

void GameMusicManager::Stop() {
    if (audioSource) audioSource->stop();
    state = 0;
}

void GameMusicManager::Pause() {
    if (audioSource) audioSource->pause();
    state = 4;
}

void GameMusicManager::Resume() {
    if (audioSource) audioSource->unPause();
    state = 3;
}

// Tests state rather than the clip, so a menu theme that is fading or paused starts over.
void GameMusicManager::ContinueMenuTheme() {
    if (state == 1) return;
    Stop();
    Play(0);
    state = 1;
}

void GameMusicManager::Mute() {
    if (audioSource) audioSource->setVolume(0);
    isMuted = true;
}

void GameMusicManager::Unmute() {
    if (audioSource) audioSource->setVolume(defaultVol);
    isMuted = false;
}

GEMHOP_COMPONENT(GameMusicManager, platform::Component) {
    t.field("MainMenuTheme", &GameMusicManager::MainMenuTheme);
    t.field("MainTheme", &GameMusicManager::MainTheme);
    t.field("UnderWorldTheme", &GameMusicManager::UnderWorldTheme);
    t.field("CastleTheme", &GameMusicManager::CastleTheme);
    t.field("UnderWaterTheme", &GameMusicManager::UnderWaterTheme);
    t.field("DesertTheme", &GameMusicManager::DesertTheme);
    t.field("state", &GameMusicManager::state);
    t.field("isMuted", &GameMusicManager::isMuted);
    t.field("defaultVol", &GameMusicManager::defaultVol);
    t.operation("Play", &GameMusicManager::Play);
    t.operation("Stop", &GameMusicManager::Stop);
    t.operation("Pause", &GameMusicManager::Pause);
    t.operation("Resume", &GameMusicManager::Resume);
    t.operation("Mute", &GameMusicManager::Mute);
    t.operation("Unmute", &GameMusicManager::Unmute);
}

}  // namespace gemhop
