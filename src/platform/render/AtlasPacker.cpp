#include "platform/render/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace gemhop::platform {

bool AtlasPacker::packInto(const std::vector<Size>& sizes, const std::vector<size_t>& order, int padding, int width,
                           int maxHeight, Result& out) {
    out.places.assign(sizes.size(), RectI{});
    int x = 0, y = 0, shelfHeight = 0;
    for (size_t i : order) {
        int w = sizes[i].w + 2 * padding, h = sizes[i].h + 2 * padding;
        if (sizes[i].w <= 0 || sizes[i].h <= 0) continue;  // nothing to place
        if (w > width) return false;
        if (x + w > width) {  // the shelf is full: start a new one above the tallest of it
            y += shelfHeight;
            x = 0;
            shelfHeight = 0;
        }
        if (y + h > maxHeight) return false;
        out.places[i] = RectI{x + padding, y + padding, sizes[i].w, sizes[i].h};
        x += w;
        shelfHeight = std::max(shelfHeight, h);
    }
    // As tall as the shelves need: a power of two would leave up to half of it empty (the
    // atlas is held twice in memory in a window drawn in software).
    out.width = width;
    out.height = std::max(y + shelfHeight, 1);
    return true;
}

std::optional<AtlasPacker::Result> AtlasPacker::pack(const std::vector<Size>& sizes, int padding, int maxSize) {
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Tallest first, then widest, then input order: the same inputs always give the same atlas.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (sizes[a].h != sizes[b].h) return sizes[a].h > sizes[b].h;
        return sizes[a].w > sizes[b].w;
    });
    long long area = 0;
    int widest = 1;
    for (auto& s : sizes) {
        if (s.w <= 0 || s.h <= 0) continue;
        area += static_cast<long long>(s.w + 2 * padding) * (s.h + 2 * padding);
        widest = std::max(widest, s.w + 2 * padding);
    }
    int width = 16;
    while (width < widest || static_cast<long long>(width) * width < area) width *= 2;
    for (; width <= maxSize; width *= 2) {
        Result r;
        // Prefer an atlas no taller than it is wide.
        if (packInto(sizes, order, padding, width, width, r)) return r;
    }
    Result r;
    if (packInto(sizes, order, padding, maxSize, maxSize, r)) return r;
    return std::nullopt;
}

}  // namespace gemhop::platform
