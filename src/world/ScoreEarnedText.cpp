/*
 * Writes a number into a score pop-up and holds or resumes its animation. awake must run first: it
 * finds the text and the animator, and ShowScore, Freeze and Unfreeze do nothing when theirs is
 * missing.
 */
#include "world/ScoreEarnedText.h"

#include "platform/anim/Animator.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Text.h"

#include <functional>
#include <string>

namespace gemhop {

void ScoreEarnedText::awake() {
    scoretexts.clear();
    // Searches depth first below this object, a parent's texts before its children's, so the front
    // entry, the one ShowScore writes, is the first text in child order.
    std::function<void(platform::Object&)> collect = [&](platform::Object& o) {
        for (auto* t : o.getComponents<platform::Text>()) scoretexts.push_back(t);
        for (auto& child : o.children()) collect(*child);
    };
    for (auto& child : object().children()) collect(*child);
    scoretext = scoretexts.empty() ? nullptr : scoretexts.front();
    anim = getComponent<platform::Animator>();
}

void ScoreEarnedText::ShowScore(int score) {
    if (scoretext) scoretext->setText(std::to_string(score));
}

void ScoreEarnedText::Destroyit() { object().setActive(false); }

void ScoreEarnedText::Freeze() {
    if (anim) anim->speed = 0;
}

void ScoreEarnedText::Unfreeze() {
    if (anim) anim->speed = 1;
}

GEMHOP_COMPONENT(ScoreEarnedText, platform::Component) {
    t.operation("ShowScore", &ScoreEarnedText::ShowScore);
    t.operation("Destroyit", &ScoreEarnedText::Destroyit);
    t.operation("Freeze", &ScoreEarnedText::Freeze);
    t.operation("Unfreeze", &ScoreEarnedText::Unfreeze);
}

}  // namespace gemhop
