/*
 * Moves its own object up or down once per update while a key is held, keeping x and z and holding
 * y within the two limits.
 */
#include "ui/GalleryCamera.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

#include <algorithm>
#include <initializer_list>

namespace gemhop {

using namespace platform;

namespace {
bool anyKeyHeld(const Input& in, std::initializer_list<Key> keys) {
    return std::any_of(keys.begin(), keys.end(), [&](Key k) { return in.getKey(k); });
}
}  // namespace

void GalleryCamera::update() {
    const Input& in = object().scene().engine().input();
    Transform& t = transform();
    Vec3 p = t.position();
    float y = p.y;
    // Unscaled time keeps the scroll going when game time is slowed or stopped. Holding both
    // directions cancels out.
    if (anyKeyHeld(in, {Key::Up, Key::W, Key::PadUp})) y += speed * Time::unscaledDeltaTime();
    if (anyKeyHeld(in, {Key::Down, Key::S, Key::PadDown})) y -= speed * Time::unscaledDeltaTime();
    // std::clamp needs its low bound first, so min and max let top and bottom be given in either
    // order. A camera that starts outside the range is pulled in without a key press.
    y = std::clamp(y, std::min(top, bottom), std::max(top, bottom));
    if (y != p.y) t.setPosition({p.x, y, p.z});
}

GEMHOP_COMPONENT(GalleryCamera, platform::Component) {
    t.field("top", &GalleryCamera::top);
    t.field("bottom", &GalleryCamera::bottom);
    t.field("speed", &GalleryCamera::speed);
}

}  // namespace gemhop
