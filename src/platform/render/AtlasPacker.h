#pragma once
// A shelf packer: places rectangles in rows ("shelves") of an atlas, tallest
// first, so every picture of the game fits one texture.
#include "platform/render/Rect.h"

#include <optional>
#include <vector>

namespace gemhop::platform {

class AtlasPacker {
public:
    struct Size {
        int w = 0, h = 0;
    };
    struct Result {
        int width = 0, height = 0;   // the atlas: a power of two wide, as tall as its shelves need
        std::vector<RectI> places;  // one per input, in input order, without the padding
    };

    // Places every size with `padding` empty pixels around it, in the smallest
    // square-ish atlas (a power of two wide) up to `maxSize` on a side; nullopt when they do not fit.
    static std::optional<Result> pack(const std::vector<Size>& sizes, int padding = 1, int maxSize = 4096);

private:
    static bool packInto(const std::vector<Size>& sizes, const std::vector<size_t>& order, int padding, int width,
                         int maxHeight, Result& out);
};

}  // namespace gemhop::platform
