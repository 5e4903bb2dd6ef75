#pragma once
// The level map (scene "0B"): five world views of twenty level buttons, the arrows
// that slide to the neighbouring world, the star total, the gems-for-a-video and
// skins buttons, and the way back to the main menu.
//
// Made of one component beside the map's animation controller, whose states are the
// views and the slides between them ("LevelSelection_ViewGreenWorld",
// "LevelSelection_GreenToIce", …), "LevelSelection_LoadLevelPressed" (ends in
// LoadLevel) and "LevelSelection_ToMainMenuPressed" (ends in LoadMainMenu). Which
// world is in view is held by that controller alone. The dialogs of the screen belong
// to the object named "OtherDialogsManager"; the map opens them and lets the Back key
// close them.
//
// Life: lives while "0B" is loaded; `levelToLoad` is empty until a level button is
// pressed. The scene ends in a level (LoadLevel) or in the main menu (LoadMainMenu).
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>
#include <string_view>

namespace gemhop::platform {
class Animator;
class Object;
class Text;
}  // namespace gemhop::platform

namespace gemhop {

class GameManager;
class GameMusicManager;
class GameSoundManager;
class OtherDialogsManager;

class LevelSelectionManager : public platform::Component {
public:
    // Taken when created (the ads facade is asked through AdManager::instance at each use).
    platform::Ref<GameManager> gameManager;
    platform::Ref<GameMusicManager> gameMusicManager;
    platform::Ref<GameSoundManager> gameSoundManager;
    platform::Ref<OtherDialogsManager> otherDialogsManager;
    platform::Ref<platform::Animator> anim;

    // Set by the scene.
    platform::Ref<platform::Text> starNumber;
    // Shown over the button of the highest open level (optional).
    platform::Ref<platform::Object> currentMarker;

    std::string levelToLoad;

    void awake() override;
    void start() override;
    void update() override;

    // The view the map opens on for the highest level open.
    static const char* entryStateFor(int levelsUnlocked);

    void GreenToIce();
    void IceToGreen();
    void IceToDesert();
    void DesertToIce();
    void DesertToWorld4();
    void World4ToDesert();
    void World4To5();
    void World5to4();
    void ToMainMenUPressed();
    void LoadMainMenu();
    void LoadLevelPressed();
    void LoadLevel();
    void ViewAdPressed();
    void SkinButtonPressed();

private:
    void slide(std::string_view state);
    // The keyboard focus and the marker start on the highest open level that can be played.
    void markCurrentLevel();
};

}  // namespace gemhop
