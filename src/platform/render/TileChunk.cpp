/*
 * Turns the flat number list of a tile layer into ready cells once, in awake, and then only walks
 * those cells in draw. Checking up front lets draw use a cell's sprite without testing it again.
 * The same pass works out how far the tiles reach from the object, and an empty cell list makes
 * showing() false.
 */
#include "platform/render/TileChunk.h"

#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/render/WorldView.h"
#include "platform/services/Log.h"

#include <algorithm>
#include <cmath>

namespace gemhop::platform {

GEMHOP_COMPONENT(TileChunk, Renderer) {
    t.field("sprites", &TileChunk::sprites);
    t.field("tiles", &TileChunk::tiles);
}

void TileChunk::awake() {
    cells_.clear();
    reach_ = 0;
    if (tiles.size() % 3 != 0)
        Log::error("TileChunk on '{}': {} numbers in \"tiles\", not three a tile; the last tile is left out",
                   object().path(), tiles.size());
    int skipped = 0;
    for (size_t i = 0; i + 2 < tiles.size(); i += 3) {
        int column = tiles[i], row = tiles[i + 1], index = tiles[i + 2];
        const Sprite* s = index >= 0 && static_cast<size_t>(index) < sprites.size() ? sprites[static_cast<size_t>(index)].get() : nullptr;
        // Written as !(x > 0) so that a NaN is turned away too; drawSprite divides by
        // pixelsPerUnit.
        if (!s || !s->texture || !(s->pixelsPerUnit > 0)) {
            ++skipped;
            continue;
        }
        Vec2 offset{static_cast<float>(column) + 0.5f, -(static_cast<float>(row) + 0.5f)};
        cells_.push_back({s, offset});
        // Column 2, row 1 gives offset (2.5, -1.5); with a sprite reach of 0.5 the axes need 3.0
        // and 2.0, so reach_ becomes at least 3.0.
        reach_ = std::max({reach_, std::fabs(offset.x) + s->reach(), std::fabs(offset.y) + s->reach()});
    }
    if (skipped > 0)
        Log::error("TileChunk on '{}': {} tiles name no picture among its {} sprites; they are left out",
                   object().path(), skipped, sprites.size());
}

int TileChunk::draw(WorldView& view, Vec3 position) {
    int drawn = 0;
    const Color white{};
    for (const Cell& c : cells_) {
        Vec3 at{position.x + c.offset.x, position.y + c.offset.y, position.z};
        if (view.drawSprite(*c.sprite, at, {1, 1, 1}, 0, false, false, white)) ++drawn;
    }
    return drawn;
}

}  // namespace gemhop::platform
