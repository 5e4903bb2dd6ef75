#pragma once
// A horizontal slider: value 0..1 from left to right. The fill rectangle is stretched
// from the left edge to the value, the handle (if any) stands at the value. Touching
// it and dragging sets the value; every change calls onValueChanged (the bindings get
// the value unless they give an argument) and the listeners.
#include "platform/core/Ref.h"
#include "platform/ui/OperationBinding.h"
#include "platform/ui/Selectable.h"

#include <functional>
#include <vector>

namespace gemhop::platform {

class UiRect;

class Slider : public Selectable {
public:
    float value = 0;
    Ref<UiRect> fillRect;
    Ref<UiRect> handleRect;
    std::vector<OperationBinding> onValueChanged;

    // Sets the value (clamped to 0..1), placing the fill and handle; a change notifies
    // unless `notify` is false.
    void setValue(float v, bool notify = true);
    // The operation "SetValue" (animation events, bindings).
    void setValueNotified(float v) { setValue(v, true); }
    int addListener(std::function<void(float)> listener);
    void removeAllListeners() { listeners_.clear(); }

    bool held() const override { return holder_ >= 0; }

    void start() override;
    void pointerDown(int touch, Vec2 p) override;
    void pointerMove(int touch, Vec2 p, bool inside) override;
    void pointerUp(int touch, Vec2 p, bool inside) override;
    void pointerCancel(int touch) override;
    void onDisable() override { holder_ = -1; }
    // Places the fill and handle for the current value.
    void placeParts();

private:
    void dragTo(Vec2 p);

    std::vector<std::pair<int, std::function<void(float)>>> listeners_;
    int nextListener_ = 1;
    int holder_ = -1;
};

}  // namespace gemhop::platform
