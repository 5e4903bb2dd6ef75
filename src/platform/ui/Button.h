#pragma once
// A button. A click is a touch that went down on it and comes up still on it. For
// on-screen controls there are also press and release: press when the first touch
// goes down on it, release when the last touch holding it comes up or slides off
// (a touch that slid off no longer holds it and cannot click it). Several touches
// can hold different buttons at once (hold right while pressing jump).
//
// Each is a list of operation bindings (data) and of listeners (code). The keyboard and
// gamepads drive the same controls by calling press(), release() and click().
#include "platform/ui/OperationBinding.h"
#include "platform/ui/Selectable.h"

#include <functional>
#include <vector>

namespace gemhop::platform {

class Button : public Selectable {
public:
    std::vector<OperationBinding> onClick;
    std::vector<OperationBinding> onPress;
    std::vector<OperationBinding> onRelease;

    int addClickListener(std::function<void()> listener);
    int addPressListener(std::function<void()> listener);
    int addReleaseListener(std::function<void()> listener);
    void removeListener(int id);
    void removeAllListeners();

    // As if touched (keyboard, gamepad, tests); ignored while not interactable.
    void click();
    void press();
    void release();

    bool held() const override { return !holders_.empty() || pressedByCode_; }
    int clickCount() const { return clicks_; }

    void pointerDown(int touch, Vec2 p) override;
    void pointerMove(int touch, Vec2 p, bool inside) override;
    void pointerUp(int touch, Vec2 p, bool inside) override;
    void pointerCancel(int touch) override;
    void onDisable() override;

private:
    enum class Kind { Click, Press, Release };
    void fire(Kind kind);
    void letGo(int touch);

    struct Listener {
        int id;
        Kind kind;
        std::function<void()> fn;
    };
    std::vector<Listener> listeners_;
    std::vector<int> holders_;
    bool pressedByCode_ = false;
    int nextListener_ = 1;
    int clicks_ = 0;
};

}  // namespace gemhop::platform
