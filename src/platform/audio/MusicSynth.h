#pragma once
// Music from note patterns: a theme has a tempo, a set of instruments (each a
// synthesiser tone whose envelope is stretched over the note) and channels that
// play notes on one instrument each. The whole theme is rendered once into one
// clip; a looping theme's note tails run on into its start so the loop is seamless.
//
// Theme data (JSON):
//   { "tempo": 140,                 beats (quarter notes) per minute
//     "loop": true, "volume": 1,    the clip's looping and loudness
//     "instruments": { "lead": { TONE keys of Synth.h, plus "gate": 0.9 }, ... },
//     "channels": [ { "instrument": "lead", "volume": 1, "transpose": 0, "delay": 0,
//                     "notes": "C5 8, E5 8, G5 4, r 8 | [A4 16, B4 16]x2" }, ... ] }
// "notes" is text or a list of texts (read as one). An item is a pitch and a
// length: pitch C4, F#3, Bb5, "r" (rest) or "x" (a hit at the instrument's own
// pitch); length 1 whole, 2, 4 quarter, 8, 16, 32, "4." dotted, "8t" triplet, "4+16"
// tied. A pitch without a length takes the previous length. "[ ... ]x3" repeats.
// Commas, spaces, newlines and "|" (bar lines) separate items. A channel shorter
// than the longest repeats until the theme ends.
//
// In an instrument the envelope's sustain is the longest a note holds: each note
// holds for its length × gate minus the attack (never longer), then decays.
#include "platform/audio/Synth.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace gemhop::platform {

struct NoteEvent {
    enum class Kind { Note, Rest, Hit };
    Kind kind = Kind::Rest;
    int midi = 0;        // for notes
    float beats = 1;     // length in quarter notes
};

struct Instrument {
    Tone tone;
    float gate = 0.9f;
    float maxHold = 1e9f;  // the envelope's sustain when the data gives one
};

struct MusicChannel {
    std::string instrument;
    float volume = 1;
    int transpose = 0;
    float delay = 0;  // in beats: the channel starts later (an echo of another)
    std::vector<NoteEvent> notes;

    float beats() const;
};

struct Song {
    float tempo = 120;
    bool loop = true;
    float volume = 1;
    std::vector<std::pair<std::string, Instrument>> instruments;
    std::vector<MusicChannel> channels;

    float beats() const;
    float seconds() const { return beats() * 60.0f / tempo; }
    const Instrument* instrument(std::string_view name) const;
};

class MusicSynth {
public:
    static constexpr float kMaxSongSeconds = 180.0f;

    // Throws FieldError naming the key (and for notes the item) that is wrong.
    static Song parseSong(const nlohmann::json& data);
    static std::vector<NoteEvent> parseNotes(std::string_view text);

    static std::size_t frames(const Song& song);
    static std::vector<float> render(const Song& song);
};

}  // namespace gemhop::platform
