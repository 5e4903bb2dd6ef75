#pragma once
// The root of an interface tree. A screen canvas covers the whole canvas (the screen,
// in pixels) and is drawn above the world; canvases are drawn in increasing
// sortingOrder (then in the order they were enabled), and the later ones are hit first.
// A world canvas (renderMode "World") is a rectangle of sizeDelta pixels of its UiRect
// placed at its object's position in the world, 16 pixels a unit (score pop-ups); it is
// drawn after the world and before the screen canvases. A canvas below another canvas is
// part of the outer one.
#include "platform/core/Component.h"

#include <cstdint>
#include <vector>

namespace gemhop::platform {

enum class CanvasMode { Screen, World };

class Canvas : public Component {
public:
    ~Canvas() override;

    CanvasMode renderMode = CanvasMode::Screen;
    int sortingOrder = 0;

    // Enabled canvases on active objects, in the order they were enabled.
    static const std::vector<Canvas*>& all();
    std::uint64_t enableSequence() const { return sequence_; }

    void onEnable() override;
    void onDisable() override;

private:
    std::uint64_t sequence_ = 0;
};

}  // namespace gemhop::platform
