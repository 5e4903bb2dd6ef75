/*
 * Keeps a list of the enabled cameras and converts points between world, viewport and canvas-pixel
 * coordinates. onEnable and onDisable maintain the list, which main() and all() then read. The
 * screen conversions go through the viewport ones and add the vertical flip, because canvas y runs
 * down while world y runs up. The canvas size is read from RenderSettings at each call, but size
 * is derived from it once, at construction.
 */
#include "platform/render/Camera.h"

#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Sprite.h"

#include <algorithm>

namespace gemhop::platform {

GEMHOP_COMPONENT(Camera, Component) {
    t.field("size", &Camera::size);
    t.field("backgroundColor", &Camera::backgroundColor);
    t.field("depth", &Camera::depth);
    t.field("cullingMask", &Camera::cullingMask);
}

namespace {
std::vector<Camera*>& enabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera::Camera() : size(RenderSettings::current().canvasHeight / (2 * Sprite::kPixelsPerUnit)) {}

// Erases here as well, so the list keeps no pointer to a destroyed camera even if onDisable did
// not run first.
Camera::~Camera() { std::erase(enabledCameras(), this); }

void Camera::onEnable() {
    auto& list = enabledCameras();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Camera::onDisable() { std::erase(enabledCameras(), this); }

Camera* Camera::main() {
    auto& list = enabledCameras();
    for (Camera* c : list)
        if (c->compareTag("MainCamera")) return c;
    return list.empty() ? nullptr : list.front();
}

const std::vector<Camera*>& Camera::all() { return enabledCameras(); }

float Camera::aspect() const {
    const auto& s = RenderSettings::current();
    return static_cast<float>(s.canvasWidth) / static_cast<float>(s.canvasHeight);
}

float Camera::pixelsPerUnit() const {
    return size > 0 ? RenderSettings::current().canvasHeight / (2 * size) : Sprite::kPixelsPerUnit;
}

Vec3 Camera::viewportToWorld(Vec3 v) const {
    Vec3 c = transform().position();
    return {c.x + (v.x - 0.5f) * 2 * halfWidth(), c.y + (v.y - 0.5f) * 2 * size, c.z + v.z};
}

// Undoes viewportToWorld. A zero or negative size maps that axis to the middle, 0.5, instead of
// dividing by zero.
Vec3 Camera::worldToViewport(Vec3 w) const {
    Vec3 c = transform().position();
    float hw = halfWidth(), hh = size;
    return {hw > 0 ? (w.x - c.x) / (2 * hw) + 0.5f : 0.5f, hh > 0 ? (w.y - c.y) / (2 * hh) + 0.5f : 0.5f, w.z - c.z};
}

// Pixel y 0 becomes viewport y 1, the top of the view. Viewport z 0 puts the result at the
// camera's own depth.
Vec3 Camera::screenToWorld(Vec2 p) const {
    const auto& s = RenderSettings::current();
    return viewportToWorld({p.x / s.canvasWidth, 1 - p.y / s.canvasHeight, 0});
}

Vec2 Camera::worldToScreen(Vec3 w) const {
    const auto& s = RenderSettings::current();
    Vec3 v = worldToViewport(w);
    return {v.x * s.canvasWidth, (1 - v.y) * s.canvasHeight};
}

Rect Camera::viewBounds() const {
    Vec3 c = transform().position();
    return {c.x - halfWidth(), c.y - size, 2 * halfWidth(), 2 * size};
}

}  // namespace gemhop::platform
