// Pictures handed to the decoders: downloads and cached files (promotion pictures).
#include "platform/net/Picture.h"
#include "platform/render/ImageFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace gemhop::platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Picture picture;
    std::string error;
    if (Picture::decode(data, size, picture, error)) picture.encodePng();
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    ImageFile::decode(data, size, width, height, rgba);
    return 0;
}
