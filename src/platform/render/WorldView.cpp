#include "platform/render/WorldView.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace gemhop::platform {

WorldView::WorldView(GraphicsDevice& device, const Camera& camera)
    : device_(device), width_(device.canvasWidth()), height_(device.canvasHeight()),
      pixelsPerUnit_(camera.pixelsPerUnit()) {
    Vec3 cam = camera.transform().position();
    // The camera snaps to whole canvas pixels, so things placed on the pixel grid stay on it.
    cameraX_ = std::lround(cam.x * pixelsPerUnit_);
    cameraY_ = std::lround(cam.y * pixelsPerUnit_);
    center_ = {cam.x, cam.y};
    float k = pixelsPerUnit_ > 0 ? pixelsPerUnit_ : 1;
    halfSize_ = {static_cast<float>(width_) / 2 / k, static_cast<float>(height_) / 2 / k};
}

bool WorldView::near(Vec3 p, float reach) const {
    // Written so that a position that is not a number counts as near: drawSprite decides.
    return !(std::fabs(p.x - center_.x) > halfSize_.x + reach) && !(std::fabs(p.y - center_.y) > halfSize_.y + reach);
}

bool WorldView::drawSprite(const Sprite& s, Vec3 p, Vec3 scale, float rotation, bool flipX, bool flipY, Color tint) {
    const float k = pixelsPerUnit_;
    const int W = width_, H = height_;
    float sx = std::fabs(scale.x) * k / s.pixelsPerUnit, sy = std::fabs(scale.y) * k / s.pixelsPerUnit;
    bool mx = flipX != (scale.x < 0), my = flipY != (scale.y < 0);
    float pivotLeft = mx ? s.rect.w - s.pivot.x : s.pivot.x;
    float pivotTop = my ? s.rect.h - s.pivot.y : s.pivot.y;
    long px = std::lround(p.x * k) - cameraX_ + W / 2;
    long py = H / 2 - (std::lround(p.y * k) - cameraY_);
    RectI dst{static_cast<int>(px - std::lround(pivotLeft * sx)), static_cast<int>(py - std::lround(pivotTop * sy)),
              static_cast<int>(std::lround(s.rect.w * sx)), static_cast<int>(std::lround(s.rect.h * sy))};
    // Off the canvas? (a turned sprite may reach as far as its diagonal)
    int reach = rotation != 0 ? std::max(dst.w, dst.h) : 0;
    if (dst.right() + reach <= 0 || dst.bottom() + reach <= 0 || dst.x - reach >= W || dst.y - reach >= H) return false;
    bool useMirror = mx && !s.mirroredRect.empty();
    Vec2 center{pivotLeft * sx, pivotTop * sy};
    device_.drawTexture(*s.texture, useMirror ? s.mirroredRect : s.rect, dst, tint, mx && !useMirror, my, rotation,
                        center);
    ++drawn_;
    return true;
}

}  // namespace gemhop::platform
