// Themes from note patterns: the note text, timing by tempo, channels repeating
// to fill the theme, and tails running over the loop point into the start.
#include "platform/audio/AudioClip.h"
#include "platform/audio/MusicSynth.h"
#include "platform/audio/SoundStats.h"
#include "platform/core/DataError.h"

#include <gtest/gtest.h>

#include <string>

using namespace gemhop::platform;
using nlohmann::json;
using Kind = NoteEvent::Kind;

namespace {

// Checks the music path in two stages. parseNotes is tested alone on its event lists and error
// texts; the later tests send JSON through parseSong and render, then measure windows of the
// samples with SoundStats instead of comparing waveforms. Pitch is read from the zero-crossing
// rate, which is twice the frequency for a sine, and rests from a peak near zero. Windows are
// sample indexes, seconds times this rate, and they start a little after a note ends so that its
// decay is not counted.
constexpr float kRate = AudioClip::kSampleRate;

// A length is a fraction of a whole note, counted in quarter-note beats: 8 is 0.5, a dot adds half
// (4. is 1.5), t takes two thirds (8t is 1/3) and + joins lengths (2+8 is 2.5). Commas, bars and
// line breaks only separate. A lone x is a hit, while x3 after a bracket is a repeat count.
TEST(NotePatterns, ReadsTheNoteText) {
    auto n = MusicSynth::parseNotes("C4 8, E4 8 | G4 4., r 16 x 8t\n Bb3 2+8 A4 [D5 16, r 16]x3");
    struct Expect { Kind kind; int midi; float beats; };
    const Expect expect[] = {
        {Kind::Note, 60, 0.5f}, {Kind::Note, 64, 0.5f}, {Kind::Note, 67, 1.5f}, {Kind::Rest, 0, 0.25f},
        {Kind::Hit, 0, 1.0f / 3},  {Kind::Note, 58, 2.5f},
        {Kind::Note, 69, 2.5f},  // no length of its own: the previous one
        {Kind::Note, 74, 0.25f}, {Kind::Rest, 0, 0.25f}, {Kind::Note, 74, 0.25f}, {Kind::Rest, 0, 0.25f},
        {Kind::Note, 74, 0.25f}, {Kind::Rest, 0, 0.25f},
    };
    ASSERT_EQ(n.size(), std::size(expect));
    for (std::size_t i = 0; i < n.size(); ++i) {
        EXPECT_EQ(n[i].kind, expect[i].kind) << i;
        // Rests and hits have no pitch, so the 0 in their rows is only a filler and is not
        // compared.
        if (expect[i].kind == Kind::Note) {
            EXPECT_EQ(n[i].midi, expect[i].midi) << i;
        }
        EXPECT_NEAR(n[i].beats, expect[i].beats, 1e-6f) << i;
    }
    // Nested repeats, and the default of two.
    EXPECT_EQ(MusicSynth::parseNotes("[[C4 16]x2 D4 16]x3").size(), 9u);
    // Without a count the bracket plays twice: 2 x 2 + 1 = 5 events. No length is written here at
    // all, so the first note must fall back to a default one.
    EXPECT_EQ(MusicSynth::parseNotes("[C4 E4] G4").size(), 5u);
    // Separators alone give an empty list, not an error. It is parseSong that refuses a song in
    // which no channel has any length.
    EXPECT_TRUE(MusicSynth::parseNotes(" , | ").empty());
}

// Positions in the messages count from 1: in the first row H is at index 6 and is reported as
// character 7. A note takes one length only, which is why the second 8 in "C4 8 8" is refused like
// a length with no note before it.
TEST(NotePatterns, BadTextSaysWhereAndWhat) {
    struct Case { const char* text; const char* mentions; };
    const Case cases[] = {
        {"C4 8, H4 8", "at character 7: 'H4' is no note"},
        {"C4 3", "'3' is no length"},
        {"C4 8x", "'8x' is no length"},
        {"C4 4+", "ends with +"},
        {"8 C4", "length '8' follows no note"},
        {"C4 8 8", "length '8' follows no note"},
        {"[C4 8", "never closed"},
        {"C4 8]", "']' without '['"},
        {"[C4 8]x0", "1 to 64"},
    };
    for (const Case& c : cases) {
        try {
            MusicSynth::parseNotes(c.text);
            // Reached only when nothing was thrown; without it, text that is wrongly accepted
            // would pass the test.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const FieldError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << c.text << ": " << e.what();
        }
    }
}

// Splices raw JSON text into a one-instrument song, so channels must be a complete array and decay
// a number written as text. At tempo 120 a beat lasts half a second. The envelope holds full level
// for the note's whole length and then decays, so the default tail is 0.01 s, about 441 samples.
json song(const char* channels, bool loop = true, const char* decay = "0.01") {
    return json::parse(std::string(R"({ "tempo": 120, "loop": )") + (loop ? "true" : "false") +
                       R"(, "instruments": { "sine": { "wave": "sine", "gate": 1,
                             "envelope": { "attack": 0, "sustainLevel": 1, "decay": )" +
                       decay + R"( } } }, "channels": )" + channels + "}");
}

TEST(MusicSynth, TempoSetsTheLengthAndNotesTheirPitchAndPlace) {
    Song s = MusicSynth::parseSong(song(R"([ { "instrument": "sine", "notes": "A4 4, r 4, A5 2" } ])"));
    EXPECT_FLOAT_EQ(s.beats(), 4.0f);
    EXPECT_FLOAT_EQ(s.seconds(), 2.0f);  // four beats at 120 a minute
    auto out = MusicSynth::render(s);
    // The exact size also shows that the last note's tail adds nothing, since song() loops by
    // default.
    ASSERT_EQ(out.size(), static_cast<std::size_t>(2 * kRate));
    const auto half = static_cast<std::size_t>(0.5f * kRate);
    // A4 is 440 Hz and a sine crosses zero twice a period, hence 880; the A5 below gives 1760. The
    // 1000 samples skipped at each edge keep tails and note changes out of the window.
    EXPECT_NEAR(SoundStats::measure(out, 1000, half - 1000).zeroCrossingRate, 880.0f, 20.0f);
    EXPECT_LT(SoundStats::measure(out, half + 1000, 2 * half).peak, 1e-3f);  // the rest
    EXPECT_NEAR(SoundStats::measure(out, 2 * half + 1000, 4 * half - 1000).zeroCrossingRate, 1760.0f, 20.0f);
}

TEST(MusicSynth, ShortChannelsRepeatToTheLongestAndTransposeApplies) {
    // Two whole-note rests set the length to 8 beats, or 4 s. The second channel lasts 2 beats, so
    // it must repeat every second, and transposing A3 up 12 semitones makes it A4.
    Song s = MusicSynth::parseSong(song(R"([
        { "instrument": "sine", "notes": "r 1, r 1" },
        { "instrument": "sine", "transpose": 12, "notes": "A3 4, r 4" } ])"));
    auto out = MusicSynth::render(s);
    // The one-bar-of-two-beats pattern plays four times in eight beats.
    for (int pass = 0; pass < 4; ++pass) {
        auto start = static_cast<std::size_t>(pass * kRate);  // two beats a second
        EXPECT_NEAR(SoundStats::measure(out, start + 500, start + 21000).zeroCrossingRate, 880.0f, 20.0f) << pass;
        // The note ends 22050 samples into the pass and its tail about 441 later, so 22500 is just
        // inside the silent half.
        EXPECT_LT(SoundStats::measure(out, start + 22500, start + 44000).peak, 1e-3f) << pass;
    }
}

TEST(MusicSynth, LoopingThemesCarryTailsIntoTheirStart) {
    // A note on the last beat with a long decay: looping, the tail sounds at the
    // start; not looping, the clip grows to hold it.
    const char* channels = R"([ { "instrument": "sine", "notes": "r 4, r 4, r 4, A4 4" } ])";
    // The note runs from 1.5 s to 2 s, and its 0.4 s decay reaches past the four-beat end in both
    // renders. Only the loop flag differs.
    auto looped = MusicSynth::render(MusicSynth::parseSong(song(channels, true, "0.4")));
    auto once = MusicSynth::render(MusicSynth::parseSong(song(channels, false, "0.4")));
    EXPECT_EQ(looped.size(), static_cast<std::size_t>(2 * kRate));
    EXPECT_GT(SoundStats::measure(looped, 0, 4000).peak, 0.1f);
    EXPECT_NEAR(static_cast<float>(once.size()), 2.4f * kRate, 2.0f);
    // The pattern opens with rests, so any sound here would be a tail wrapped round although the
    // song does not loop.
    EXPECT_LT(SoundStats::measure(once, 0, 4000).peak, 1e-6f);
    EXPECT_GT(SoundStats::measure(once, static_cast<std::size_t>(2.05f * kRate)).peak, 0.05f);
}

TEST(MusicSynth, EchoChannelsStartLater) {
    // The delay is in beats: 1 beat at tempo 120 moves the A4 from 0 to 0.5 s. Both patterns are 4
    // beats long, so neither repeats and the only change is the shift.
    Song s = MusicSynth::parseSong(song(R"([
        { "instrument": "sine", "notes": "r 1" },
        { "instrument": "sine", "delay": 1, "notes": "A4 4, r 2." } ])", false));
    auto out = MusicSynth::render(s);
    EXPECT_LT(SoundStats::measure(out, 0, static_cast<std::size_t>(0.49f * kRate)).peak, 1e-6f);
    EXPECT_GT(SoundStats::measure(out, static_cast<std::size_t>(0.5f * kRate), static_cast<std::size_t>(kRate)).peak, 0.5f);
}

TEST(MusicSynth, BadThemeDataNamesTheKey) {
    // The data is an owned string because most rows come from dump(), whose temporary result would
    // be gone before the loop read a pointer to it.
    struct Case { std::string data; const char* mentions; };
    // Errors give the path to the key, with list indexes from 0, and a note error adds its
    // character position after that path. The x64 row has allowed repeat counts but comes to 128
    // whole notes, 256 s at tempo 120, so the length limit is what refuses it. A repeat block,
    // valid in an effect, is refused inside an instrument.
    const Case cases[] = {
        {R"({ "tempo": 120, "channels": [] })", "instruments"},
        {song(R"([ { "instrument": "flute", "notes": "C4" } ])").dump(), "channels[0].instrument: no instrument named 'flute'"},
        {song(R"([ { "instrument": "sine" } ])").dump(), "channels[0].notes: missing"},
        {song(R"([ { "instrument": "sine", "notes": "C4 4, Z9" } ])").dump(), "channels[0].notes: at character 7"},
        {song(R"([ { "instrument": "sine", "notes": 5 } ])").dump(), "expected text"},
        {song(R"([ { "instrument": "sine", "notes": "" } ])").dump(), "no channel has any length"},
        {song(R"([ { "instrument": "sine", "notes": "[C4 1]x64, [C4 1]x64" } ])").dump(), "longer than"},
        {song(R"([ { "instrument": "sine", "notes": "C4", "volum": 1 } ])").dump(), "channels[0].volum: unknown key"},
        {R"({ "tempo": 0, "instruments": { "a": {} }, "channels": [ { "instrument": "a", "notes": "C4" } ] })", "tempo"},
        {R"({ "instruments": { "a": { "wave": "sine", "repeat": { "count": 2 } } },
              "channels": [ { "instrument": "a", "notes": "C4" } ] })", "instruments.a.repeat"},
        {R"({ "instruments": { "a": { "wave": "tuba" } }, "channels": [ { "instrument": "a", "notes": "C4" } ] })",
         "instruments.a.wave"},
    };
    for (const Case& c : cases) {
        try {
            MusicSynth::parseSong(json::parse(c.data));
            ADD_FAILURE() << "accepted " << c.data;
        } catch (const FieldError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

}  // namespace
