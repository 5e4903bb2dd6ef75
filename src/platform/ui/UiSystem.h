#pragma once
// The interface in the frame. Once every window, replayed or injected event of the
// frame has arrived (step 1, before any update, also while the time scale is 0),
// touches are delivered to the widgets, so an on-screen control acts in the frame it
// is touched; in the animation step the immediate-mode clients draw their windows. At drawing time the
// world canvases, the screen canvases, the keyboard focus frame (FocusNavigator) and
// then the immediate-mode windows are drawn over the world.
//
// A touch belongs to the widget it went down on (the topmost widget there that catches
// touches; the button or slider on it or above it handles it), until it comes up. A
// press and a release arriving in the same frame are delivered in that order.
#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/ui/Gui.h"
#include "platform/ui/UiLayout.h"

#include <memory>
#include <vector>

namespace gemhop::platform {

class Engine;
class GraphicsDevice;
class Painter;
class Selectable;

class UiSystem : public EngineSystem {
public:
    static constexpr int kOrder = -50;

    explicit UiSystem(Engine& engine);
    ~UiSystem() override;

    void inputReady() override;
    void animate(float dt) override;
    void dump(nlohmann::json& snapshot) const override;

    // The layout rebuilt now.
    UiLayout& freshLayout();
    Gui& gui() { return gui_; }
    // Delivers this frame's touches to the widgets (inputReady; tests may call it).
    void deliverTouches();
    // Draws the canvases of one kind.
    void paint(GraphicsDevice& device, bool worldCanvases);

private:
    void paintFocus(Painter& painter);

    struct Hold {
        int touch;
        Ref<Selectable> target;
    };

    Engine& engine_;
    UiLayout layout_;
    Gui gui_;
    std::vector<Hold> holds_;
    std::shared_ptr<UiSystem*> self_;
};

}  // namespace gemhop::platform
