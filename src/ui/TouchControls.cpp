/*
 * Decides each frame from the input whether the on-screen controls are visible, and remembers the
 * decision. The flag `shown` is the state: awake reads it from the store, SetShown changes and
 * saves it, and apply turns it into the group's alpha.
 */
#include "ui/TouchControls.h"

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Rect.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Ui.h"

namespace gemhop {

using namespace platform;

namespace {
constexpr int kMouse = 0;  // the mouse is touch 0; fingers have ids from 1
}

bool TouchControls::AlwaysOn() { return KeyValueStore::instance().getInt(kAlwaysOnKey, 0) == 1; }

// Sets the flag directly, so a start forced by the always-on setting does not overwrite the stored
// choice. onEnable then applies it.
void TouchControls::awake() {
    if (!group) group = getComponent<CanvasGroup>();
    shown = AlwaysOn() || KeyValueStore::instance().getInt(kShownKey, 0) == 1;
}

void TouchControls::onEnable() { apply(); }

void TouchControls::update() {
    const Input& input = object().scene().engine().input();
    bool fingerDown = false, mouseDown = false, touchHeld = false;
    for (const Touch& t : input.touches()) {
        if (t.began && t.id != kMouse) fingerDown = true;
        if (t.began && t.id == kMouse) mouseDown = true;
        if (!t.ended) touchHeld = true;
    }
    // Showing is tested first, so a finger and a key going down in the same frame show the
    // controls. A mouse press elsewhere on the screen does not count as touch play.
    if (!shown && (fingerDown || (mouseDown && pressOnAControl()))) SetShown(true);
    else if (shown && input.anyKeyDown() && !touchHeld && !AlwaysOn()) SetShown(false);
}

bool TouchControls::pressOnAControl() const {
    const Touch* mouse = object().scene().engine().input().touch(kMouse);
    if (!mouse) return false;
    // The controls are the buttons directly under this object.
    for (const auto& child : object().children()) {
        Rect r;
        if (child->getComponent<Button>() && Ui::screenRectOf(*child, r) && r.contains(mouse->position)) return true;
    }
    return false;
}

// The early return keeps the store from being written when nothing changes.
void TouchControls::SetShown(bool value) {
    if (shown == value) return;
    shown = value;
    KeyValueStore::instance().setInt(kShownKey, value ? 1 : 0);
    apply();
}

void TouchControls::apply() {
    if (group) group->alphaValue = shown ? 1.0f : 0.0f;
}

GEMHOP_COMPONENT(TouchControls, platform::Component) {
    t.field("group", &TouchControls::group);
    t.field("shown", &TouchControls::shown);
    t.operation("SetShown", &TouchControls::SetShown);
}

}  // namespace gemhop
