#include "platform/render/SpriteRenderer.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace gemhop::platform {

GEMHOP_COMPONENT(SpriteRenderer, Component) {
    t.field("sprite", &SpriteRenderer::sprite);
    t.field("color", &SpriteRenderer::color);
    t.field("flipX", &SpriteRenderer::flipX);
    t.field("flipY", &SpriteRenderer::flipY);
    t.field("sortingLayer", &SpriteRenderer::sortingLayer);
    t.field("order", &SpriteRenderer::order);
}

namespace {
std::vector<SpriteRenderer*>& visibleList() {
    static std::vector<SpriteRenderer*> list;
    return list;
}
std::uint64_t nextSequence = 1;
}  // namespace

SpriteRenderer::~SpriteRenderer() {
    if (listed_) std::erase(visibleList(), this);
}

const std::vector<SpriteRenderer*>& SpriteRenderer::visible() { return visibleList(); }

void SpriteRenderer::onEnable() {
    sequence_ = nextSequence++;
    if (!listed_) visibleList().push_back(this);
    listed_ = true;
}

void SpriteRenderer::onDisable() {
    if (listed_) std::erase(visibleList(), this);
    listed_ = false;
}

bool SpriteRenderer::setSprite(std::string_view name) {
    if (!Engine::exists()) return false;
    Sprite* s = Engine::current().assets().find<Sprite>(name);
    if (!s) return false;
    setSprite(s);
    return true;
}

bool SpriteRenderer::mirroredX() const { return flipX != (transform().lossyScale().x < 0); }
bool SpriteRenderer::mirroredY() const { return flipY != (transform().lossyScale().y < 0); }

Rect SpriteRenderer::bounds() const {
    const Sprite* s = sprite.get();
    if (!s || s->rect.empty()) return {};
    Vec3 p = transform().position();
    Vec3 scale = transform().lossyScale();
    float w = s->rect.w / s->pixelsPerUnit * std::fabs(scale.x);
    float h = s->rect.h / s->pixelsPerUnit * std::fabs(scale.y);
    float px = s->pivot.x / s->rect.w, py = 1 - s->pivot.y / s->rect.h;  // from the bottom left
    if (mirroredX()) px = 1 - px;
    if (mirroredY()) py = 1 - py;
    return {p.x - px * w, p.y - py * h, w, h};
}

}  // namespace gemhop::platform
