#pragma once
// A sprite: a named picture in a texture (normally one frame of the pixel-art
// atlas), with its pivot and the scale of 16 pixels to one world unit. Sprites
// are assets: Engine::current().assets().find<Sprite>("coin_2").
#include "platform/core/Math.h"
#include "platform/render/ArtSheet.h"
#include "platform/render/Rect.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace gemhop::platform {

class Texture;

struct Sprite {
    static constexpr float kPixelsPerUnit = 16;

    std::string name;
    Texture* texture = nullptr;
    RectI rect;              // where the picture is in the texture
    RectI mirroredRect;      // the same picture mirrored left to right; empty when there is none
    Vec2 pivot{};            // pixels from the picture's top left; drawn at the object's position
    float pixelsPerUnit = kPixelsPerUnit;
    ArtSheet::Border border;  // for sliced drawing (panels, buttons)

    // Size in world units at scale 1.
    Vec2 worldSize() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
    // How far from the pivot the picture reaches at scale 1 along either axis, however it is
    // mirrored or turned (world units, with a pixel for rounding).
    float reach() const {
        if (!(pixelsPerUnit > 0)) return 0;
        float across = std::max(std::fabs(pivot.x), std::fabs(static_cast<float>(rect.w) - pivot.x));
        float down = std::max(std::fabs(pivot.y), std::fabs(static_cast<float>(rect.h) - pivot.y));
        return (across + down + 1) / pixelsPerUnit;
    }
    // The pivot as a fraction of the size, from the bottom left (0.5, 0.5 is the centre).
    Vec2 normalizedPivot() const {
        return rect.w > 0 && rect.h > 0 ? Vec2{pivot.x / rect.w, 1 - pivot.y / rect.h} : Vec2{0.5f, 0.5f};
    }
};

}  // namespace gemhop::platform
