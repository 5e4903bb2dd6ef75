#pragma once
// Rectangles in pixels: RectI for whole pixels (atlas regions, canvas areas),
// Rect for positions that may fall between pixels. Both have their origin at the
// top left with y growing downwards unless a caller says otherwise.
#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>

namespace gemhop::platform {

struct RectI {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const RectI&) const = default;
    constexpr int right() const { return x + w; }
    constexpr int bottom() const { return y + h; }
    constexpr bool empty() const { return w <= 0 || h <= 0; }
    constexpr bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const Rect&) const = default;
    constexpr float right() const { return x + w; }
    constexpr float bottom() const { return y + h; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + w, y + h}; }
    constexpr Vec2 size() const { return {w, h}; }
    constexpr Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    // Half-open on the far edges, so two rectangles that share an edge never both contain a point.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    bool overlaps(const Rect& o) const { return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom(); }
    static Rect fromMinMax(Vec2 a, Vec2 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    }
    RectI rounded() const {
        int x0 = static_cast<int>(std::lround(x)), y0 = static_cast<int>(std::lround(y));
        int x1 = static_cast<int>(std::lround(x + w)), y1 = static_cast<int>(std::lround(y + h));
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace gemhop::platform

#include "platform/core/FieldCodec.h"

namespace gemhop::platform {

// Rectangles in data: [x, y, width, height].
template <>
struct FieldCodec<Rect> {
    static void read(Rect& v, const json& j, LoadContext&) {
        codec_detail::expectArray(j, 4, 4, "[x, y, width, height]");
        v = {codec_detail::number(j[0]), codec_detail::number(j[1]), codec_detail::number(j[2]),
             codec_detail::number(j[3])};
    }
    static json write(const Rect& v) { return json::array({v.x, v.y, v.w, v.h}); }
};

}  // namespace gemhop::platform
