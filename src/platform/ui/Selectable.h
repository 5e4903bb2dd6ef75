#pragma once
// The common part of buttons and sliders: whether touches reach it, and the tint it
// gives its target graphic (normal, pressed, disabled). It is disabled when it is not
// interactable or a canvas group above it is not.
//
// Touches are delivered by the interface once a frame: a touch that goes down on a
// widget belongs to it until it goes up (moves are reported with whether the touch is
// still inside the widget's rectangle).
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace gemhop::platform {

class Graphic;

class Selectable : public Component {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // empty: the graphic on the same object
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    Graphic* graphic() const;
    // Whether some touch holds it now.
    virtual bool held() const { return false; }
    // The tint for its graphic, given whether the groups above let it be used.
    Color currentTint(bool groupsInteractable) const;

    // Delivered by the interface; `p` is in canvas pixels from the top left.
    virtual void pointerDown(int /*touch*/, Vec2 /*p*/) {}
    virtual void pointerMove(int /*touch*/, Vec2 /*p*/, bool /*inside*/) {}
    virtual void pointerUp(int /*touch*/, Vec2 /*p*/, bool /*inside*/) {}
    // The touch no longer counts (the widget became disabled while held): no click.
    virtual void pointerCancel(int /*touch*/) {}
};

}  // namespace gemhop::platform
