#pragma once
// The gem counter that fades in beside the skins and add-on panels (and the revive
// offer): the gems owned, zero-padded to four digits, on a button that opens the gems
// panel.
//
// Made of: one component beside its own Animator, whose states are
// "OtherDialogs_GemsIndicatorFadeIn" and "…FadeOut" (its end calls FadeOutComplete);
// the first Text among its children is the figure, with an Animator of its own for
// "gameUI_text_shrink". Life: switched on by the dialog layer when a panel opens and
// off by itself at the end of its fade-out.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>

namespace gemhop::platform {
class Animator;
class Text;
}  // namespace gemhop::platform

namespace gemhop {

class GemsIndicator : public platform::Component {
public:
    platform::Ref<platform::Text> gemsText;      // taken when it starts
    platform::Ref<platform::Animator> anim;

    void awake() override;

    // The figure, and the shrink that draws the eye to it.
    void UpdateGemsText(int gemsNo);
    // The figure alone.
    void LoadGemsText(int gemsNo);
    void FadeOutComplete();
    void play(const char* state);

    static std::string format(int gemsNo);

private:
    void findText();
};

}  // namespace gemhop
