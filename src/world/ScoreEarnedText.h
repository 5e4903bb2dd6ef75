#pragma once
// A score pop-up: shows the points where they were earned and rises; its animation
// switches it off at its end (Destroyit). Pooled by the level run.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <vector>

namespace gemhop::platform {
class Animator;
class Text;
}  // namespace gemhop::platform

namespace gemhop {

class ScoreEarnedText : public platform::Component {
public:
    std::vector<platform::Text*> scoretexts;
    platform::Text* scoretext = nullptr;
    platform::Ref<platform::Animator> anim;

    void awake() override;
    void ShowScore(int score);
    void Destroyit();
    void Freeze();
    void Unfreeze();
};

}  // namespace gemhop
