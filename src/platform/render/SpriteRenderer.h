#pragma once
// Draws a sprite at its object's position: pivot on the position, 16 pixels a world
// unit, scaled and turned with the transform. A negative scale mirrors it as the flip
// flags do (both together cancel). Its place in front or behind: see Renderer.
//
// Change the sprite through setSprite (the animator does): drawing then knows how far
// the new picture reaches.
#include "platform/core/Assets.h"
#include "platform/core/Math.h"
#include "platform/render/AlphaTarget.h"
#include "platform/render/Rect.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

#include <string_view>

namespace gemhop::platform {

class SpriteRenderer : public Renderer, public AlphaTarget {
public:
    AssetRef<Sprite> sprite;
    Color color{};  // multiplies the sprite's colours; alpha is the opacity
    bool flipX = false;
    bool flipY = false;

    void setSprite(Sprite* s);
    // Finds the sprite by name in the engine's assets; false (sprite unchanged) when there is none.
    bool setSprite(std::string_view name);

    float alpha() const override { return color.a; }
    void setAlpha(float a) override { color.a = a; }

    // The drawn area in world units (x, y at the bottom left), ignoring rotation; empty without a sprite.
    Rect bounds() const;
    // Whether the picture is drawn mirrored left to right / upside down, counting negative scales.
    bool mirroredX() const;
    bool mirroredY() const;

    bool showing() const override;
    float reach() const override;
    int draw(WorldView& view, Vec3 position) override;
};

}  // namespace gemhop::platform
