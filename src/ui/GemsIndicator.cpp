/*
 * Writes the gem count into a child's Text and plays the Animator states around it. The text and
 * the Animator are looked up in awake and again on demand, because calls can come before awake has
 * run.
 */
#include "ui/GemsIndicator.h"

#include "platform/anim/Animator.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

namespace gemhop {

using namespace platform;

GEMHOP_COMPONENT(GemsIndicator, Component) {
    t.field("gemsText", &GemsIndicator::gemsText);
    t.field("anim", &GemsIndicator::anim);
    t.operation("UpdateGemsText", &GemsIndicator::UpdateGemsText);
    t.operation("LoadGemsText", &GemsIndicator::LoadGemsText);
    t.operation("FadeOutComplete", &GemsIndicator::FadeOutComplete);
}

void GemsIndicator::awake() {
    anim = getComponent<Animator>();
    findText();
}

// Searches below the children, so a Text on this object itself is passed over. A reference already
// set is kept.
void GemsIndicator::findText() {
    if (gemsText) return;
    for (auto& child : object().children())
        if (Text* t = child->getComponentInChildren<Text>(true)) {
            gemsText = t;
            return;
        }
}

// 42 becomes "0042"; four digits is a minimum, so 12345 is shown in full.
std::string GemsIndicator::format(int gemsNo) { return fmt::format("{:04d}", gemsNo); }

void GemsIndicator::LoadGemsText(int gemsNo) {
    findText();  // the layer may ask before this object has ever been switched on
    if (gemsText) gemsText->setText(format(gemsNo));
}

void GemsIndicator::UpdateGemsText(int gemsNo) {
    LoadGemsText(gemsNo);
    if (!gemsText) return;
    // This Animator sits on the text's own object and is not `anim`, so the shrink leaves the
    // counter's fade alone.
    if (auto* shrink = gemsText->object().getComponent<Animator>()) shrink->play("gameUI_text_shrink", 0);
}

void GemsIndicator::FadeOutComplete() { object().setActive(false); }

void GemsIndicator::play(const char* state) {
    if (!anim) anim = getComponent<Animator>();
    if (anim) anim->play(state, 0);
}

}  // namespace gemhop
