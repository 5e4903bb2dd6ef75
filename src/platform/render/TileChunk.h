#pragma once
// A block of a tile layer drawn as one: tiles on a grid of whole world units, each a
// sprite centred in its cell. Level maps are built of these, one object a few columns
// wide instead of one object a tile, so a long level costs its drawing nothing for the
// parts out of view.
//
// Data: `sprites`, the pictures it uses; `tiles`, three numbers a tile: its column and
// row (cells from the object's position, which is the top left corner of cell 0, 0;
// columns run right and rows down, as in the map) and the index of its picture in
// `sprites`. The object's rotation and scale are not applied. Tiles that name no picture
// are left out with a logged error.
#include "platform/core/Assets.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

#include <vector>

namespace gemhop::platform {

class TileChunk : public Renderer {
public:
    std::vector<AssetRef<Sprite>> sprites;
    std::vector<int> tiles;

    void awake() override;

    bool showing() const override { return !cells_.empty(); }
    float reach() const override { return reach_; }
    int draw(WorldView& view, Vec3 position) override;

    // The tiles it draws (after the checks of awake).
    size_t tileCount() const { return cells_.size(); }

private:
    struct Cell {
        const Sprite* sprite;
        Vec2 offset;  // of the cell's centre from the object's position
    };
    std::vector<Cell> cells_;
    float reach_ = 0;
};

}  // namespace gemhop::platform
