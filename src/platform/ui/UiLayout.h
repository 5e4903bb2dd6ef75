#pragma once
// The interface as it stands: every active object under the active canvases, in
// drawing order (canvases by sorting order; parents before children, children in
// order), each with its rectangle on the canvas and what the canvas groups above it
// say. Rebuilt whenever it is needed (touches, drawing, queries), so it never lags
// behind objects that moved or were switched on or off during the frame.
#include "platform/core/Math.h"
#include "platform/render/Rect.h"

#include <vector>

namespace gemhop::platform {

class Canvas;
class Graphic;
class Object;
class Selectable;

class UiLayout {
public:
    struct Node {
        Object* object = nullptr;
        int parent = -1;          // index of the parent's node, -1 for a canvas
        Rect rect;                // on the canvas: pixels from the top left
        Rect layout;              // in the layout space of its children (y up, before scaling)
        Vec2 scale{1, 1};         // layout space → canvas pixels
        Vec2 offset{};
        float alpha = 1;          // product of the canvas groups' alpha
        bool interactable = true;  // no canvas group above says otherwise
        bool blocksRaycasts = true;
        Graphic* graphic = nullptr;
        Selectable* selectable = nullptr;
        bool world = false;       // under a world canvas
    };

    void build();
    const std::vector<Node>& nodes() const { return nodes_; }

    // The topmost node at a canvas point whose graphic catches touches; -1 for none.
    int raycast(Vec2 point) const;
    // The enabled selectable that handles touches on a node: its own or the nearest above it.
    Selectable* handlerOf(int node) const;

    // One object's rectangles, computed along its parents (for code that asks between builds).
    // False when the object is not under an active canvas.
    static bool screenRectOf(const Object& object, Rect& out);
    static bool layoutRectOf(const Object& object, Rect& out);

private:
    void visit(Object& object, int parent, bool world);

    std::vector<Node> nodes_;
    std::vector<Canvas*> canvases_;
};

}  // namespace gemhop::platform
