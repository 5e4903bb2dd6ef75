// The effect synthesiser: deterministic output, the shapes it promises (rising
// slides, envelopes ending in silence, noise being noisy, pitch jumps), and the
// errors bad effect data gets.
#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundStats.h"
#include "platform/audio/Synth.h"
#include "platform/core/DataError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace gemhop::platform;
using nlohmann::json;

namespace {

// Checks the effect synthesiser by what can be measured in its output. Most tests pass JSON
// through parseEffect and render, then compare zero-crossing rate, peak or RMS over windows of
// samples; envelopes, note names and error messages are checked directly. Windows are sample
// indexes, seconds times this rate, chosen to avoid decays and pitch changes. The tolerances leave
// room for a crossing gained or lost at a window's edge, while silence and repeatability are
// compared exactly.
constexpr float kSynthRate = AudioClip::kSampleRate;

// Each call parses and renders afresh, so comparing two results compares two independent runs.
std::vector<float> renderJson(const char* text) { return Synth::render(Synth::parseEffect(json::parse(text))); }

// The result is crossings per second, not hertz: a steady tone of 440 Hz reads as 880.
float zcr(const std::vector<float>& s, std::size_t begin, std::size_t end) {
    return SoundStats::measure(s, begin, end).zeroCrossingRate;
}

TEST(Synth, SameDataGivesTheSameSamples) {
    // Combines noise, vibrato and a filter, the parts that keep state from sample to sample. The
    // noise layer names no seed, so the default one must be fixed for the two renders to match.
    const char* effect = R"({ "layers": [
        { "wave": "noise", "pitch": 700, "slide": -20, "envelope": { "sustain": 0.05, "decay": 0.1 } },
        { "wave": "square", "duty": 0.3, "pitch": "C5", "vibrato": { "depth": 1, "speed": 9 }, "lowPass": 3000 } ] })";
    EXPECT_EQ(renderJson(effect), renderJson(effect));
    // A different seed gives different noise.
    auto a = renderJson(R"({ "wave": "noise", "seed": 1 })");
    auto b = renderJson(R"({ "wave": "noise", "seed": 2 })");
    EXPECT_NE(a, b);
}

TEST(Synth, EveryWaveHasItsPitch) {
    // A steady tone crosses zero twice a period.
    for (const char* wave : {"square", "triangle", "saw", "sine"}) {
        auto s = renderJson((std::string(R"({ "wave": ")") + wave +
                             R"(", "pitch": 440, "envelope": { "sustain": 0.5, "decay": 0.01 } })")
                                .c_str());
        // The 0.5 s sustain is 22050 samples, so this window lies wholly at a steady level, before
        // the decay.
        EXPECT_NEAR(zcr(s, 2000, 20000), 880.0f, 20.0f) << wave;
        EXPECT_GT(SoundStats::measure(s).rms, 0.3f) << wave;
    }
}

TEST(Synth, UpwardSlideRaisesThePitch) {
    auto s = renderJson(R"({ "wave": "square", "pitch": 300, "slide": 36,
                             "envelope": { "sustain": 0.5, "decay": 0.01 } })");
    // The ratio of two crossing rates equals the ratio of the pitches, as the factor of two
    // cancels. Each quarter's average stands for the pitch near its middle.
    const std::size_t q = s.size() / 4;
    const float first = zcr(s, 0, q), last = zcr(s, 3 * q, s.size());
    // 36 semitones a second over ~0.38 s between the quarters' middles: about 2.2 times.
    EXPECT_NEAR(last / first, std::exp2(36.0f * 0.38f / 12.0f), 0.3f);
    auto down = renderJson(R"({ "wave": "square", "pitch": 900, "slide": -36, "envelope": { "sustain": 0.5 } })");
    EXPECT_LT(zcr(down, 3 * down.size() / 4, down.size()), zcr(down, 0, down.size() / 4));
}

TEST(Synth, SlideStopsAtItsLimits) {
    // Falling from 400 to 200 Hz is 12 semitones, which takes 0.06 s at 200 a second. The second
    // half must therefore sit at minPitch, giving 400 crossings a second; the last 500 samples are
    // left out to avoid the decay.
    auto s = renderJson(R"({ "wave": "sine", "pitch": 400, "slide": -200, "minPitch": 200,
                             "envelope": { "sustain": 0.6, "decay": 0.01 } })");
    EXPECT_NEAR(zcr(s, s.size() / 2, s.size() - 500), 400.0f, 15.0f);
}

TEST(Synth, PitchJumpsStepTheTone) {
    // The jump adds 12 semitones at 0.2 s, so 440 Hz becomes 880. The windows stop and start 0.01
    // s away from it, to keep each one on a single pitch.
    auto s = renderJson(R"({ "wave": "triangle", "pitch": 440, "jumps": [ { "at": 0.2, "semitones": 12 } ],
                             "envelope": { "sustain": 0.4, "decay": 0.01 } })");
    EXPECT_NEAR(zcr(s, 0, static_cast<std::size_t>(0.19f * kSynthRate)), 880.0f, 30.0f);
    EXPECT_NEAR(zcr(s, static_cast<std::size_t>(0.21f * kSynthRate), static_cast<std::size_t>(0.4f * kSynthRate)), 1760.0f, 30.0f);
}

TEST(Synth, EnvelopeShapesTheLevelAndEndsInSilence) {
    // The attack climbs to 1, then the sustain starts at 1 + punch = 1.5 and falls in a straight
    // line to sustainLevel, passing 1.05 halfway. With curve 1 the decay is straight too: 0.3 at
    // its middle, 0 at 0.7 s. Times outside the envelope give 0.
    Envelope e;
    e.attack = 0.1f;
    e.sustain = 0.2f;
    e.punch = 0.5f;
    e.sustainLevel = 0.6f;
    e.decay = 0.4f;
    e.curve = 1.0f;
    struct Point { float t, level; };
    for (Point p : {Point{-1, 0}, {0, 0}, {0.05f, 0.5f}, {0.1f, 1.5f}, {0.2f, 1.05f}, {0.3f, 0.6f}, {0.5f, 0.3f},
                    {0.7f, 0}, {5, 0}})
        EXPECT_NEAR(e.at(p.t), p.level, 1e-4f) << "t = " << p.t;
    EXPECT_FLOAT_EQ(e.length(), 0.7f);

    // With no attack given the length is just sustain plus decay, 0.4 s. Punch 1 starts the note
    // at twice the normal level, so this render has to be scaled down to fit.
    auto s = renderJson(R"({ "wave": "square", "pitch": 220, "envelope": { "sustain": 0.1, "punch": 1, "decay": 0.3 } })");
    EXPECT_NEAR(static_cast<double>(s.size()), 0.4 * kSynthRate, 1.0);
    EXPECT_LT(SoundStats::measure(s, s.size() - 100).peak, 0.01f);
    EXPECT_GT(SoundStats::measure(s, 0, 4410).peak, 0.9f);
    // Loud layers are scaled down as a whole, never clipped.
    EXPECT_LE(SoundStats::measure(s).peak, 0.98f + 1e-6f);
}

TEST(Synth, NoiseIsNoisyAndItsPitchColoursIt) {
    auto noise = renderJson(R"({ "wave": "noise", "pitch": 2000, "envelope": { "sustain": 0.3 } })");
    auto tone = renderJson(R"({ "wave": "square", "pitch": 2000, "envelope": { "sustain": 0.3 } })");
    // Noise has no period: neighbouring stretches differ, and it crosses zero irregularly
    // and far more often than a tone of the same pitch.
    EXPECT_GT(zcr(noise, 0, 8000), 3 * zcr(tone, 0, 8000));
    // Compares the noise with itself one period of 2000 Hz later, about 22 samples. A tone would
    // give a ratio near 1, noise one near 0. The furthest index read is about 9021, well inside
    // the 0.3 s sustain of 13230 samples.
    double correlation = 0, energy = 0;
    const std::size_t period = static_cast<std::size_t>(kSynthRate / 2000);
    for (std::size_t i = 1000; i < 9000; ++i) {
        correlation += noise[i] * noise[i + period];
        energy += noise[i] * noise[i];
    }
    EXPECT_LT(std::fabs(correlation / energy), 0.2);
    // For noise the pitch sets how fast the random values change, so a twentieth of the pitch must
    // give a much lower crossing rate.
    auto low = renderJson(R"({ "wave": "noise", "pitch": 100, "envelope": { "sustain": 0.3 } })");
    EXPECT_LT(zcr(low, 0, 8000), zcr(noise, 0, 8000) / 4);
}

TEST(Synth, FiltersPassTheirSideOfTheCutoff) {
    struct Case { float pitch; const char* filter; bool passes; };
    const Case cases[] = {
        {200, R"("lowPass": 1000)", true},   {6000, R"("lowPass": 1000)", false},
        {200, R"("highPass": 1000)", false}, {6000, R"("highPass": 1000)", true},
        // A sweep moves the cutoff: from 1000 Hz up eight octaves a second lets 6 kHz through later on.
        {6000, R"("lowPass": { "cutoff": 1000, "sweep": 8 })", true},
    };
    for (const Case& c : cases) {
        // The filter text is a whole JSON member, key included. The long sustain with zero decay
        // keeps the source at full level through the measured window, so a low RMS can only come
        // from the filter.
        std::string effect = R"({ "wave": "sine", "pitch": )" + std::to_string(c.pitch) + ", " + c.filter +
                             R"(, "envelope": { "sustain": 0.6, "decay": 0 } })";
        auto s = renderJson(effect.c_str());
        // Measured where a swept cutoff has passed 6 kHz (after about half a second).
        float rms = SoundStats::measure(s, 23000, 26000).rms;
        if (c.passes) EXPECT_GT(rms, 0.6f) << effect;  // a full sine's RMS is 0.707
        else EXPECT_LT(rms, 0.05f) << effect;
    }
}

TEST(Synth, LayersStartAtTheirDelayAndRepeat) {
    Effect e = Synth::parseEffect(json::parse(R"({ "layers": [
        { "wave": "sine", "pitch": 1000, "delay": 0.1, "envelope": { "sustain": 0.02, "decay": 0 },
          "repeat": { "count": 3, "interval": 0.1 } } ] })"));
    // Delay, then two intervals between the three starts, then one sound: 0.32 s. The last repeat
    // adds no interval after it.
    EXPECT_NEAR(e.length(), 0.1f + 0.2f + 0.02f, 1e-6f);
    auto s = Synth::render(e);
    auto at = [&](float t0, float t1) { return SoundStats::measure(s, std::size_t(t0 * kSynthRate), std::size_t(t1 * kSynthRate)).peak; };
    // Exactly zero, not merely quiet: nothing may be written before the delay or, with zero decay,
    // between the repeats.
    EXPECT_EQ(at(0, 0.099f), 0.0f);
    EXPECT_GT(at(0.1f, 0.12f), 0.5f);
    EXPECT_EQ(at(0.121f, 0.199f), 0.0f);
    EXPECT_GT(at(0.2f, 0.22f), 0.5f);
    EXPECT_GT(at(0.3f, 0.32f), 0.5f);
}

TEST(Synth, NoteNames) {
    EXPECT_FLOAT_EQ(Synth::noteFrequency("A4"), 440.0f);
    EXPECT_NEAR(Synth::noteFrequency("C4"), 261.63f, 0.01f);
    EXPECT_NEAR(Synth::noteFrequency("C#5"), 554.37f, 0.01f);
    EXPECT_NEAR(Synth::noteFrequency("Eb3"), 155.56f, 0.01f);
    // The sharp is added after the octave is settled: B3 is 59, so B#3 is 60, the same as C4, and
    // does not move to another octave.
    EXPECT_EQ(Synth::noteNumber("B#3"), Synth::noteNumber("C4"));
    // Letters must be capitals, an octave digit is required and nothing may follow it. A9 is well
    // formed but would be number 129. noteNumber answers -1 for bad names, while noteFrequency
    // throws.
    for (const char* bad : {"", "H4", "A", "a4", "A9", "A#", "C44", "Cx4"}) EXPECT_EQ(Synth::noteNumber(bad), -1) << bad;
    EXPECT_THROW(Synth::noteFrequency("Q1"), FieldError);
}

TEST(Synth, BadEffectDataNamesTheKey) {
    struct Case {
        const char* data;
        const char* mentions;
    };
    // Keys inside a layer are reported with its index, and keys of an effect without layers by
    // their bare name. Unknown keys are errors, so a misspelling cannot quietly leave a default in
    // force. Values that are valid one by one can still be refused together, such as an envelope
    // of zero length or minPitch above maxPitch.
    const Case cases[] = {
        {R"({ "wave": "sqaure" })", "wave"},
        {R"({ "wave": "square", "pich": 300 })", "pich: unknown key"},
        {R"({ "pitch": "K9" })", "pitch"},
        {R"({ "pitch": -5 })", "pitch"},
        {R"({ "duty": "half" })", "duty: expected a number"},
        {R"({ "envelope": { "attack": 0, "sustain": 0, "decay": 0 } })", "envelope"},
        {R"({ "envelope": { "decay": -1 } })", "envelope.decay"},
        {R"({ "layers": [ { "wave": "sine" }, { "slide": true } ] })", "layers[1].slide"},
        {R"({ "layers": [] })", "layers"},
        {R"({ "jumps": [ { "at": 0.1, "semis": 3 } ] })", "jumps[0].semis"},
        {R"({ "lowPass": { "cutoff": 500, "q": 2 } })", "lowPass.q"},
        {R"({ "repeat": { "count": 0 } })", "repeat.count"},
        {R"({ "envelope": { "sustain": 12 } })", "longer than"},
        {R"({ "minPitch": 500, "maxPitch": 100 })", "minPitch"},
        {R"([ 1, 2 ])", "expected an object"},
    };
    for (const Case& c : cases) {
        try {
            Synth::parseEffect(json::parse(c.data));
            // An accepted bad effect throws nothing, so the failure has to be recorded here. The
            // loop then goes on to the remaining cases.
            ADD_FAILURE() << "accepted " << c.data;
        } catch (const FieldError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

}  // namespace
