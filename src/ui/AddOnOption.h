#pragma once
// One add-on's button in the add-on panel of a level: growth (2), invincibility (3), a
// frozen clock (4) or the hidden reward boxes shown (5), bought with gems or, where the
// panel offers it, with a rewarded video.
//
// Made of: one component on the button, with its price label and gem icon and the two
// pictures (can be bought / already in effect). The effects are flags of the level run,
// the character and the progress; growth and invincibility wait in the level run until
// play resumes. Life: an option in a level takes its references when created and draws
// itself then and every time it is switched on; one placed outside a level (`inMenu`)
// does neither.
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

class GameManager;
class GameSoundManager;
class LevelManager;
class OtherDialogsManager;
class PlayerController;

class AddOnOption : public platform::Component {
public:
    enum AddOn { SuperPower = 2, Invincibility = 3, TimeFreeze = 4, HiddenRewardBox = 5 };

    // Taken when created (not in a menu).
    platform::Ref<GameManager> gameManager;
    platform::Ref<GameSoundManager> gameSoundManager;
    platform::Ref<LevelManager> levelManager;
    platform::Ref<PlayerController> player;
    platform::Ref<OtherDialogsManager> otherDialogsManager;
    platform::Ref<platform::AudioSource> audioSource;

    // Set by the scene.
    int buttonNo = SuperPower;
    int buttonPrice = 0;
    platform::AssetRef<platform::Sprite> normalSprite, enabledSprite;
    platform::Ref<platform::Text> priceText;
    platform::Ref<platform::Image> gemImage, buttonImage;
    bool inMenu = false;

    // True while the add-on is in effect: buying it again is refused.
    bool already = false;

    void awake() override;
    void onEnable() override;

    void UpdateDisplay();
    void ButtonPressed();
    void AddOnVideoClicked();

private:
    void takeLevelReferences();
    bool inEffect() const;
    void grantForVideo();
    void playClick();
};

}  // namespace gemhop
