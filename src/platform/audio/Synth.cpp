/*
 * Turns JSON descriptions of sounds into float samples, and note names into frequencies.
 * parseEffect has parseTone read each layer with its ranges; render then sizes a buffer from the
 * effect's length, has addTone mix every repeat of every layer into it, and lowers the result if
 * its peak is too high. addTone relies on limits set during parsing, such as a pitch above zero
 * and minPitch not above maxPitch, so tones built by hand must keep them too. Oscillator phase,
 * filter memory and noise state are local to addTone and start afresh with each play of a tone.
 */
#include "platform/audio/Synth.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundJson.h"
#include "platform/core/DataError.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gemhop::platform {

using json = nlohmann::json;

namespace {

constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Band-limits the steps of the square and saw waves (polynomial BLEP), which
// keeps high notes from sounding harsh and aliased.
float polyBlep(float t, float dt) {
    // t is the phase and dt its advance per frame; the result is nonzero only within one frame of
    // the wrap. Just after the wrap it climbs from -1 to 0, just before it from 0 to 1, which
    // rounds off an upward step of 2; callers subtract it for a downward step. With dt at most 0.5
    // the two zones cannot overlap.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// A two-pole state-variable filter (the trapezoidal form, stable at any cutoff).
struct Svf {
    float ic1 = 0, ic2 = 0;
    float g = 0, k = 1.41421356f, a1 = 0, a2 = 0, a3 = 0;
    // A value tune never stores, as it clamps to at least 10 Hz, so the first call always computes
    // the coefficients.
    float cutoff = -1;

    void tune(float hz, float resonance) {
        // The upper limit stays below half the sample rate, where the tangent below would run off
        // to infinity.
        hz = std::clamp(hz, 10.0f, kRate * 0.45f);
        // Only the cutoff is compared, so a new resonance at an unchanged cutoff is ignored.
        // addTone passes one resonance for the whole tone.
        if (hz == cutoff) return;
        cutoff = hz;
        g = std::tan(std::numbers::pi_v<float> * hz / kRate);
        k = 2.0f - 2.0f * std::clamp(resonance, 0.0f, 0.95f);
        a1 = 1.0f / (1.0f + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    // Returns the low-pass output; `high` receives the high-pass one.
    float process(float v0, float& high) {
        // Each call advances the filter by one frame through ic1 and ic2, so samples must arrive
        // in order and exactly once.
        float v3 = v0 - ic2;
        float v1 = a1 * ic1 + a2 * v3;
        float v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0f * v1 - ic1;
        ic2 = 2.0f * v2 - ic2;
        high = v0 - k * v1 - v2;
        return v2;
    }
};

// sin(2π·phase) for phase in [0, 1), within 0.1 %: a parabola, then a correction.
float fastSine(float phase) {
    // At phase 0.25, x is -0.25 and y is -2 + 1 = -1; the correction then adds 0 and the negation
    // gives 1.
    const float x = phase - 0.5f;
    float y = 8.0f * x - 16.0f * x * std::fabs(x);
    y += 0.225f * (y * std::fabs(y) - y);
    return -y;
}

// A state of zero would stay zero forever, so callers must start from a nonzero one.
std::uint32_t nextRandom(std::uint32_t& state) {
    // xorshift32: small, fast and the same everywhere.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// Keeps the top 24 bits, which a float holds exactly. 0 gives -1 and the largest value lands just
// below 1, so the range is [-1, 1).
float randomUnit(std::uint32_t& state) {
    return static_cast<float>(nextRandom(state) >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

Wave parseWave(const std::string& name, std::string_view context) {
    if (name == "square") return Wave::Square;
    if (name == "triangle") return Wave::Triangle;
    if (name == "saw") return Wave::Saw;
    if (name == "sine") return Wave::Sine;
    if (name == "noise") return Wave::Noise;
    SoundJson::fail(context, "wave", "unknown wave '" + name + "' (square, triangle, saw, sine or noise)");
}

float parsePitch(const json& j, std::string_view context) {
    auto it = j.find("pitch");
    if (it == j.end()) return 440.0f;
    if (it->is_string()) {
        int n = Synth::noteNumber(it->get<std::string>());
        if (n < 0) SoundJson::fail(context, "pitch", "'" + it->get<std::string>() + "' is no note (like A4, C#5, Eb3)");
        return Synth::midiFrequency(static_cast<float>(n));
    }
    return SoundJson::number(j, "pitch", 440.0f, 1.0f, 20000.0f, context);
}

Envelope parseEnvelope(const json& j, std::string_view context) {
    SoundJson::allowKeys(j, {"attack", "sustain", "punch", "decay", "sustainLevel", "curve"}, context);
    Envelope e;
    e.attack = SoundJson::number(j, "attack", e.attack, 0, 10, context);
    e.sustain = SoundJson::number(j, "sustain", e.sustain, 0, 60, context);
    e.punch = SoundJson::number(j, "punch", e.punch, 0, 4, context);
    e.decay = SoundJson::number(j, "decay", e.decay, 0, 10, context);
    e.sustainLevel = SoundJson::number(j, "sustainLevel", e.sustainLevel, 0, 1, context);
    e.curve = SoundJson::number(j, "curve", e.curve, 0.25f, 8, context);
    // Any single stage may be zero, but with all three at zero the tone would have no frames to
    // render.
    if (e.length() <= 0) SoundJson::fail(context, {}, "the envelope has no length");
    return e;
}

}  // namespace

// A stage of zero length is skipped by its own comparison, so none of the divisions sees a zero.
// With punch 0.5 and sustainLevel 0.6, the middle of the sustain gives 0.6 + 0.9 * 0.5 = 1.05.
float Envelope::at(float t) const {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    t -= attack;
    if (t < sustain) {
        float u = t / sustain;
        return sustainLevel + (1.0f + punch - sustainLevel) * (1.0f - u);
    }
    t -= sustain;
    if (t < decay) {
        // Without a sustain stage the level never travels to sustainLevel, so the decay starts
        // from the punched peak instead.
        float start = sustain > 0 ? sustainLevel : 1.0f + punch;
        return start * std::pow(1.0f - t / decay, curve);
    }
    return 0;
}

float Effect::length() const {
    float end = 0;
    for (auto& tone : layers) end = std::max(end, tone.end());
    return end;
}

// Octaves begin at C, so A and B sit 9 and 11 semitones above the C of their own octave. "A4"
// gives (4 + 1) * 12 + 9 = 69 and "Bb3" gives 48 + 10 = 58. The lowest accepted name, "Cb0", gives
// 11, so -1 cannot be mistaken for a note.
int Synth::noteNumber(std::string_view note) {
    if (note.size() < 2) return -1;
    static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    char letter = note[0];
    if (letter < 'A' || letter > 'G') return -1;
    int semis = kSteps[letter - 'A'];
    std::size_t i = 1;
    if (note[i] == '#') { ++semis; ++i; }
    else if (note[i] == 'b') { --semis; ++i; }
    // Exactly one octave digit must remain. The length is tested first, so for "A#" the index past
    // the end is never read.
    if (i + 1 != note.size() || note[i] < '0' || note[i] > '8') return -1;
    int octave = note[i] - '0';
    return (octave + 1) * 12 + semis;
}

float Synth::midiFrequency(float midiNote) {
    return 440.0f * std::pow(2.0f, (midiNote - 69.0f) / 12.0f);
}

float Synth::noteFrequency(std::string_view note) {
    int n = noteNumber(note);
    if (n < 0) throw FieldError("'" + std::string(note) + "' is no note (like A4, C#5, Eb3)");
    return midiFrequency(static_cast<float>(n));
}

Tone Synth::parseTone(const json& j, std::string_view context) {
    SoundJson::allowKeys(j, {"wave", "duty", "dutySweep", "pitch", "slide", "slideAccel", "minPitch", "maxPitch",
                             "vibrato", "jumps", "envelope", "lowPass", "highPass", "volume", "delay", "repeat",
                             "seed", "comment"},
                         context);
    Tone t;
    t.wave = parseWave(SoundJson::text(j, "wave", "square", context), context);
    t.duty = SoundJson::number(j, "duty", t.duty, 0.01f, 0.99f, context);
    t.dutySweep = SoundJson::number(j, "dutySweep", 0, -10, 10, context);
    t.pitch = parsePitch(j, context);
    t.slide = SoundJson::number(j, "slide", 0, -1000, 1000, context);
    t.slideAccel = SoundJson::number(j, "slideAccel", 0, -10000, 10000, context);
    t.minPitch = SoundJson::number(j, "minPitch", t.minPitch, 1, 20000, context);
    t.maxPitch = SoundJson::number(j, "maxPitch", t.maxPitch, 1, 20000, context);
    // addTone clamps the pitch between these two, and std::clamp is undefined when the lower bound
    // exceeds the upper.
    if (t.minPitch > t.maxPitch) SoundJson::fail(context, "minPitch", "is above maxPitch");
    if (auto it = j.find("vibrato"); it != j.end()) {
        auto ctx = SoundJson::path(context, "vibrato");
        SoundJson::allowKeys(*it, {"depth", "speed", "delay"}, ctx);
        t.vibratoDepth = SoundJson::number(*it, "depth", 0, 0, 24, ctx);
        t.vibratoSpeed = SoundJson::number(*it, "speed", t.vibratoSpeed, 0, 100, ctx);
        t.vibratoDelay = SoundJson::number(*it, "delay", 0, 0, 60, ctx);
    }
    if (auto it = j.find("jumps"); it != j.end()) {
        auto ctx = SoundJson::path(context, "jumps");
        if (!it->is_array()) SoundJson::fail(ctx, {}, "expected a list of { at, semitones }");
        for (std::size_t i = 0; i < it->size(); ++i) {
            auto item = fmt::format("{}[{}]", ctx, i);
            SoundJson::allowKeys((*it)[i], {"at", "semitones"}, item);
            t.jumps.push_back({SoundJson::number((*it)[i], "at", 0, 0, 60, item),
                               SoundJson::number((*it)[i], "semitones", 0, -96, 96, item)});
        }
    }
    if (auto it = j.find("envelope"); it != j.end()) t.envelope = parseEnvelope(*it, SoundJson::path(context, "envelope"));
    if (auto it = j.find("lowPass"); it != j.end()) {
        auto ctx = SoundJson::path(context, "lowPass");
        // The short form is read from the parent object under its own key; the long form reads its
        // fields from the nested object. Leaving out the long form's cutoff still switches the
        // filter on, because only a cutoff of 0 means off.
        if (it->is_number()) {
            t.lowPass = SoundJson::number(j, "lowPass", 0, 10, 20000, context);
        } else {
            SoundJson::allowKeys(*it, {"cutoff", "sweep", "resonance"}, ctx);
            t.lowPass = SoundJson::number(*it, "cutoff", 20000, 10, 20000, ctx);
            t.lowPassSweep = SoundJson::number(*it, "sweep", 0, -100, 100, ctx);
            t.resonance = SoundJson::number(*it, "resonance", 0, 0, 0.95f, ctx);
        }
    }
    if (auto it = j.find("highPass"); it != j.end()) {
        auto ctx = SoundJson::path(context, "highPass");
        if (it->is_number()) {
            t.highPass = SoundJson::number(j, "highPass", 0, 10, 20000, context);
        } else {
            SoundJson::allowKeys(*it, {"cutoff", "sweep"}, ctx);
            t.highPass = SoundJson::number(*it, "cutoff", 10, 10, 20000, ctx);
            t.highPassSweep = SoundJson::number(*it, "sweep", 0, -100, 100, ctx);
        }
    }
    t.volume = SoundJson::number(j, "volume", 1, 0, 4, context);
    t.delay = SoundJson::number(j, "delay", 0, 0, 60, context);
    if (auto it = j.find("repeat"); it != j.end()) {
        auto ctx = SoundJson::path(context, "repeat");
        SoundJson::allowKeys(*it, {"count", "interval"}, ctx);
        // With the default interval of 0 all repeats start together and add up, making the tone
        // louder rather than longer.
        t.repeatCount = SoundJson::integer(*it, "count", 1, 1, 256, ctx);
        t.repeatInterval = SoundJson::number(*it, "interval", 0, 0, 60, ctx);
    }
    t.seed = static_cast<std::uint32_t>(SoundJson::integer(j, "seed", 1, 1, 2147483647, context));
    return t;
}

Effect Synth::parseEffect(const json& j) {
    SoundJson::expectObject(j, {});
    Effect e;
    if (auto it = j.find("layers"); it != j.end()) {
        SoundJson::allowKeys(j, {"layers", "volume", "comment"}, {});
        if (!it->is_array() || it->empty()) SoundJson::fail("layers", {}, "expected a list of one or more tones");
        for (std::size_t i = 0; i < it->size(); ++i) e.layers.push_back(parseTone((*it)[i], fmt::format("layers[{}]", i)));
    } else {
        // One tone at the top level; its "volume" is the clip's.
        json tone = j;
        // Taken out of a copy so the loudness is not counted twice: a top-level 0.5 leaves the
        // tone at volume 1 and sets only the effect's volume to 0.5.
        tone.erase("volume");
        e.layers.push_back(parseTone(tone));
    }
    e.volume = SoundJson::number(j, "volume", 1, 0, 4, {});
    // The single limits still allow long sums, such as 256 repeats 60 seconds apart. This check
    // bounds the buffer render allocates; parseTone on its own does not make it.
    if (e.length() > kMaxEffectSeconds)
        SoundJson::fail({}, {}, fmt::format("the effect lasts {:.2f} s, longer than {:.0f} s", e.length(), kMaxEffectSeconds));
    return e;
}

std::size_t Synth::frames(const Effect& effect) {
    return static_cast<std::size_t>(std::ceil(effect.length() * kRate));
}

// Adds to what `out` already holds, so the caller must clear the buffer before the first tone.
// Without wrap the frame count is cut to the room left after the offset; with it, a tone longer
// than the buffer goes round and overlaps itself.
void Synth::addTone(const Tone& tone, float* out, std::size_t outFrames, std::size_t offset, bool wrap) {
    if (outFrames == 0) return;
    const Envelope& env = tone.envelope;
    auto frames = static_cast<std::size_t>(std::ceil(env.length() * kRate));
    if (!wrap && offset >= outFrames) return;
    if (!wrap) frames = std::min(frames, outFrames - offset);

    // Pitch, duty, filter cutoffs and the envelope change slowly: they are worked
    // out every kBlock frames (the envelope is interpolated in between), the
    // waveform itself every frame.
    constexpr std::size_t kBlock = 16;
    // Pitch is handled as a base-2 logarithm, where semitones simply add as twelfths and the
    // limits become plain bounds.
    const float logMin = std::log2(tone.minPitch), logMax = std::log2(tone.maxPitch);
    const float logBase = std::log2(tone.pitch);
    const bool steadyPitch = tone.slide == 0 && tone.slideAccel == 0 && tone.jumps.empty() && tone.vibratoDepth == 0;
    float phase = 0;
    float held = 0;  // the noise wave's current value
    int heldStep = -1;
    // Multiplying by an odd number keeps different seeds apart. One seed would end at zero, where
    // the generator sticks, hence the replacement.
    std::uint32_t rng = tone.seed * 2654435761u + 1u;
    if (rng == 0) rng = 1;
    Svf low, high;
    const bool useLow = tone.lowPass > 0, useHigh = tone.highPass > 0;
    if (useLow) low.tune(tone.lowPass, tone.resonance);
    if (useHigh) high.tune(tone.highPass, 0);

    // Works from the time since the tone began, so no error builds up. A slide of 12 is 6
    // semitones up after half a second, taking 440 Hz to about 622. Jumps that have passed all add
    // up: +5 and then +7 leave the pitch an octave higher, whatever their order in the list.
    auto pitchAt = [&](float t) {
        float semis = tone.slide * t + 0.5f * tone.slideAccel * t * t;
        for (auto& jump : tone.jumps)
            if (t >= jump.at) semis += jump.semitones;
        if (tone.vibratoDepth > 0 && t >= tone.vibratoDelay)
            semis += tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoSpeed * (t - tone.vibratoDelay));
        return std::exp2(std::clamp(logBase + semis / 12.0f, logMin, logMax));
    };
    // At most half a period per frame, so one subtraction is enough to wrap the phase and the
    // smoothing zones stay apart.
    float dt = std::min(pitchAt(0) / kRate, 0.5f);

    std::size_t pos = offset % outFrames;
    float envEnd = env.at(0);
    for (std::size_t block = 0; block < frames; block += kBlock) {
        const std::size_t n = std::min(kBlock, frames - block);
        const float t = static_cast<float>(block) / kRate;
        if (!steadyPitch) dt = std::min(pitchAt(t) / kRate, 0.5f);
        const float duty = std::clamp(tone.duty + tone.dutySweep * t, 0.05f, 0.95f);
        // The sweep counts octaves: 8000 Hz with a sweep of -2 is at 4000 Hz after half a second.
        // tune clamps whatever runs out of range.
        if (useLow && tone.lowPassSweep != 0) low.tune(tone.lowPass * std::exp2(tone.lowPassSweep * t), tone.resonance);
        if (useHigh && tone.highPassSweep != 0) high.tune(tone.highPass * std::exp2(tone.highPassSweep * t), 0);
        // The envelope at the block's first frame and just past its last one.
        const float envStart = envEnd;
        // Each block takes over the previous block's end value, which keeps the gain continuous.
        // The division uses n because the last block may be shorter than kBlock.
        envEnd = env.at(static_cast<float>(block + n) / kRate);
        const float envStep = (envEnd - envStart) / static_cast<float>(n);
        const float gain = tone.volume;

        for (std::size_t i = 0; i < n; ++i) {
            float s = 0;
            switch (tone.wave) {
            case Wave::Square: {
                s = phase < duty ? 1.0f : -1.0f;
                s += polyBlep(phase, dt);
                // The square rises at phase 0 and falls at duty. Shifting the phase puts the fall
                // at 0, so the same smoothing can be subtracted there.
                float shifted = phase - duty;
                if (shifted < 0) shifted += 1.0f;
                s -= polyBlep(shifted, dt);
                break;
            }
            case Wave::Triangle: s = 1.0f - 4.0f * std::fabs(phase - 0.5f); break;
            case Wave::Saw: s = 2.0f * phase - 1.0f - polyBlep(phase, dt); break;
            case Wave::Sine: s = fastSine(phase); break;
            case Wave::Noise: {
                // A new random value 32 times per period: the pitch colours the noise.
                int step = static_cast<int>(phase * 32.0f);
                if (step != heldStep) {
                    heldStep = step;
                    held = randomUnit(rng);
                }
                s = held;
                break;
            }
            }
            phase += dt;
            if (phase >= 1.0f) {
                phase -= 1.0f;
                heldStep = -1;
            }
            // The filters run in series: the high-pass receives what the low-pass let through.
            if (useLow) {
                float ignored;
                s = low.process(s, ignored);
            }
            if (useHigh) {
                float hp;
                high.process(s, hp);
                s = hp;
            }
            out[pos] += s * (envStart + envStep * static_cast<float>(i)) * gain;
            if (++pos == outFrames) {
                if (!wrap) return;
                pos = 0;
            }
        }
    }
}

std::vector<float> Synth::render(const Effect& effect) {
    std::vector<float> out(frames(effect), 0.0f);
    for (auto& tone : effect.layers) {
        for (int r = 0; r < tone.repeatCount; ++r) {
            // The start is rounded while the tone's length is rounded up, so a tail can pass the
            // buffer's end; wrap is off and addTone cuts it.
            float start = tone.delay + static_cast<float>(r) * tone.repeatInterval;
            addTone(tone, out.data(), out.size(), static_cast<std::size_t>(std::lround(start * kRate)), false);
        }
    }
    // Done once after mixing, so the layers keep their balance. The effect's own volume is not
    // applied to these samples.
    limitPeak(out);
    return out;
}

void Synth::limitPeak(std::vector<float>& samples, float ceiling) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    // Silence normally leaves here too, before the division by the peak. A peak of 1.96 with a
    // ceiling of 0.98 halves every sample.
    if (peak <= ceiling) return;
    float scale = ceiling / peak;
    for (float& s : samples) s *= scale;
}

}  // namespace gemhop::platform
