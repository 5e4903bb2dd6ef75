#pragma once
// One level's button on the level map: its number, a lock while the level is not open
// yet, and on open levels the stars earned (none to three).
//
// Made of the button with its own picture, a child "Star" whose picture shows the
// stars, and an optional caption with the number; the scene sets `level_no` and the
// sprites. Life: decides its look once, when created, from the stored progress; lives
// while the map is loaded. A level whose scene is not in this build yet shows as
// unavailable: its lock and stars are drawn as for any level, but it cannot be started.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

namespace gemhop::platform {
class Button;
class Image;
class Object;
class Text;
}  // namespace gemhop::platform

namespace gemhop {

class GameManager;
class GameSoundManager;
class LevelSelectionManager;

class Level_Button : public platform::Component {
public:
    // Taken when created.
    platform::Ref<GameManager> gameManager;
    platform::Ref<LevelSelectionManager> levelSelectionManager;
    platform::Ref<GameSoundManager> gameSoundManager;
    platform::Ref<platform::Object> star_object;
    platform::Ref<platform::Button> myButton;
    platform::Ref<platform::Image> star_image;
    platform::Ref<platform::Image> button_image;

    // Set by the scene.
    platform::AssetRef<platform::Sprite> star_0, star_1, star_2, star_3;
    platform::AssetRef<platform::Sprite> locked;       // the lock, outside the ice world
    platform::AssetRef<platform::Sprite> locked_snow;  // the lock of levels 21 to 40
    int level_no = 0;
    platform::Ref<platform::Text> textLevel;  // optional

    bool unlocked = false;
    // False while the level's scene is not in the build: the button is then not interactable
    // and its picture is dimmed by this colour.
    bool available = true;
    platform::Color unavailableColor{0.55f, 0.55f, 0.62f, 1};

    void awake() override;
    void ButtonPressed();
};

}  // namespace gemhop
