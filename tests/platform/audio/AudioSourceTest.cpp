// Sound sources in a headless engine: no device, yet voices advance with the
// frames, so playing, ending, looping, pausing and time behave as when heard.
// Loudness is checked by mixing the engine's mixer directly.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/services/Log.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace gemhop::platform;
using gemhop::testing::Harness;
using gemhop::testing::HarnessOptions;

namespace {

constexpr float kFrame = Time::kFrameSeconds;

HarnessOptions fixtures() {
    HarnessOptions o;
    o.dataPath = std::string(GEMHOP_TEST_DIR) + "/platform/audio/fixtures";
    return o;
}

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() : h(fixtures()) {
        // Clips of one steady value make every loudness readable from one sample.
        tone = add("tone", 1.0f, 0.8f, 1.0f);   // one second
        blip = add("blip", 0.1f, 0.5f, 0.5f);   // a tenth of a second
        h.buildScene("t", [this](Scene& s) {
            source = s.createObject("speaker")->addComponent<AudioSource>();
        });
    }
    AudioClip* add(const char* name, float seconds, float value, float volume) {
        auto frames = static_cast<std::size_t>(seconds * AudioClip::kSampleRate);
        return h.engine().assets().add(name, std::make_unique<AudioClip>(name, std::vector<float>(frames, value), volume));
    }
    Mixer& mixer() { return h.engine().system<AudioSystem>()->mixer(); }
    // The level the mixer puts out now (left channel of one frame).
    float level() {
        float out[2 * 256];
        mixer().mix(out, 256);
        return out[2 * 255];
    }

    Harness h;
    AudioClip* tone = nullptr;
    AudioClip* blip = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, HeadlessEngineHasASilentAudioSystem) {
    auto* system = h.engine().system<AudioSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_FALSE(system->hasDevice());
    EXPECT_EQ(h.engine().snapshot()["audio"]["device"], false);
}

TEST_F(AudioSourceTest, PlayRunsTheClipToItsEndInFrameTime) {
    source->setClip(tone);
    source->play();
    EXPECT_TRUE(source->isPlaying());
    h.step(30);
    EXPECT_NEAR(source->time(), 30 * kFrame, 1e-4f);
    h.step(29);
    EXPECT_TRUE(source->isPlaying());
    h.step(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, LoopingClipGoesRoundAndStopEndsIt) {
    source->setClip(tone);
    source->setLoop(true);
    source->play();
    h.step(90);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
    // Turning loop off while it plays lets it end at the clip's end.
    source->setLoop(false);
    h.step(29);
    EXPECT_TRUE(source->isPlaying());
    h.step(1);
    EXPECT_FALSE(source->isPlaying());
    source->setLoop(true);
    source->play();
    h.step(10);
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    h.step(10);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseKeepsThePositionAndUnPauseGoesOn) {
    source->setClip(tone);
    source->play();
    h.step(12);
    source->pause();
    EXPECT_FALSE(source->isPlaying());
    h.step(100);
    EXPECT_NEAR(source->time(), 12 * kFrame, 1e-4f);
    EXPECT_EQ(level(), 0.0f);
    source->unPause();
    EXPECT_TRUE(source->isPlaying());
    h.step(6);
    EXPECT_NEAR(source->time(), 18 * kFrame, 1e-4f);  // the mix while paused moved nothing
    // Play restarts from the beginning, paused or not.
    source->pause();
    source->play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, LoudnessIsClipVolumeTimesScaleTimesSourceVolume) {
    // tone: samples 0.8 at clip volume 1; blip: samples 0.5 at clip volume 0.5.
    struct Case { float sourceVolume; bool mute; float scale; float expected; };
    const Case cases[] = {
        {1.0f, false, 1.0f, 0.8f + 0.25f * 1.0f},
        {0.5f, false, 1.0f, 0.5f * (0.8f + 0.25f)},
        {0.5f, false, 0.4f, 0.5f * (0.8f + 0.25f * 0.4f)},
        {1.0f, true, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        source->stop();
        source->setVolume(c.sourceVolume);
        source->setMute(c.mute);
        source->setClip(tone);
        source->play();
        source->playOneShot(blip, c.scale);
        EXPECT_NEAR(level(), Mixer::softClip(c.expected), 1e-5f) << c.sourceVolume << " " << c.scale;
    }
    // Volume changes reach what is already playing; the master volume scales it all.
    source->stop();
    source->setMute(false);
    source->setVolume(1.0f);
    source->play();
    level();
    source->setVolume(0.25f);
    level();
    EXPECT_NEAR(level(), 0.2f, 1e-5f);
    mixer().setMasterVolume(0.5f);
    level();
    EXPECT_NEAR(level(), 0.1f, 1e-5f);
    mixer().setMasterMute(true);
    level();
    EXPECT_EQ(level(), 0.0f);
    EXPECT_TRUE(source->isPlaying());
    // Volume is kept within 0..1.
    source->setVolume(3.0f);
    EXPECT_EQ(source->volume(), 1.0f);
    source->setVolume(-1.0f);
    EXPECT_EQ(source->volume(), 0.0f);
}

TEST_F(AudioSourceTest, MutedSourceGoesOnPlayingSilently) {
    source->setClip(tone);
    source->setMute(true);
    source->play();
    h.step(30);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
    EXPECT_EQ(level(), 0.0f);
    source->setMute(false);
    level();
    EXPECT_NEAR(level(), 0.8f, 1e-5f);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndOutliveAChangeOfClip) {
    source->setClip(tone);
    source->play();
    h.step(3);
    // A one-shot leaves the clip and its time alone, and several overlap.
    source->playOneShot(blip, 1.0f);
    source->playOneShot(blip, 1.0f);
    EXPECT_NEAR(source->time(), 3 * kFrame, 1e-4f);
    EXPECT_EQ(source->clip(), tone);
    EXPECT_NEAR(level(), Mixer::softClip(0.8f + 0.5f), 1e-5f);
    // Changing the clip stops the clip, not the one-shots.
    source->setClip(blip);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(level(), 0.5f, 1e-5f);
    EXPECT_EQ(source->time(), 0.0f);
    h.step(6);  // the blips are a tenth of a second long
    EXPECT_FALSE(source->isPlaying());
    // Pause and stop reach one-shots too.
    source->playOneShot(tone, 1.0f);
    source->pause();
    EXPECT_FALSE(source->isPlaying());
    h.step(100);
    source->unPause();
    EXPECT_TRUE(source->isPlaying());
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    // A one-shot started while paused plays at once.
    source->setClip(tone);
    source->play();
    source->pause();
    source->playOneShot(blip, 1.0f);
    EXPECT_TRUE(source->isPlaying());
    source->playOneShot(nullptr, 1.0f);  // nothing to play: nothing happens
}

TEST_F(AudioSourceTest, DisablingStopsAndEnablingPlaysOnAwake) {
    source->setClip(tone);
    source->setPlayOnAwake(false);
    source->play();
    source->setEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->setEnabled(true);
    EXPECT_FALSE(source->isPlaying());
    source->setPlayOnAwake(true);
    source->object().setActive(false);
    source->object().setActive(true);
    EXPECT_TRUE(source->isPlaying());
    // Destroying the object ends its voices.
    h.scene().destroy(&source->object());
    h.step();
    EXPECT_EQ(mixer().activeVoices(), 0);
}

TEST_F(AudioSourceTest, SetTimeMovesThePlayingClip) {
    source->setClip(tone);
    source->play();
    source->setTime(0.75f);
    EXPECT_NEAR(source->time(), 0.75f, 1e-4f);
    h.step(14);
    EXPECT_TRUE(source->isPlaying());
    h.step(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSourceData, SourcesComeFromSceneDataWithTheirClips) {
    Harness h(fixtures());
    ASSERT_TRUE(h.loadScene("jukebox"));
    auto* music = h.get<AudioSource>("Music");
    auto* quiet = h.get<AudioSource>("Quiet");
    auto* empty = h.get<AudioSource>("Empty");
    ASSERT_TRUE(music && quiet && empty);
    ASSERT_NE(music->clip(), nullptr);
    EXPECT_EQ(music->clip()->name(), "beep");
    EXPECT_EQ(music->clip(), quiet->clip());  // one clip, found once, shared
    EXPECT_EQ(music->clip(), h.engine().assets().find<AudioClip>("beep"));
    EXPECT_FLOAT_EQ(music->clip()->volume(), 0.5f);
    EXPECT_TRUE(music->loop());
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);
    EXPECT_TRUE(music->isPlaying());  // played on awake
    EXPECT_FALSE(quiet->isPlaying());
    EXPECT_TRUE(quiet->mute());
    EXPECT_EQ(empty->clip(), nullptr);
    empty->play();  // no clip: nothing
    EXPECT_FALSE(empty->isPlaying());
    h.step(60);  // a 0.25 s clip, looping
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(music->time(), std::fmod(1.0f, 0.25f), 2e-3f);
    // Operations by name, as animation events and controls call them.
    EXPECT_TRUE(quiet->callOperation("Play"));
    EXPECT_TRUE(quiet->isPlaying());
    EXPECT_TRUE(quiet->callOperation("Pause"));
    EXPECT_FALSE(quiet->isPlaying());
    EXPECT_TRUE(quiet->callOperation("UnPause"));
    EXPECT_TRUE(quiet->callOperation("Stop"));
    EXPECT_FALSE(quiet->isPlaying());
}

TEST(AudioSourceData, AClipThatCannotBeMadeFailsTheSceneNamingTheField) {
    for (const char* scene : {"bad_clip", "missing_clip"}) {
        Harness h(fixtures());
        std::vector<std::string> errors;
        int id = Log::addListener([&](LogType type, std::string_view m) {
            if (type == LogType::Error) errors.emplace_back(m);
        });
        EXPECT_FALSE(h.loadScene(scene)) << scene;
        Log::removeListener(id);
        bool namesField = false, namesCause = false;
        for (auto& e : errors) {
            namesField = namesField || e.find("field 'AudioSource.clip'") != std::string::npos;
            namesCause = namesCause || e.find(std::string(scene) == "bad_clip" ? "sustian: unknown key" : "nowhere") !=
                                           std::string::npos;
        }
        EXPECT_TRUE(namesField) << scene << ": " << ::testing::PrintToString(errors);
        EXPECT_TRUE(namesCause) << scene;
    }
}

}  // namespace
