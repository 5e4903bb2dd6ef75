/*
 * Shifts a group of tiles by a share of the camera's movement and reuses the leftmost tile at the
 * right end. start collects the tiles; lateUpdate moves the group before it measures the rightmost
 * tile, and calls Scroll when the camera is near it. leftIndex and rightIndex treat the tile list
 * as a ring: tiles change place in the world, while their order in the list stays.
 */
#include "world/ScrollingBackground.h"

#include "platform/core/Reflection.h"
#include "platform/render/Camera.h"
#include "platform/services/Log.h"

namespace gemhop {

using namespace platform;

void ScrollingBackground::start() {
    Camera* cam = Camera::main();
    CameraTransform = cam ? &cam->object() : nullptr;
    if (!CameraTransform) Log::error("ScrollingBackground on '{}': there is no main camera to follow", object().path());
    BackgroundTransforms.clear();
    for (auto& child : object().children()) BackgroundTransforms.emplace_back(child.get());
    if (BackgroundTransforms.empty()) Log::warning("ScrollingBackground on '{}': no tiles", object().path());
    // Child order must run from left to right, since the first child is taken as the leftmost tile
    // and the last as the rightmost. With no tiles rightIndex is -1, and lateUpdate and Scroll
    // return before using it.
    leftIndex = 0;
    rightIndex = static_cast<int>(BackgroundTransforms.size()) - 1;
}

void ScrollingBackground::lateUpdate() {
    if (!CameraTransform || BackgroundTransforms.empty()) return;
    float cameraX = CameraTransform->transform().position().x;
    deltaX = cameraX - lastCameraX;
    transform().translate({deltaX * ParallaxSpeed, 0, 0});
    lastCameraX = cameraX;
    Object* rightmost = BackgroundTransforms[static_cast<size_t>(rightIndex)].get();
    if (rightmost && cameraX > rightmost->transform().position().x - viewZone) Scroll();
}

void ScrollingBackground::Scroll() {
    if (BackgroundTransforms.empty()) return;
    Object* left = BackgroundTransforms[static_cast<size_t>(leftIndex)].get();
    Object* right = BackgroundTransforms[static_cast<size_t>(rightIndex)].get();
    if (!left || !right) return;  // a tile was destroyed: the others stay where they are
    // Three tiles 24 wide at x 0, 24 and 48 with viewZone 10: once the camera passes 38, tile 0
    // goes to 48 + 24 = 72, rightIndex becomes 0 and leftIndex 1.
    Transform& moved = left->transform();
    moved.setPosition({right->transform().position().x + backgroundLength, moved.position().y, 0});
    rightIndex = leftIndex;
    leftIndex = (leftIndex + 1) % static_cast<int>(BackgroundTransforms.size());
}

GEMHOP_COMPONENT(ScrollingBackground, platform::Component) {
    t.field("backgroundLength", &ScrollingBackground::backgroundLength);
    t.field("ParallaxSpeed", &ScrollingBackground::ParallaxSpeed);
    t.field("CameraTransform", &ScrollingBackground::CameraTransform);
    t.field("BackgroundTransforms", &ScrollingBackground::BackgroundTransforms);
    t.field("viewZone", &ScrollingBackground::viewZone);
    t.field("leftIndex", &ScrollingBackground::leftIndex);
    t.field("rightIndex", &ScrollingBackground::rightIndex);
    t.field("lastCameraX", &ScrollingBackground::lastCameraX);
    t.field("deltaX", &ScrollingBackground::deltaX);
    t.operation("Scroll", &ScrollingBackground::Scroll);
}

}  // namespace gemhop
