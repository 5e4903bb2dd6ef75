#pragma once
// The base of the components that draw into the world: sprites, and chunks of a tile
// layer. What is in front is decided by the sorting layer, then `order`, then the
// farther z first, then the order in which the renderers were enabled.
//
// Life: while it is enabled on an active object a renderer is in the SpriteIndex, which
// lets a frame look only at what is near the view; its place there is kept here. It
// counts as standing until its object first moves (it watches the object until then),
// and as moving from that moment until it is disabled.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/SortingLayer.h"

#include <cstdint>

namespace gemhop::platform {

class WorldView;

class Renderer : public Component {
public:
    ~Renderer() override;

    SortingLayer sortingLayer;
    int order = 0;

    std::uint64_t enableSequence() const { return sequence_; }

    // Whether it has anything to draw now.
    virtual bool showing() const = 0;
    // How far from its object's position, along either axis, what it draws can reach
    // (world units).
    virtual float reach() const = 0;
    // Draws what of it is in the view, its object being at `position`; returns how many
    // pictures it drew.
    virtual int draw(WorldView& view, Vec3 position) = 0;

    void onEnable() override;
    void onDisable() override;
    void objectChanged(ObjectChange change) override;

protected:
    // Subclasses call this when what they draw may now reach farther (a new picture).
    void reachChanged();

private:
    friend class SpriteIndex;
    enum class Place : std::uint8_t { None, Standing, Moving };

    std::uint64_t sequence_ = 0;
    Place place_ = Place::None;
    int column_ = 0;  // standing: the index's column
    int slot_ = -1;   // its position in that column or in the moving list
};

}  // namespace gemhop::platform
