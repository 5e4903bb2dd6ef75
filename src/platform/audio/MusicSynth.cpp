/*
 * Turns theme JSON into a Song, and a Song into samples. parseSong checks the data and hands each
 * channel's text to parseNotes; frames and render then both walk the song through schedule, so the
 * buffer's length and its contents come from the same note placement. Instruments are found by
 * name, which is why they are parsed before the channels. A looping song is exactly one pass long
 * and leaves its tails to Synth::addTone, while a one-shot is lengthened until its last tail fits.
 */
#include "platform/audio/MusicSynth.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundJson.h"
#include "platform/core/DataError.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>

namespace gemhop::platform {

using json = nlohmann::json;

namespace {

constexpr float kMusicRate = static_cast<float>(AudioClip::kSampleRate);

bool isSeparator(char c) { return c == ',' || c == '|' || std::isspace(static_cast<unsigned char>(c)); }

// `at` counts from 0 and the message from 1. For notes given as a list, the position is in the
// joined text, not in the single line.
[[noreturn]] void notesError(std::size_t at, const std::string& message) {
    throw FieldError(fmt::format("at character {}: {}", at + 1, message));
}

// Sums the parts joined by '+', each n being 4/n beats with a quarter as 1: "4." gives 1.5, "8t"
// gives 1/3 and "4+16" gives 1 + 0.25 = 1.25.
float parseLength(std::string_view word, std::size_t at) {
    float beats = 0;
    std::size_t i = 0;
    while (i < word.size()) {
        std::size_t start = i;
        int n = 0;
        while (i < word.size() && std::isdigit(static_cast<unsigned char>(word[i]))) n = n * 10 + (word[i++] - '0');
        // i == start means no digit was found, as after the first + in "4++8". Refusing every n
        // off the list also keeps 0 out of the division below.
        if (i == start || (n != 1 && n != 2 && n != 4 && n != 8 && n != 16 && n != 32 && n != 64))
            notesError(at, fmt::format("'{}' is no length (1, 2, 4, 8, 16, 32 or 64, with . or t)", word));
        float part = 4.0f / static_cast<float>(n);
        if (i < word.size() && word[i] == '.') { part *= 1.5f; ++i; }
        else if (i < word.size() && word[i] == 't') { part *= 2.0f / 3.0f; ++i; }
        beats += part;
        if (i < word.size()) {
            if (word[i] != '+') notesError(at, fmt::format("'{}' is no length", word));
            ++i;
            // Without this check the loop would simply end and "4+" would pass as "4".
            if (i == word.size()) notesError(at, fmt::format("'{}' ends with +", word));
        }
    }
    return beats;
}

// The notes of one channel in time order, each with its start in beats, the
// channel repeated until `songBeats`.
void forEachNote(const MusicChannel& channel, float songBeats,
                 const std::function<void(const NoteEvent&, float startBeat, int index)>& fn) {
    const float length = channel.beats();
    // A channel without length would never advance `pass`, and the loop below would not end.
    if (length <= 0) return;
    int index = 0;
    // The small tolerance stops rounding in summed triplets from starting an extra pass or note
    // right at the end. A 3-beat channel in a 4-beat song starts its second pass at beat 3 and
    // plays only the notes that begin before beat 4.
    for (float pass = 0; pass < songBeats - 1e-4f; pass += length) {
        float beat = pass;
        for (auto& e : channel.notes) {
            if (beat >= songBeats - 1e-4f) return;
            // Rests move the time on but take no index. The index runs on across passes, so a
            // repeated note gets a new one each time.
            if (e.kind != NoteEvent::Kind::Rest) fn(e, beat, index++);
            beat += e.beats;
        }
    }
}

// The tone is a copy, so fitting it to one note leaves the instrument untouched. The offset is in
// frames from the song's start.
struct Scheduled {
    Tone tone;
    std::size_t offset;
};

// Every note of the song as a ready tone at its start frame.
void schedule(const Song& song, const std::function<void(const Scheduled&)>& fn) {
    const float beatSeconds = 60.0f / song.tempo;
    const float songBeats = song.beats();
    for (auto& channel : song.channels) {
        const Instrument* instrument = song.instrument(channel.instrument);
        if (!instrument) continue;  // parseSong refuses this; a hand-built song may not
        forEachNote(channel, songBeats, [&](const NoteEvent& e, float startBeat, int index) {
            Scheduled s{instrument->tone, 0};
            Tone& t = s.tone;
            // A hit keeps the instrument's own pitch and only shifts it: a transpose of 12 doubles
            // it, -12 halves it. A note replaces that pitch altogether.
            if (e.kind == NoteEvent::Kind::Hit)
                t.pitch *= std::exp2(static_cast<float>(channel.transpose) / 12.0f);
            else
                t.pitch = Synth::midiFrequency(static_cast<float>(e.midi + channel.transpose));
            t.volume *= channel.volume;
            // Gives successive notes of a channel different seeds; the first keeps the
            // instrument's own. The arithmetic is unsigned, so it may wrap.
            t.seed = instrument->tone.seed + static_cast<std::uint32_t>(index) * 7919u;
            const float gateSeconds = e.beats * beatSeconds * instrument->gate;
            // At tempo 120 a quarter lasts 0.5 s; gate 0.9 leaves 0.45 s, and an attack of 0.05 s
            // leaves 0.4 s to hold. An attack longer than the gate gives 0, not a negative hold.
            // maxHold must not be negative, as std::clamp needs ordered bounds.
            t.envelope.sustain = std::clamp(gateSeconds - t.envelope.attack, 0.0f, instrument->maxHold);
            // The delay is in beats, so it follows the tempo. Song::beats does not count it, so a
            // late note's offset can lie past loopFrames.
            s.offset = static_cast<std::size_t>(std::lround((startBeat + channel.delay) * beatSeconds * kMusicRate));
            fn(s);
        });
    }
}

std::size_t loopFrames(const Song& song) {
    return static_cast<std::size_t>(std::lround(song.seconds() * kMusicRate));
}

}  // namespace

float MusicChannel::beats() const {
    float b = 0;
    for (auto& e : notes) b += e.beats;
    return b;
}

// The longest channel sets the song's length; forEachNote repeats the others to fill it. Without
// channels it is 0.
float Song::beats() const {
    float b = 0;
    for (auto& c : channels) b = std::max(b, c.beats());
    return b;
}

// Returns the first match or nullptr. The pointer goes into the `instruments` vector, so adding an
// instrument may invalidate it.
const Instrument* Song::instrument(std::string_view name) const {
    for (auto& [n, i] : instruments)
        if (n == name) return &i;
    return nullptr;
}

// Scans once from left to right, carrying the current length along: "C4 8 E4 [G4 16]x2" gives
// beats 0.5, 0.5, 0.25, 0.25. A length belongs to the note just before it, and a bracket in
// between breaks that link.
std::vector<NoteEvent> MusicSynth::parseNotes(std::string_view text) {
    std::vector<NoteEvent> out;
    std::vector<std::size_t> groups;  // where each open [ starts in `out`
    float length = 1;                 // the current length: a quarter until one is given
    bool pending = false;             // the last note has no length of its own yet
    std::size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (isSeparator(c)) { ++i; continue; }
        if (c == '[') {
            // An index stays valid when `out` reallocates, where an iterator would not. Keeping
            // them on a stack lets groups nest.
            groups.push_back(out.size());
            pending = false;
            ++i;
            continue;
        }
        if (c == ']') {
            if (groups.empty()) notesError(i, "']' without '['");
            std::size_t at = i++;
            while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
            int count = 2;
            // The x counts as a repeat only with a digit right after it; otherwise it is left in
            // the text and read as a hit. A bare ']' plays the group twice.
            if (i < text.size() && (text[i] == 'x' || text[i] == '*') && i + 1 < text.size() &&
                std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
                ++i;
                count = 0;
                while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) count = count * 10 + (text[i++] - '0');
                if (count < 1 || count > 64) notesError(at, "a repeat count must be 1 to 64");
            }
            std::size_t start = groups.back();
            groups.pop_back();
            // Copied first because a vector may not insert a range of its own elements. One
            // playing is already in `out`, so the loop adds count - 1 more.
            std::vector<NoteEvent> group(out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
            for (int r = 1; r < count; ++r) out.insert(out.end(), group.begin(), group.end());
            // Nested repeats multiply: one note in three nested x64 groups would make 262144
            // events. Checking at every ']' stops that at the level where it passes the limit.
            if (out.size() > 100000) notesError(at, "too many notes");
            pending = false;
            continue;
        }
        std::size_t start = i;
        while (i < text.size() && !isSeparator(text[i]) && text[i] != '[' && text[i] != ']') ++i;
        std::string_view word = text.substr(start, i - start);
        // The word has at least one character, since separators and brackets were handled above,
        // so word[0] exists.
        if (std::isdigit(static_cast<unsigned char>(word[0]))) {
            if (!pending) notesError(start, fmt::format("length '{}' follows no note", word));
            length = parseLength(word, start);
            // `pending` is set only right after a push_back, so out.back() exists here. The length
            // also stays in force for the notes that follow.
            out.back().beats = length;
            pending = false;
            continue;
        }
        NoteEvent e;
        e.beats = length;
        if (word == "r") {
            e.kind = NoteEvent::Kind::Rest;
        } else if (word == "x") {
            e.kind = NoteEvent::Kind::Hit;
        } else {
            e.kind = NoteEvent::Kind::Note;
            e.midi = Synth::noteNumber(word);
            if (e.midi < 0) notesError(start, fmt::format("'{}' is no note (C4, F#3, Bb5, r or x)", word));
        }
        out.push_back(e);
        pending = true;
    }
    if (!groups.empty()) throw FieldError("a '[' is never closed");
    return out;
}

Song MusicSynth::parseSong(const json& j) {
    SoundJson::allowKeys(j, {"tempo", "loop", "volume", "instruments", "channels", "comment"}, {});
    Song song;
    song.tempo = SoundJson::number(j, "tempo", song.tempo, 20, 400, {});
    song.loop = SoundJson::boolean(j, "loop", true, {});
    song.volume = SoundJson::number(j, "volume", 1, 0, 4, {});

    auto instruments = j.find("instruments");
    if (instruments == j.end() || !instruments->is_object() || instruments->empty())
        SoundJson::fail("instruments", {}, "expected an object of one or more named instruments");
    for (auto it = instruments->begin(); it != instruments->end(); ++it) {
        auto ctx = "instruments." + it.key();
        SoundJson::expectObject(*it, ctx);
        // A copy, so that "gate", which belongs to the instrument and not the tone, can be removed
        // before parseTone reads the rest.
        json tone = *it;
        Instrument instrument;
        instrument.gate = SoundJson::number(tone, "gate", instrument.gate, 0.05f, 4, ctx);
        tone.erase("gate");
        if (tone.contains("delay") || tone.contains("repeat"))
            SoundJson::fail(ctx, tone.contains("delay") ? "delay" : "repeat", "instruments have no delay or repeat");
        instrument.tone = Synth::parseTone(tone, ctx);
        // A sustain given in the data becomes the cap on every note's hold. Without one maxHold
        // keeps its huge default, and in practice the gate alone decides.
        if (auto env = tone.find("envelope"); env != tone.end() && env->contains("sustain"))
            instrument.maxHold = instrument.tone.envelope.sustain;
        song.instruments.emplace_back(it.key(), std::move(instrument));
    }

    auto channels = j.find("channels");
    if (channels == j.end() || !channels->is_array() || channels->empty())
        SoundJson::fail("channels", {}, "expected a list of one or more channels");
    for (std::size_t i = 0; i < channels->size(); ++i) {
        const json& c = (*channels)[i];
        auto ctx = fmt::format("channels[{}]", i);
        SoundJson::allowKeys(c, {"instrument", "volume", "transpose", "delay", "notes", "comment"}, ctx);
        MusicChannel channel;
        channel.instrument = SoundJson::text(c, "instrument", "", ctx);
        if (!song.instrument(channel.instrument))
            SoundJson::fail(ctx, "instrument", "no instrument named '" + channel.instrument + "'");
        channel.volume = SoundJson::number(c, "volume", 1, 0, 4, ctx);
        channel.transpose = SoundJson::integer(c, "transpose", 0, -48, 48, ctx);
        channel.delay = SoundJson::number(c, "delay", 0, 0, 64, ctx);
        std::string text;
        auto notes = c.find("notes");
        if (notes == c.end()) SoundJson::fail(ctx, "notes", "missing");
        if (notes->is_string()) {
            text = notes->get<std::string>();
        } else if (notes->is_array()) {
            for (auto& line : *notes) {
                if (!line.is_string()) SoundJson::fail(ctx, "notes", "expected text or a list of texts");
                text += line.get<std::string>();
                // The newline keeps the last item of one text from running into the first of the
                // next, as "8" and "E5" would. A group may still open in one text and close in
                // another.
                text += '\n';
            }
        } else {
            SoundJson::fail(ctx, "notes", "expected text or a list of texts");
        }
        try {
            channel.notes = parseNotes(text);
        } catch (const FieldError& e) {
            // parseNotes knows only the character position; this adds the channel's path, as in
            // "channels[0].notes: at character 5: ...".
            SoundJson::fail(ctx, "notes", e.what());
        }
        song.channels.push_back(std::move(channel));
    }
    // A single empty channel is accepted as long as another has length. Rests count as length.
    if (song.beats() <= 0) SoundJson::fail("channels", {}, "no channel has any length");
    if (song.seconds() > kMaxSongSeconds)
        SoundJson::fail({}, {}, fmt::format("the theme lasts {:.1f} s, longer than {:.0f} s", song.seconds(), kMaxSongSeconds));
    return song;
}

// Tails do not lengthen a looping song. Otherwise the result is the latest end of any tone,
// rounded up so that a last part frame still fits.
std::size_t MusicSynth::frames(const Song& song) {
    std::size_t frames = loopFrames(song);
    if (song.loop) return frames;
    schedule(song, [&](const Scheduled& s) {
        auto end = s.offset + static_cast<std::size_t>(std::ceil(s.tone.envelope.length() * kMusicRate));
        frames = std::max(frames, end);
    });
    return frames;
}

std::vector<float> MusicSynth::render(const Song& song) {
    std::vector<float> out(frames(song), 0.0f);
    if (out.empty()) return out;
    schedule(song, [&](const Scheduled& s) { Synth::addTone(s.tone, out.data(), out.size(), s.offset, song.loop); });
    // Runs after all tones are added, because only the finished sum shows the real peak.
    // song.volume is not applied here; themeClip passes it to the clip.
    Synth::limitPeak(out);
    return out;
}

}  // namespace gemhop::platform
