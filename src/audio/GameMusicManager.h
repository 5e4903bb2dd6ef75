#pragma once
// Plays one looping background theme at a time, with pause, mute and a fade-out.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace gemhop {

class GameMusicManager : public platform::Component {
public:
    static GameMusicManager* instance;

    // 0 silent or stopped, 1 menu theme playing, 2 fading out, 3 level theme playing, 4 paused.
    int state = 0;
    bool isMuted = false;
    float defaultVol = 1;
    platform::AssetRef<platform::AudioClip> MainMenuTheme, MainTheme, UnderWorldTheme, CastleTheme, UnderWaterTheme,
        DesertTheme;
    platform::AudioSource* audioSource = nullptr;

    void awake() override;
    void update() override;
    void onDestroy() override;

    // Clip numbers 0..5: menu, main, underworld, castle, underwater, desert. Any other
    // number restarts the current theme.
    void Play(int clip);
    void Stop();
    void Pause();
    void Resume();
    void Mute();
    void Unmute();
    // The menu theme from its start unless it is playing already (state 1): the menu and the
    // level map both ask for it, so moving between them keeps it going.
    void ContinueMenuTheme();

    static constexpr float kFadeRate = 1.5f;  // volume per second of game time
};

}  // namespace gemhop
