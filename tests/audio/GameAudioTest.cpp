// The music player's themes, mute, pause and fade; the effects player's names and loudness.
#include "audio/GameMusicManager.h"
#include "audio/GameSoundManager.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Engine.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace gemhop;
using namespace gemhop::platform;
using gemhop::testing::Harness;

namespace {

// Builds a scene holding one music player and one effects player and drives them directly, without
// starting the program. The music tests choose a theme or a state, advance game time with h.step,
// where 60 steps make a second, and read the state and the source's volume back. The loudness
// checks play a name into a mixer of their own and measure the peak, so a name that plays nothing
// gives 0. Both pointers are raw and belong to objects made in the scene, so they are usable only
// while those objects live.
struct Players {
    Harness h;
    GameMusicManager* music = nullptr;
    GameSoundManager* sound = nullptr;
    Players() {
        h.buildScene("0A", [&](Scene& s) {
            music = s.instantiate("GameMusicManager", {})->getComponent<GameMusicManager>();
            sound = s.instantiate("GameSoundManager", {})->getComponent<GameSoundManager>();
        });
    }
};

TEST(GameMusic, ThemesSetClipVolumeAndState) {
    Players p;
    ASSERT_NE(p.music, nullptr);
    EXPECT_EQ(GameMusicManager::instance, p.music);
    EXPECT_EQ(p.music->state, 0);
    EXPECT_TRUE(p.music->audioSource->loop());

    p.music->Play(4);
    EXPECT_EQ(p.music->audioSource->clip(), p.music->UnderWaterTheme.get());
    EXPECT_FLOAT_EQ(p.music->audioSource->volume(), 0.84f);
    EXPECT_EQ(p.music->state, 3);
    EXPECT_TRUE(p.music->audioSource->isPlaying());

    // Half a second in, so a time near 0 below can only mean that the theme restarted.
    p.h.step(30);
    p.music->Play(9);  // not a theme: the current one restarts at its volume
    EXPECT_EQ(p.music->audioSource->clip(), p.music->UnderWaterTheme.get());
    EXPECT_FLOAT_EQ(p.music->audioSource->volume(), 0.84f);
    EXPECT_LT(p.music->audioSource->time(), 0.01f);

    p.music->Play(0);
    EXPECT_EQ(p.music->state, 1);
    EXPECT_EQ(p.music->audioSource->clip(), p.music->MainMenuTheme.get());
    p.music->Pause();
    EXPECT_EQ(p.music->state, 4);
    EXPECT_FALSE(p.music->audioSource->isPlaying());
    p.music->Resume();
    // Resume sets 3 although the menu theme had 1 before the pause; it does not bring the earlier
    // state back.
    EXPECT_EQ(p.music->state, 3);
    p.music->Stop();
    EXPECT_EQ(p.music->state, 0);
    EXPECT_FALSE(p.music->audioSource->isPlaying());
}

TEST(GameMusic, MutedPlayStartsSilentlyUntilUnmute) {
    Players p;
    p.music->Mute();
    p.music->Play(1);
    // Muting acts on the volume and leaves the clip running at 0, so Unmute has only to raise the
    // volume and nothing has to be started.
    EXPECT_EQ(p.music->audioSource->volume(), 0);
    EXPECT_TRUE(p.music->audioSource->isPlaying());
    p.music->Unmute();
    EXPECT_EQ(p.music->audioSource->volume(), 1);
}

TEST(GameMusic, FadeLowersByOneAndAHalfPerSecondOfGameTimeAndLeavesTheSourcePlaying) {
    Players p;
    p.music->Play(1);
    // Setting the state to 2 is what starts the fade; the steps that follow carry it out.
    p.music->state = 2;
    p.h.step(20);  // a third of a second
    // 20 steps of 1/60 s at 1.5 per second take off 0.5, from 1 down to 0.5.
    EXPECT_NEAR(p.music->audioSource->volume(), 0.5f, 1e-4);
    // 41 steps in all would take off 1.025. 40 would reach 0 exactly, and the extra one leaves
    // room for rounding; the volume stops at 0 and does not go negative.
    p.h.step(21);
    EXPECT_EQ(p.music->audioSource->volume(), 0);
    EXPECT_EQ(p.music->state, 0);
    EXPECT_TRUE(p.music->audioSource->isPlaying());

    // a resume after the fade un-pauses nothing audible; the next Play restores the volume
    p.music->Resume();
    EXPECT_EQ(p.music->state, 3);
    EXPECT_EQ(p.music->audioSource->volume(), 0);
    p.music->Play(5);
    EXPECT_FLOAT_EQ(p.music->audioSource->volume(), 0.84f);

    // the 0.84 theme fades in about 0.56 s; an unmute during the fade goes back to 0.84 and fades on
    p.music->state = 2;
    p.h.step(10);
    p.music->Unmute();
    EXPECT_FLOAT_EQ(p.music->audioSource->volume(), 0.84f);
    // At 0.025 a step, 0.84 takes 33.6 steps, so 34 from the restored volume reach 0.
    p.h.step(34);
    EXPECT_EQ(p.music->state, 0);
}

TEST(GameMusic, ASecondCopyDestroysItself) {
    Players p;
    // A Ref can still be asked after its object is destroyed, where a raw pointer would dangle.
    Ref<Object> second(p.h.scene().instantiate("GameMusicManager", {}));
    p.h.buildScene("0B", [](Scene&) {});
    EXPECT_FALSE(second);
    EXPECT_EQ(GameMusicManager::instance, p.music);
    EXPECT_NE(p.music->audioSource, nullptr);
}

// The loudness of one effect, as the mixer hears it.
float loudness(Players& p, const std::string& name) {
    Mixer mixer;
    // The mixer is local to this function, so the source has to be detached from it before the
    // return.
    p.sound->audioSource->useMixer(&mixer);
    p.sound->Play(name);
    // Two floats, one for each stereo channel, for each of the 512 frames.
    std::vector<float> out(2 * 512);
    mixer.mix(out.data(), 512);
    mixer.mix(out.data(), 512);  // past any start-up ramp
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    p.sound->audioSource->stop();
    p.sound->audioSource->useMixer(nullptr);
    return peak;
}

TEST(GameSound, EffectsPlayAtVolumeTimesTheirFactorAndNamesMatchExactly) {
    Players p;
    // the same sound under two names, so only the factors differ
    AudioClip tone("tone", AudioClip::Samples(44100, 0.5f));
    p.sound->playerJumps.asset = &tone;
    p.sound->buttonClicked.asset = &tone;
    p.sound->volume = 0.8f;
    float jump = loudness(p, "playerJumps");
    float click = loudness(p, "buttonClicked");
    ASSERT_GT(jump, 0);
    // The player's volume is in both readings and cancels out, which leaves the ratio of the two
    // factors.
    EXPECT_NEAR(click / jump, 0.3f, 0.02f);
    EXPECT_EQ(loudness(p, "PlayerJumps"), 0);
    EXPECT_EQ(loudness(p, ""), 0);

    p.sound->Mute();
    EXPECT_EQ(loudness(p, "playerJumps"), 0);
    // Changed while muted, so that there is an earlier value Unmute could bring back if it
    // remembered one.
    p.sound->audioSource->setVolume(0.5f);
    p.sound->Unmute();
    EXPECT_EQ(p.sound->audioSource->volume(), 1);  // back to 1, not to an earlier value
    EXPECT_NEAR(loudness(p, "playerJumps"), jump, 1e-4);
}

TEST(GameSound, EveryEffectHasItsSound) {
    Players p;
    for (const char* name : {"collectableAppears", "coinEarned", "floatingCoinCollected", "playerJumps", "playerShoots",
                             "bulletExplodes", "TransitUp", "TransitDown", "enemyKilled", "enemyFlattened",
                             "brickBumped", "brickSmashed", "flagPulled", "playerDies", "starAppears", "clockTicking",
                             "fireball", "cannon", "springDown", "springUp", "buttonClicked"}) {
        // The entry's clip is a pointer to a member, so it is applied to p.sound to reach that
        // player's own asset; a null entry has to stop the test before that.
        const auto* effect = GameSoundManager::findEffect(name);
        ASSERT_NE(effect, nullptr) << name;
        EXPECT_NE((p.sound->*(effect->clip)).get(), nullptr) << name;
    }
}

}  // namespace
