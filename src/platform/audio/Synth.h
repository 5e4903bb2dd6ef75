#pragma once
// The sound-effect synthesiser. An effect is one or more tones ("layers"); each
// tone is an oscillator with a pitch that can slide, wobble and jump, shaped by
// an envelope and optional filters. Rendering is deterministic: the same data
// gives the same samples (noise comes from a seeded generator).
//
// Effect data (JSON), every key optional:
//   { "volume": 0.8,                         loudness of the clip (applied when mixed)
//     "layers": [ TONE, ... ] }              or the keys of one TONE at the top level
// TONE:
//   "wave": "square" | "triangle" | "saw" | "sine" | "noise"
//   "duty": 0.5, "dutySweep": 0              square only; duty change per second
//   "pitch": 440 or "A4"                     start frequency (Hz or note name)
//   "slide": 0, "slideAccel": 0              semitones per second, and per second²
//   "minPitch": 20, "maxPitch": 16000        the slide stops at these (Hz)
//   "vibrato": { "depth": 0, "speed": 6, "delay": 0 }     semitones, Hz, seconds
//   "jumps": [ { "at": 0.1, "semitones": 5 } ]            pitch steps (arpeggio)
//   "envelope": { "attack": 0, "sustain": 0.1, "punch": 0, "decay": 0.2,
//                 "sustainLevel": 1, "curve": 1 }         seconds; see Envelope
//   "lowPass": 8000 or { "cutoff": 8000, "sweep": 0, "resonance": 0 }
//   "highPass": 100 or { "cutoff": 100, "sweep": 0 }      sweep in octaves per second
//   "volume": 1, "delay": 0                  loudness, start time within the effect
//   "repeat": { "count": 1, "interval": 0 }  the tone again every interval seconds
//   "seed": 1                                the noise generator's seed
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace gemhop::platform {

enum class Wave { Square, Triangle, Saw, Sine, Noise };

// Attack rises from 0 to 1; sustain starts at 1 + punch and moves in a line to
// sustainLevel; decay falls from there to 0, bent by `curve` (1 a line, 2 faster
// at first). The envelope therefore always ends in silence.
struct Envelope {
    float attack = 0.0f, sustain = 0.1f, punch = 0.0f, decay = 0.2f;
    float sustainLevel = 1.0f, curve = 1.0f;

    float length() const { return attack + sustain + decay; }
    float at(float t) const;
};

struct PitchJump {
    float at = 0;         // seconds from the start of the tone
    float semitones = 0;
};

struct Tone {
    Wave wave = Wave::Square;
    float duty = 0.5f, dutySweep = 0;
    float pitch = 440;                  // Hz
    float slide = 0, slideAccel = 0;    // semitones per second (²)
    float minPitch = 20, maxPitch = 16000;
    float vibratoDepth = 0, vibratoSpeed = 6, vibratoDelay = 0;
    std::vector<PitchJump> jumps;
    Envelope envelope;
    float lowPass = 0, lowPassSweep = 0, resonance = 0;  // cutoff 0: off
    float highPass = 0, highPassSweep = 0;
    float volume = 1;
    float delay = 0;
    int repeatCount = 1;
    float repeatInterval = 0;
    std::uint32_t seed = 1;

    // Seconds from the effect's start to the end of the tone's last repeat.
    float end() const { return delay + static_cast<float>(repeatCount - 1) * repeatInterval + envelope.length(); }
};

struct Effect {
    std::vector<Tone> layers;
    float volume = 1;

    float length() const;
};

class Synth {
public:
    static constexpr float kMaxEffectSeconds = 10.0f;

    // Reads effect data; throws FieldError naming the key that is wrong.
    static Effect parseEffect(const nlohmann::json& data);
    // Reads one tone; `context` prefixes error messages ("layers[1]").
    static Tone parseTone(const nlohmann::json& data, std::string_view context = {});

    static std::size_t frames(const Effect& effect);
    static std::vector<float> render(const Effect& effect);

    // Adds one play of a tone (no delay, no repeats) into `out`, starting at
    // `offset`; with `wrap` the part past the end continues at the start (used
    // for looping music), otherwise it is cut.
    static void addTone(const Tone& tone, float* out, std::size_t outFrames, std::size_t offset, bool wrap);

    // Scales the samples down so that no peak is above `ceiling`; quieter ones are left alone.
    static void limitPeak(std::vector<float>& samples, float ceiling = 0.98f);

    // "A4" → 440; "C#5", "Eb3"; throws FieldError when the text is no note.
    static float noteFrequency(std::string_view note);
    static float midiFrequency(float midiNote);
    // The MIDI number of a note name, or -1 when the text is no note.
    static int noteNumber(std::string_view note);
};

}  // namespace gemhop::platform
