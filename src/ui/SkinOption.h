#pragma once
// One skin's button in the skins panel: the character in that skin, and either a lock
// with its price in gems (not owned yet) or a glow (owned), with the button's picture
// telling the skin worn from the others.
//
// Made of: one component on the button, with the sprites for an owned and a worn skin,
// the price label, the gem and lock icons, the glow (`radiation`). Skin 0 is always
// owned; 1 to 5 are owned when their flag in GameManager is set. Life: draws itself when
// created and whenever a press changes what is owned or worn; ownership and the worn
// skin are saved by GameManager, so they outlive the scene.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

#include <map>
#include <string>
#include <vector>

namespace gemhop::platform {
class AudioSource;
class Image;
class Object;
class Text;
}  // namespace gemhop::platform

namespace gemhop {

class GameManager;
class GameSoundManager;
class OtherDialogsManager;

class SkinOption : public platform::Component {
public:
    // Taken when created.
    platform::Ref<GameManager> gameManager;
    platform::Ref<GameSoundManager> gameSoundManager;
    platform::Ref<OtherDialogsManager> otherDialogsManager;
    platform::Ref<platform::AudioSource> audioSource;
    std::vector<platform::Ref<SkinOption>> skinOptions;

    // Set by the scene.
    platform::Ref<platform::Object> radiation;
    int skinNo = 0;
    int skinPrice = 0;
    platform::AssetRef<platform::Sprite> unlocked, selected;
    platform::Ref<platform::Text> priceText;
    platform::Ref<platform::Image> gemImage, lockedImage, buttonImage;

    // The values of the "SkinUnlocked" event (shared by every option).
    static std::map<std::string, int> dict;

    void awake() override;

    void UpdateDisplay();
    void ButtonPressed();

    bool owned() const;

private:
    void select();
    void buy();
};

}  // namespace gemhop
