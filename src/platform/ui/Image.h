#pragma once
// A sprite in a rectangle: stretched (Simple, or fitted when preserveAspect), with
// fixed corners (Sliced, by the sprite's border), or the left part of it (Filled, by
// fillAmount: bars). Without a sprite it is a plain rectangle of its colour (backdrops,
// fades). In data the kind is the field "imageType" ("type" names the component).
#include "platform/core/Assets.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

#include <string_view>

namespace gemhop::platform {

enum class ImageType { Simple, Sliced, Filled };

class Image : public Graphic {
public:
    AssetRef<Sprite> sprite;
    ImageType type = ImageType::Simple;
    float fillAmount = 1;
    bool preserveAspect = false;

    void setSprite(Sprite* s) { sprite.asset = s; sprite.name = s ? s->name : std::string(); }
    // Finds the sprite by name in the engine's assets; false (unchanged) when there is none.
    bool setSprite(std::string_view name);
    // Makes the rectangle the sprite's size in pixels.
    void setNativeSize();

    void paint(Painter& painter, const RectI& rect, Color colour, bool mirrorX, bool mirrorY) override;
};

}  // namespace gemhop::platform
