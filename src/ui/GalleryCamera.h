#pragma once
// The gallery's view (data/scenes/gallery.json): the rows of kinds are taller than the
// view, so the camera carrying this component scrolls up and down between `top` and
// `bottom` (world heights of its middle) while Up or Down (W or S, a gamepad's pad up
// or down) is held, at `speed` units a second of real time.
#include "platform/core/Component.h"

namespace gemhop {

class GalleryCamera : public platform::Component {
public:
    float top = 0;
    float bottom = 0;
    float speed = 8;

    void update() override;
};

}  // namespace gemhop
