#pragma once
// Reads the pixel-art text format (see data/art/README.md):
//
//     # a comment
//     color K #1a1c2c
//     color y #ffcd75
//     sprite coin
//     pivot center
//     frame
//     ..KKKK..
//     .KyyyyK.
//     ..KKKK..
//
// Every fault throws ArtError with the file and the line.
#include "platform/render/ArtSheet.h"

#include <string>
#include <string_view>

namespace gemhop::platform {

class ArtParser {
public:
    static constexpr int kMaxFrameSize = 512;

    // `file` only names the source in errors.
    static ArtSheet parse(std::string_view text, const std::string& file);
    // Reads and parses a file; `displayName` (default: the path) is used in errors.
    static ArtSheet parseFile(const std::string& path, const std::string& displayName = {});
};

}  // namespace gemhop::platform
