#pragma once
// Draws a sprite at its object's position: pivot on the position, 16 pixels a
// world unit, scaled and turned with the transform. A negative scale mirrors it
// as the flip flags do (both together cancel). What is in front is decided by the
// sorting layer, then `order`, then the farther z first, then the order in which
// the renderers were enabled.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/AlphaTarget.h"
#include "platform/render/Rect.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/Sprite.h"

#include <cstdint>
#include <vector>

namespace gemhop::platform {

class SpriteRenderer : public Component, public AlphaTarget {
public:
    ~SpriteRenderer() override;

    AssetRef<Sprite> sprite;
    Color color{};  // multiplies the sprite's colours; alpha is the opacity
    bool flipX = false;
    bool flipY = false;
    SortingLayer sortingLayer;
    int order = 0;

    void setSprite(Sprite* s) { sprite.asset = s; sprite.name = s ? s->name : std::string(); }
    // Finds the sprite by name in the engine's assets; false (sprite unchanged) when there is none.
    bool setSprite(std::string_view name);

    float alpha() const override { return color.a; }
    void setAlpha(float a) override { color.a = a; }

    // The drawn area in world units (x, y at the bottom left), ignoring rotation; empty without a sprite.
    Rect bounds() const;
    // Whether the picture is drawn mirrored left to right / upside down, counting negative scales.
    bool mirroredX() const;
    bool mirroredY() const;

    // Renderers that are enabled on active objects, in the order they were enabled.
    static const std::vector<SpriteRenderer*>& visible();
    std::uint64_t enableSequence() const { return sequence_; }

    void onEnable() override;
    void onDisable() override;

private:
    std::uint64_t sequence_ = 0;
    bool listed_ = false;
};

}  // namespace gemhop::platform
