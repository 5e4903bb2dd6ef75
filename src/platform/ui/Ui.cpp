/*
 * Answers point queries by hit-testing the layout that the running engine's UiSystem hands out,
 * while the rectangle queries go straight to UiLayout. Without an engine or that system, the point
 * queries answer false or nullptr.
 */
#include "platform/ui/Ui.h"

#include "platform/core/Engine.h"
#include "platform/ui/Gui.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiSystem.h"

namespace gemhop::platform {

namespace {
UiSystem* system() { return Engine::exists() ? Engine::current().system<UiSystem>() : nullptr; }
}  // namespace

bool Ui::isOverWidget(Vec2 p) {
    UiSystem* ui = system();
    if (!ui) return false;
    // Immediate-mode windows are asked first, so a point over one counts even with no widget
    // beneath; widgetAt does not look at them.
    if (ui->gui().windowAt(p)) return true;
    UiLayout& layout = ui->freshLayout();
    return layout.raycast(p) >= 0;
}

Object* Ui::widgetAt(Vec2 p) {
    UiSystem* ui = system();
    if (!ui) return nullptr;
    UiLayout& layout = ui->freshLayout();
    int hit = layout.raycast(p);
    // The index belongs to this build of the layout, so it is turned into an object at once.
    return hit < 0 ? nullptr : layout.nodes()[static_cast<size_t>(hit)].object;
}

bool Ui::isPointerOverWidget() {
    if (!Engine::exists()) return false;
    for (auto& t : Engine::current().input().touches())
        if (isOverWidget(t.position)) return true;
    return false;
}

bool Ui::isPointerOverWidget(int touchId) {
    if (!Engine::exists()) return false;
    const Touch* t = Engine::current().input().touch(touchId);
    // An id with no current touch gives false.
    return t && isOverWidget(t->position);
}

bool Ui::screenRectOf(const Object& object, Rect& out) { return UiLayout::screenRectOf(object, out); }
bool Ui::layoutRectOf(const Object& object, Rect& out) { return UiLayout::layoutRectOf(object, out); }

}  // namespace gemhop::platform
