#pragma once
// A picture that is not a sprite of the atlas: a texture asset named in data, or a
// picture handed over at run time (a downloaded promotion image), drawn stretched
// over the rectangle. uvRect picks the part of the picture shown (0..1, from its top left).
#include "platform/core/Assets.h"
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace gemhop::platform {

class RawImage : public Graphic {
public:
    AssetRef<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    // Shows a texture made elsewhere (kept alive while shown).
    void setTexture(std::shared_ptr<Texture> texture);
    // Shows a picture of RGBA pixels, rows from the top; false when the size does not match.
    bool setPicture(int width, int height, std::vector<std::uint8_t> rgba);
    // What is drawn: the picture handed over, else the named texture; nullptr for nothing.
    Texture* currentTexture() const;

    void paint(Painter& painter, const RectI& rect, Color colour, bool mirrorX, bool mirrorY) override;

private:
    std::shared_ptr<Texture> picture_;
};

}  // namespace gemhop::platform
