// Pixel art as text (an .art file): parsed as the sprite atlas reads it.
#include "platform/render/ArtParser.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        gemhop::platform::ArtParser::parse({reinterpret_cast<const char*>(data), size}, "fuzz.art");
    } catch (const std::exception&) {
        // a fault in the file, reported by its message
    }
    return 0;
}
