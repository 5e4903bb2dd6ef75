// A replay file (--input): parsed line by line; whatever parses must read back the same from the
// text it is written as (a recording must play as it was recorded).
#include "platform/input/InputEvent.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace gemhop::platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::pair<int, InputEvent>> events;
    std::string error;
    if (!parseInputEvents({reinterpret_cast<const char*>(data), size}, events, error)) return 0;
    for (const auto& [frame, event] : events) {
        std::string line = formatInputEvent(frame, event);
        std::string again;
        auto back = parseInputEvent(line, again);
        if (!back || back->first != frame || !(back->second == event)) {
            std::fprintf(stderr, "'%s' does not read back as the event it was written from (%s)\n", line.c_str(),
                         again.c_str());
            std::abort();
        }
    }
    return 0;
}
