// The mixer: loudness arithmetic, clipping protection, looping, ends, pause and
// positions, voice stealing, and the hand-over between the main and audio threads.
#include "platform/audio/Mixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

using namespace gemhop::platform;

namespace {

std::shared_ptr<const Mixer::Samples> constant(float value, std::size_t frames) {
    return std::make_shared<const Mixer::Samples>(std::vector<float>(frames, value));
}

std::shared_ptr<const Mixer::Samples> ramp(std::size_t frames) {
    std::vector<float> s(frames);
    for (std::size_t i = 0; i < frames; ++i) s[i] = static_cast<float>(i) / static_cast<float>(frames);
    return std::make_shared<const Mixer::Samples>(s);
}

// Samples are held in 16 bits: a full-scale value is off by at most half a step.
constexpr float kStep = 1.0f / 32767.0f;

std::vector<float> mixFrames(Mixer& m, std::size_t frames) {
    std::vector<float> out(frames * 2, -99.0f);
    m.mix(out.data(), frames);
    return out;
}

Mixer::Start with(float gain, float sourceGain = 1, bool loop = false) {
    Mixer::Start s;
    s.gain = gain;
    s.sourceGain = sourceGain;
    s.loop = loop;
    return s;
}

TEST(Mixer, VoiceLoudnessIsClipGainTimesSourceGainTimesMaster) {
    struct Case {
        float gain, sourceGain, master;
        bool masterMute;
        float expected;
    };
    const Case cases[] = {
        {1.0f, 1.0f, 1.0f, false, 0.5f},
        {0.5f, 1.0f, 1.0f, false, 0.25f},
        {0.5f, 0.4f, 1.0f, false, 0.1f},
        {0.5f, 0.4f, 0.5f, false, 0.05f},
        {1.0f, 0.0f, 1.0f, false, 0.0f},  // a muted source
        {1.0f, 1.0f, 1.0f, true, 0.0f},   // the master mute
    };
    for (const Case& c : cases) {
        Mixer m;
        m.setMasterVolume(c.master);
        m.setMasterMute(c.masterMute);
        m.play(constant(0.5f, 4096), with(c.gain, c.sourceGain));
        auto out = mixFrames(m, 256);
        for (std::size_t i = 0; i < out.size(); ++i) ASSERT_FLOAT_EQ(out[i], c.expected) << "sample " << i;
    }
}

TEST(Mixer, SilentVoicesStillAdvance) {
    Mixer m;
    auto muted = m.play(constant(0.5f, 1000), with(1, 0));
    m.setMasterMute(true);
    auto heard = m.play(constant(0.5f, 1000), with(1, 1));
    mixFrames(m, 600);
    EXPECT_EQ(m.position(muted), 600u);
    EXPECT_EQ(m.position(heard), 600u);
    mixFrames(m, 600);
    EXPECT_FALSE(m.playing(muted));
    EXPECT_FALSE(m.playing(heard));
}

TEST(Mixer, VoicesSumAndTheSumNeverClips) {
    Mixer m;
    // Two quiet voices add exactly.
    m.play(constant(0.2f, 4096), with(1));
    m.play(constant(0.3f, 4096), with(1));
    auto quiet = mixFrames(m, 64);
    EXPECT_FLOAT_EQ(quiet[0], 0.5f);
    EXPECT_FLOAT_EQ(quiet[1], 0.5f);

    // Eight full-scale voices: bent to full scale, never past it.
    Mixer loud;
    for (int i = 0; i < 8; ++i) loud.play(constant(1.0f, 4096), with(1));
    auto out = mixFrames(loud, 64);
    for (float s : out) {
        EXPECT_LE(s, 1.0f);
        EXPECT_GT(s, 0.99f);
    }
    Mixer negative;
    for (int i = 0; i < 3; ++i) negative.play(constant(-0.5f, 4096), with(1));
    auto neg = mixFrames(negative, 64);
    EXPECT_LT(neg[0], -Mixer::kSoftClipKnee);
    EXPECT_GT(neg[0], -1.0f);
    EXPECT_LT(Mixer::softClip(0.9f), Mixer::softClip(1.2f));
    EXPECT_FLOAT_EQ(Mixer::softClip(0.7f), 0.7f);
}

TEST(Mixer, ClipEndsAfterItsLastFrameUnlessItLoops) {
    Mixer m;
    auto once = m.play(ramp(1000), with(0.25f));
    auto looped = m.play(ramp(1000), with(0.25f, 1, true));
    mixFrames(m, 700);
    EXPECT_TRUE(m.playing(once));
    EXPECT_EQ(m.position(looped), 700u);
    auto out = mixFrames(m, 700);
    EXPECT_FALSE(m.playing(once));
    EXPECT_EQ(m.position(once), 0u);
    EXPECT_TRUE(m.playing(looped));
    EXPECT_EQ(m.position(looped), 400u);
    // Past the one-shot's end only the looping ramp sounds, starting again from 0.
    EXPECT_NEAR(out[2 * 299], 2 * 0.25f * 0.999f, kStep);  // frame 999 of both
    EXPECT_NEAR(out[2 * 300], 0.0f, kStep);                // the loop's frame 0, the one-shot gone
    EXPECT_NEAR(out[2 * 399], 0.25f * 0.099f, kStep);
    // A voice that ends exactly at a buffer's end is over, not stuck at its last frame.
    auto exact = m.play(ramp(512), with(1));
    mixFrames(m, 512);
    EXPECT_FALSE(m.playing(exact));
}

TEST(Mixer, AdvanceMovesVoicesExactlyAsMixing) {
    Mixer heard, silent;
    Mixer::VoiceId once[2], looped[2];
    Mixer* mixers[2] = {&heard, &silent};
    for (int k = 0; k < 2; ++k) {
        once[k] = mixers[k]->play(ramp(5000), with(1));
        looped[k] = mixers[k]->play(ramp(3000), with(1, 1, true));
    }
    for (int i = 0; i < 7; ++i) {
        mixFrames(heard, 735);
        silent.advance(735);
    }
    EXPECT_EQ(heard.position(looped[0]), (7u * 735u) % 3000u);
    EXPECT_EQ(silent.position(looped[1]), (7u * 735u) % 3000u);
    EXPECT_FALSE(heard.playing(once[0]));
    EXPECT_FALSE(silent.playing(once[1]));
}

TEST(Mixer, PausedVoiceHoldsItsPlaceAndIsSilent) {
    Mixer m;
    auto v = m.play(constant(0.5f, 10000), with(1));
    mixFrames(m, 300);
    m.setPaused(v, true);
    auto out = mixFrames(m, 500);
    EXPECT_EQ(m.position(v), 300u);
    EXPECT_TRUE(m.playing(v));
    EXPECT_TRUE(m.paused(v));
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    m.advance(500);
    EXPECT_EQ(m.position(v), 300u);
    m.setPaused(v, false);
    mixFrames(m, 100);
    EXPECT_EQ(m.position(v), 400u);
}

TEST(Mixer, StoppedAndEndedHandlesStaySafe) {
    Mixer m;
    auto v = m.play(constant(0.5f, 100), with(1));
    m.stop(v);
    EXPECT_FALSE(m.playing(v));
    // The slot is reused; the old handle must not reach the new voice.
    auto w = m.play(constant(0.5f, 100), with(1));
    EXPECT_NE(v, w);
    m.setPaused(v, true);
    m.setSourceGain(v, 0);
    m.stop(v);
    EXPECT_TRUE(m.playing(w));
    EXPECT_FALSE(m.paused(w));
    EXPECT_FLOAT_EQ(mixFrames(m, 10)[0], 0.5f);
    EXPECT_FALSE(m.playing(Mixer::VoiceId{}));
    EXPECT_EQ(m.play(nullptr, with(1)), Mixer::VoiceId{});
}

TEST(Mixer, GainChangesGlideInsteadOfJumping) {
    Mixer m;
    auto v = m.play(constant(0.5f, 10000), with(1));
    mixFrames(m, 64);
    m.setSourceGain(v, 0);
    auto out = mixFrames(m, 512);
    // No step bigger than a small fraction of the level within the glide, silent after it.
    for (std::size_t i = 2; i < out.size(); i += 2) EXPECT_LT(std::fabs(out[i] - out[i - 2]), 0.01f);
    EXPECT_FLOAT_EQ(out[2 * 300], 0.0f);
    EXPECT_EQ(m.position(v), 576u);
}

TEST(Mixer, SetPositionMovesAndClamps) {
    Mixer m;
    auto v = m.play(ramp(1000), with(1));
    m.setPosition(v, 250);
    EXPECT_EQ(m.position(v), 250u);
    EXPECT_NEAR(mixFrames(m, 1)[0], 0.25f, kStep);
    m.setPosition(v, 5000);
    EXPECT_EQ(m.position(v), 999u);
}

TEST(Mixer, FullMixerGivesUpTheOldestOneShotFirst) {
    Mixer m;
    auto music = m.play(constant(0.0f, 100000), with(1, 1, true));
    std::vector<Mixer::VoiceId> shots;
    for (int i = 1; i < Mixer::kMaxVoices; ++i) shots.push_back(m.play(constant(0.0f, 100000), with(1)));
    EXPECT_EQ(m.activeVoices(), Mixer::kMaxVoices);
    auto extra = m.play(constant(0.0f, 100000), with(1));
    EXPECT_TRUE(m.playing(extra));
    EXPECT_TRUE(m.playing(music));
    EXPECT_FALSE(m.playing(shots.front()));
    EXPECT_TRUE(m.playing(shots.back()));
    EXPECT_EQ(m.activeVoices(), Mixer::kMaxVoices);
}

TEST(Mixer, MainThreadChangesDuringAudioThreadMixing) {
    // The audio thread mixes without pause while the main thread starts, stops,
    // moves and pauses voices and lets go of their buffers. Run under the address
    // sanitizer this catches a buffer freed while the audio thread reads it.
    Mixer m;
    std::atomic<bool> done{false};
    std::atomic<long> passes{0};
    std::thread audio([&] {
        std::vector<float> out(2 * 256);
        while (!done.load()) {
            m.mix(out.data(), 256);
            for (float s : out) ASSERT_LE(std::fabs(s), 1.0f);
            passes.fetch_add(1);
        }
    });
    std::vector<Mixer::VoiceId> ids;
    for (int i = 0; i < 3000; ++i) {
        auto frames = static_cast<std::size_t>(200 + (i * 37) % 3000);
        ids.push_back(m.play(constant(0.3f, frames), with(1, 1, i % 5 == 0)));
        if (ids.size() > 20) {
            auto victim = ids[static_cast<std::size_t>(i * 7) % ids.size()];
            switch (i % 4) {
            case 0: m.stop(victim); break;
            case 1: m.setPaused(victim, true); break;
            case 2: m.setPosition(victim, 10); break;
            default: m.setSourceGain(victim, 0.5f); break;
            }
        }
        if (ids.size() > 60) ids.erase(ids.begin(), ids.begin() + 30);
        m.collect();
        if (i % 100 == 0) std::this_thread::yield();
    }
    while (passes.load() < 50) std::this_thread::yield();
    m.stopAll();
    m.collect();
    done = true;
    audio.join();
    EXPECT_EQ(m.activeVoices(), 0);
}

}  // namespace
