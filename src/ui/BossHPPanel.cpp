/*
 * Finds the Animator on its own object at creation and registers it as a field.
 */
#include "ui/BossHPPanel.h"

#include "platform/anim/Animator.h"
#include "platform/core/Reflection.h"

namespace gemhop {

void BossHPPanel::awake() { anim = getComponent<platform::Animator>(); }

GEMHOP_COMPONENT(BossHPPanel, platform::Component) { t.field("anim", &BossHPPanel::anim); }

}  // namespace gemhop
