/*
 * Replaces the {action} places in a format with key labels and writes the result to the Text
 * beside it. start and update take the same path: the current bindings are compared with the copy
 * kept from the last write, and a difference leads to a refill.
 */
#include "ui/KeyHint.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"
#include "ui/KeyLabel.h"

namespace gemhop {

using namespace platform;

GEMHOP_COMPONENT(KeyHint, Component) { t.field("format", &KeyHint::format); }

std::string KeyHint::fill(const std::string& format, const KeyBindings& bindings) {
    std::string out;
    for (size_t i = 0; i < format.size();) {
        size_t open = format.find('{', i);
        size_t close = open == std::string::npos ? std::string::npos : format.find('}', open);
        // With no complete pair of braces ahead, the rest is copied as it stands and the scan
        // ends: "press {jump" comes out unchanged.
        if (close == std::string::npos) {
            out += format.substr(i);
            break;
        }
        out += format.substr(i, open - i);
        std::string name = format.substr(open + 1, close - open - 1);
        auto action = KeyBindings::actionFromName(name);
        if (!action) {
            out += format.substr(open, close - open + 1);
        } else {
            // Key::Unknown also means "none found yet", so an action without a keyboard key prints
            // "-".
            Key shown = Key::Unknown;
            for (Key k : bindings.keys(*action, InputDevice::Keyboard))
                if (shown == Key::Unknown) shown = k;
            out += keyLabel(shown);
        }
        i = close + 1;
    }
    return out;
}

void KeyHint::start() { update(); }

void KeyHint::update() {
    const KeyBindings& now = object().scene().engine().input().bindings();
    // The optional is empty before the first write, so that write is not skipped.
    if (shown_ && *shown_ == now) return;
    shown_ = now;
    if (auto* text = getComponent<Text>()) text->setText(fill(format, now));
}

}  // namespace gemhop
