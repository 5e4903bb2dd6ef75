/*
 * Keeps the list of enabled canvases: onEnable() adds to it, onDisable() and the destructor
 * remove, so a destroyed canvas does not linger there.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/Reflection.h"

#include <algorithm>

namespace gemhop::platform {

GEMHOP_COMPONENT(Canvas, Component) {
    EnumNames<CanvasMode>::names = {{"Screen", 0}, {"World", 1}};
    t.field("renderMode", &Canvas::renderMode);
    t.field("sortingOrder", &Canvas::sortingOrder);
}

namespace {
std::vector<Canvas*>& canvases() {
    static std::vector<Canvas*> list;
    return list;
}
std::uint64_t nextCanvasSequence = 1;
}  // namespace

Canvas::~Canvas() { std::erase(canvases(), this); }

const std::vector<Canvas*>& Canvas::all() { return canvases(); }

void Canvas::onEnable() {
    // A canvas disabled and enabled again gets a higher number, matching its new place at the end
    // of the list.
    sequence_ = nextCanvasSequence++;
    if (std::find(canvases().begin(), canvases().end(), this) == canvases().end()) canvases().push_back(this);
}

void Canvas::onDisable() { std::erase(canvases(), this); }

}  // namespace gemhop::platform
