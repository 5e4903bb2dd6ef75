#pragma once
// Leaves the sound player one effect: afterwards, something sounding means that effect
// was played. The other effects' clips are taken away for the rest of the test.
#include "audio/GameSoundManager.h"
#include "platform/audio/AudioSource.h"

#include <array>
#include <string>

namespace gemhop::testing {

class SoundSpy {
public:
    SoundSpy(GameSoundManager* sound, const std::string& only) : sound_(sound) {
        static constexpr std::array<const char*, 21> kNames = {
            "collectableAppears", "coinEarned", "floatingCoinCollected", "playerJumps", "playerShoots",
            "bulletExplodes", "TransitUp", "TransitDown", "enemyKilled", "enemyFlattened", "brickBumped",
            "brickSmashed", "flagPulled", "playerDies", "starAppears", "clockTicking", "fireball", "cannon",
            "springDown", "springUp", "buttonClicked"};
        for (const char* name : kNames)
            if (only != name)
                if (const auto* e = GameSoundManager::findEffect(name)) sound->*(e->clip) = {};
    }
    void reset() {
        if (sound_ && sound_->audioSource) sound_->audioSource->stop();
    }
    bool heard() const { return sound_ && sound_->audioSource && sound_->audioSource->isPlaying(); }

private:
    GameSoundManager* sound_;
};

}  // namespace gemhop::testing
