#pragma once
// An orthographic camera looking along +z at the world. `size` is half the view
// height in world units; the width follows the canvas's aspect. The default size
// shows the world at exactly 16 canvas pixels per unit.
//
// Viewport points run from (0, 0) at the bottom left of the view to (1, 1) at the
// top right; their z is the distance from the camera along its view. Screen points
// are canvas pixels from the top left, as touches report them. Rotation of the
// camera is not supported (its transform's rotation is ignored).
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Rect.h"

#include <vector>

namespace gemhop::platform {

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    float size;                                 // half the view height in world units
    Color backgroundColor{0.36f, 0.62f, 0.90f, 1};
    float depth = 0;                            // cameras draw in increasing depth
    LayerMask cullingMask{0xFFFFFFFFu};         // object layers this camera draws

    // The main camera: the first enabled one tagged "MainCamera", else the first enabled one.
    static Camera* main();
    // Enabled cameras in the order they were enabled.
    static const std::vector<Camera*>& all();

    float aspect() const;
    float halfWidth() const { return size * aspect(); }
    // Canvas pixels per world unit.
    float pixelsPerUnit() const;

    Vec3 viewportToWorld(Vec3 viewport) const;
    Vec3 worldToViewport(Vec3 world) const;
    Vec3 screenToWorld(Vec2 canvasPixel) const;
    Vec2 worldToScreen(Vec3 world) const;
    // The part of the world in view (world units, y up: x, y is the bottom left).
    Rect viewBounds() const;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace gemhop::platform
