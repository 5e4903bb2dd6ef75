#pragma once
// The options screen, opened from the main menu and from the pause panel: the loudness of
// music and of effects, fullscreen or windowed, the window's size, vsync, and the controls
// page (ControlsPage). Every change is stored and applied at once; the platform reads the
// same settings when the game starts (SoundVolumes, DisplaySettings, the key bindings).
//
// Made of one component on the template's root object "Options" (always active), whose
// child "Screen" is the canvas shown while the screen is open, with the two pages under it;
// each page has a focus navigator of its own, so the keyboard and pads move among its buttons.
//
// Life: closed at load. Open shows the settings page; the Back key goes from the controls
// page to the settings page and from there closes the screen. While it is open, and until
// the Back key that closed it is let go, the screens below leave the Back key to it
// (takesBack).
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gemhop::platform {
class Object;
class Slider;
class Text;
}  // namespace gemhop::platform

namespace gemhop {

class ControlsPage;

class OptionsScreen : public platform::Component {
public:
    platform::Ref<platform::Object> screen, settingsPage, controlsPage;
    platform::Ref<platform::Slider> musicSlider, effectsSlider;
    platform::Ref<platform::Text> musicValue, effectsValue, screenValue, scaleValue, vsyncValue, controlsValue;

    static constexpr int kVolumeStep = 10;  // percent

    // Whether an options screen is open, or the Back key that closed one is still held.
    static bool takesBack();
    bool isOpen() const;

    void Open();
    void Close();
    void MusicDown();
    void MusicUp();
    void EffectsDown();
    void EffectsUp();
    void SetMusic(float fraction);    // the music bar dragged (0..1)
    void SetEffects(float fraction);  // the effects bar dragged (0..1)
    void ToggleFullscreen();
    void ScaleDown();
    void ScaleUp();
    void ToggleVsync();
    void ShowControls();
    void ShowSettings();

    // Shows the current settings.
    void refresh();

    void update() override;
    void onDestroy() override;

private:
    void changeMusic(int percent);
    void changeEffects(int percent, bool click = true);
    void changeScale(int by);
    void showPage(bool controls);
};

}  // namespace gemhop
