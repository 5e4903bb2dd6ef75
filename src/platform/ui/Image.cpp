#include "platform/ui/Image.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/render/Painter.h"
#include "platform/ui/UiRect.h"

#include <algorithm>
#include <cmath>

namespace gemhop::platform {

GEMHOP_COMPONENT(Image, Graphic) {
    EnumNames<ImageType>::names = {{"Simple", 0}, {"Sliced", 1}, {"Filled", 2}};
    t.field("sprite", &Image::sprite);
    t.field("imageType", &Image::type);  // "type" names the component in data
    t.field("fillAmount", &Image::fillAmount);
    t.field("preserveAspect", &Image::preserveAspect);
}

bool Image::setSprite(std::string_view name) {
    if (!Engine::exists()) return false;
    Sprite* s = Engine::current().assets().find<Sprite>(name);
    if (!s) return false;
    setSprite(s);
    return true;
}

void Image::setNativeSize() {
    const Sprite* s = sprite.get();
    if (!s) return;
    if (auto* r = getComponent<UiRect>()) r->setSize({static_cast<float>(s->rect.w), static_cast<float>(s->rect.h)});
}

void Image::paint(Painter& painter, const RectI& rect, Color colour, bool mirrorX, bool mirrorY) {
    const Sprite* s = sprite.get();
    if (!s) {
        painter.fill(rect, colour);
        return;
    }
    switch (type) {
        case ImageType::Sliced: painter.sliced(*s, rect, colour); break;
        case ImageType::Filled: painter.filledHorizontal(*s, rect, colour, fillAmount); break;
        case ImageType::Simple: {
            RectI r = rect;
            if (preserveAspect && s->rect.w > 0 && s->rect.h > 0 && r.w > 0 && r.h > 0) {
                float f = std::min(static_cast<float>(r.w) / s->rect.w, static_cast<float>(r.h) / s->rect.h);
                int w = static_cast<int>(std::lround(s->rect.w * f)), h = static_cast<int>(std::lround(s->rect.h * f));
                r = {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
            }
            painter.sprite(*s, r, colour, mirrorX, mirrorY);
            break;
        }
    }
}

}  // namespace gemhop::platform
