/*
 * Draws a picture stretched over the widget's rectangle; both setters fill one slot, picture_,
 * which currentTexture prefers to the texture asset named in data.
 */
#include "platform/ui/RawImage.h"

#include "platform/core/Reflection.h"
#include "platform/render/Painter.h"

namespace gemhop::platform {

GEMHOP_COMPONENT(RawImage, Graphic) {
    t.field("texture", &RawImage::texture);
    t.field("uvRect", &RawImage::uvRect);
}

void RawImage::setTexture(std::shared_ptr<Texture> t) { picture_ = std::move(t); }

bool RawImage::setPicture(int width, int height, std::vector<std::uint8_t> rgba) {
    // A 2 by 3 picture needs exactly 24 bytes; a refused call leaves the current picture as it
    // was.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) return false;
    // A texture that others also hold, such as one given to setTexture, is replaced rather than
    // overwritten, so they keep their pixels.
    if (!picture_ || picture_.use_count() > 1) picture_ = std::make_shared<Texture>();
    picture_->setPixels(width, height, std::move(rgba));
    return true;
}

Texture* RawImage::currentTexture() const { return picture_ ? picture_.get() : texture.get(); }

void RawImage::paint(Painter& painter, const RectI& rect, Color colour, bool, bool) {
    // Pictures are shown as they are: negative scales do not mirror them.
    Texture* t = currentTexture();
    if (!t || t->width() <= 0) return;
    painter.texture(*t, Rect::fromMinMax(uvRect.min(), uvRect.max()), rect, colour);
}

}  // namespace gemhop::platform
