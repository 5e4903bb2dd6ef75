#pragma once
// A decoded picture from outside the program (a download, a cached file): RGBA, 8 bits a
// channel, rows from the top. Decoding refuses what is not a picture and what is too large to
// hold, by its header, before any pixel is decoded; a broken file gives an error, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gemhop::platform {

struct Picture {
    // Far above any promotion picture; 4096 × 4096 RGBA is 64 MiB.
    static constexpr int kMaxSide = 4096;

    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }

    // PNG, JPEG, GIF, BMP… whatever stb reads. False, with `error`, for anything else or for a
    // picture wider or taller than `maxSide`.
    static bool decode(const std::uint8_t* data, std::size_t size, Picture& out, std::string& error,
                       int maxSide = kMaxSide);
    static bool decode(std::string_view bytes, Picture& out, std::string& error, int maxSide = kMaxSide) {
        return decode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), out, error, maxSide);
    }
    // The picture as a PNG file's bytes; empty when the picture is empty.
    std::string encodePng() const;
};

}  // namespace gemhop::platform
