#pragma once
// Plays short sound effects by name, each at its own loudness, overlapping on one source.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

#include <string_view>

namespace gemhop {

class GameSoundManager : public platform::Component {
public:
    static GameSoundManager* instance;

    using Clip = platform::AssetRef<platform::AudioClip>;
    float volume = 1;
    bool isMuted = false;
    Clip collectableAppears, coinEarned, floatingCoinCollected, playerJumps, playerShoots, bulletExplodes, TransitUp,
        TransitDown, enemyKilled, enemyFlattened, brickBumped, brickSmashed, flagPulled, playerDies, starAppears,
        clockTicking, fireball, cannon, springDown, springUp, buttonClicked;
    platform::AudioSource* audioSource = nullptr;

    void awake() override;
    void onDestroy() override;

    // An empty or unknown name (names match exactly) plays nothing.
    void Play(const std::string& clipName);
    void Stop();
    void Pause();
    void UnPause();
    void Mute();
    void Unmute();

    struct Effect {
        const char* name;
        Clip GameSoundManager::*clip;
        float factor;
    };
    // The effects with their loudness factors.
    static const Effect* findEffect(std::string_view name);
};

}  // namespace gemhop
