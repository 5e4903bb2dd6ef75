#pragma once
// One camera's view of the world while a frame is drawn: which part of the world the
// canvas shows, and the drawing of one picture there by the rules every world renderer
// follows: 16 canvas pixels a world unit, the camera snapped to whole canvas pixels, the
// sprite's pivot on the given position, scaled, mirrored and turned as given, and
// nothing drawn when the picture lies wholly off the canvas.
#include "platform/core/Math.h"

namespace gemhop::platform {

class Camera;
class GraphicsDevice;
struct Sprite;

class WorldView {
public:
    WorldView(GraphicsDevice& device, const Camera& camera);

    // The middle of the view and half its size, in world units.
    Vec2 center() const { return center_; }
    Vec2 halfSize() const { return halfSize_; }
    // Whether something at `position` that draws no farther than `reach` from it (along
    // either axis) can show in the view.
    bool near(Vec3 position, float reach) const;

    // Draws the picture with its pivot at `position`; false when it is off the canvas.
    bool drawSprite(const Sprite& sprite, Vec3 position, Vec3 scale, float rotation, bool flipX, bool flipY,
                    Color tint);
    int drawn() const { return drawn_; }

private:
    GraphicsDevice& device_;
    int width_, height_;
    float pixelsPerUnit_;
    long cameraX_, cameraY_;  // canvas pixels
    Vec2 center_, halfSize_;
    int drawn_ = 0;
};

}  // namespace gemhop::platform
