// Pictures handed to the decoder: downloads and cached files (promotion pictures), checked by
// their header before any pixel is decoded, and written again as PNG (the icon cache).
#include "platform/net/Picture.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace gemhop::platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Picture picture;
    std::string error;
    if (Picture::decode(data, size, picture, error)) picture.encodePng();
    return 0;
}
