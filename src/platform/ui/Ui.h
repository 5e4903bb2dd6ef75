#pragma once
// Questions about the interface from anywhere in the game.
#include "platform/core/Math.h"
#include "platform/render/Rect.h"

namespace gemhop::platform {

class Object;

class Ui {
public:
    // Whether any current touch (the mouse is touch 0) is over a widget that catches
    // touches, or over an immediate-mode window.
    static bool isPointerOverWidget();
    static bool isPointerOverWidget(int touchId);
    // The same for a point of the canvas (pixels from the top left).
    static bool isOverWidget(Vec2 canvasPoint);
    // The object of the topmost widget at a point that catches touches; nullptr for none.
    static Object* widgetAt(Vec2 canvasPoint);

    // An object's rectangle on the canvas (pixels from the top left) and in its children's
    // layout space; false when it is not under an active canvas.
    static bool screenRectOf(const Object& object, Rect& out);
    static bool layoutRectOf(const Object& object, Rect& out);
};

}  // namespace gemhop::platform
