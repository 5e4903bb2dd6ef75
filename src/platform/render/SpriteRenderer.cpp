/*
 * Works out from a sprite, the transform and the flip flags what area a picture covers, how far it
 * can reach and whether it shows at all, and hands the drawing to the WorldView. The sprite is
 * looked up through its asset reference at each call, so a missing one gives empty bounds, a reach
 * of 0 and nothing to show.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/render/WorldView.h"

#include <algorithm>
#include <cmath>

namespace gemhop::platform {

GEMHOP_COMPONENT(SpriteRenderer, Renderer) {
    t.field("sprite", &SpriteRenderer::sprite);
    t.field("color", &SpriteRenderer::color);
    t.field("flipX", &SpriteRenderer::flipX);
    t.field("flipY", &SpriteRenderer::flipY);
}

void SpriteRenderer::setSprite(Sprite* s) {
    sprite.asset = s;
    // Assigned in place: an animation switching frames allocates nothing once the name fits.
    if (s) sprite.name = s->name;
    else sprite.name.clear();
    // The index may hold this renderer under the old picture's reach; a larger picture would
    // otherwise be passed over near the view's edge.
    reachChanged();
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
    // Mirroring turns the picture about its pivot: 16 pixels wide with the pivot at 4, px goes
    // from 0.25 to 0.75, so at scale 1 the left edge moves from 0.25 to 0.75 units left of the
    // position.
    if (mirroredX()) px = 1 - px;
    if (mirroredY()) py = 1 - py;
    return {p.x - px * w, p.y - py * h, w, h};
}

bool SpriteRenderer::showing() const {
    const Sprite* s = sprite.get();
    return s && s->texture && color.a > 0;
}

float SpriteRenderer::reach() const {
    const Sprite* s = sprite.get();
    if (!s) return 0;
    Vec3 scale = transform().lossyScale();
    // The larger scale serves both axes, since a turned picture can bring either one to lie along
    // x.
    return s->reach() * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

// The sprite is dereferenced unchecked, so call this only while showing() holds. Returns 1 when
// the view reports the sprite drawn, otherwise 0.
int SpriteRenderer::draw(WorldView& view, Vec3 position) {
    const Transform& t = transform();
    return view.drawSprite(*sprite.get(), position, t.lossyScale(), t.rotation(), flipX, flipY, color) ? 1 : 0;
}

}  // namespace gemhop::platform
