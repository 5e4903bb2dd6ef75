#pragma once
// The size of the screen the game draws on: the pixel-art canvas, in pixels.
// Interface layout, touches and the immediate-mode window all use these pixels.
#include "platform/render/RenderSettings.h"

namespace gemhop::platform {

class Screen {
public:
    static int width() { return RenderSettings::current().canvasWidth; }
    static int height() { return RenderSettings::current().canvasHeight; }
};

}  // namespace gemhop::platform
