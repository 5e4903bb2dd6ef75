#pragma once
// The dialog that announces gems just received (a bonus-gem video, the daily reward):
// the number and a heap of gems that grows with it.
//
// Made of: one component on the dialog's box, with the figure (`gemsText`), the heap
// picture (`gemsImage`) and the six heaps (`gems1` smallest … `gems6`). Life: shown by
// whoever announces; its close control plays the click, and an animation event
// (DeactivateObject) switches it off at the end of its fade-out.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

namespace gemhop::platform {
class AudioSource;
class Image;
class Text;
}  // namespace gemhop::platform

namespace gemhop {

class GemsUnlockedPanel : public platform::Component {
public:
    platform::Ref<platform::Text> gemsText;
    platform::Ref<platform::Image> gemsImage;
    platform::AssetRef<platform::Sprite> gems1, gems2, gems3, gems4, gems5, gems6;
    platform::Ref<platform::AudioSource> audioSource;

    void awake() override;

    void Display(int gemsCount);
    void CloseButtonPressed();
    void DeactivateObject();

    // Which heap (1 to 6) shows `gemsCount` gems.
    static int heapFor(int gemsCount);
};

}  // namespace gemhop
