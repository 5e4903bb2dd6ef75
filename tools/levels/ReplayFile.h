#pragma once
// A replay: input events by frame in the game's input format (the README's), with the
// header the replay test reads ("# frames N", "# scene NAME", "# seed N", "# expect ...",
// data/replays/README.md) and free comment lines.
//
// Made of: notes (comment lines written first), the header values and the events in frame
// order. Life: read from a file (or made from a track of held controls), written back as
// text. A level's replays hold only key events, one down and one up per press, so they read
// as what a player did.
#include "Controls.h"

#include "platform/input/InputEvent.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gemhop::levels {

struct ReplayFile {
    using Event = std::pair<int, platform::InputEvent>;

    std::vector<std::string> notes;  // without their "# "
    std::string scene;
    int frames = 0;  // how long the replay test plays it; 0: not said
    std::optional<std::uint64_t> seed;
    std::vector<std::string> expectations;  // each "PATH What VALUE", or "scene NAME"
    std::vector<Event> events;              // sorted by frame, stable

    // Nothing, with `error` naming the file and line, when it cannot be read or a line is
    // not an event or a header line of a known form.
    static std::optional<ReplayFile> read(const std::filesystem::path& path, std::string& error);
    static std::optional<ReplayFile> parse(const std::string& text, const std::string& name, std::string& error);

    std::string text() const;
    // Written whole: to a file beside it first, then renamed over the old one.
    bool write(const std::filesystem::path& path, std::string& error) const;

    // The key events that hold track[i] during frame first + i, and let go of everything
    // held when the track ends.
    static std::vector<Event> eventsFor(int first, const std::vector<Controls>& track);
    // The controls held in frames first … first + count - 1, from the key events.
    std::vector<Controls> controlsFrom(int first, int count) const;
    // The last frame with an event; 0 without events.
    int lastEventFrame() const { return events.empty() ? 0 : events.back().first; }
};

}  // namespace gemhop::levels
