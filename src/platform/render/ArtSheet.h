#pragma once
// What one art file describes: named sprites, each with one or more frames of
// pixels of the same size, a pivot and optional borders for sliced drawing.
// The text format is written down in data/art/README.md; ArtParser reads it.
#include "platform/core/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gemhop::platform {

struct ArtSheet {
    struct Frame {
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgba;  // rows from the top, 4 bytes a pixel
    };
    struct Border {
        int left = 0, top = 0, right = 0, bottom = 0;
        constexpr bool operator==(const Border&) const = default;
        constexpr bool any() const { return left || top || right || bottom; }
    };
    struct Sprite {
        std::string name;
        int line = 0;          // where it starts in the file
        Vec2 pivot{};          // pixels from the frame's top left
        Border border;
        std::vector<Frame> frames;

        // The asset names of the frames: "name" for a single frame, otherwise
        // "name_0", "name_1", … (and "name" is also the first frame).
        std::string frameName(size_t index) const {
            return frames.size() == 1 ? name : name + "_" + std::to_string(index);
        }
    };

    std::string file;
    std::vector<Sprite> sprites;
};

}  // namespace gemhop::platform
