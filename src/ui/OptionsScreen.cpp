/*
 * Turns clicks, drags and the Back key into changes of the stored sound and display settings. Each
 * change follows one path: read the current settings as a whole, alter one member, hand the whole
 * back through change, then call refresh, which reads them again. The widgets are thus only a
 * view, and no setting is kept in this component. Which page shows is decided in showPage alone.
 * The two file-level variables let takesBack answer for whichever screen is open, and they stay
 * right only while Open, Close, update and onDestroy keep them in step.
 */
#include "ui/OptionsScreen.h"

#include "platform/audio/SoundVolumes.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/DisplaySettings.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/ButtonClick.h"
#include "ui/ControlsPage.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace gemhop {

using namespace platform;

namespace {
// The screen that is open (one at a time), and whether the Back key that closed one is
// still down: the menu below acts on a held Back key and must not see it.
OptionsScreen* openScreen = nullptr;
bool backStillHeld = false;

std::string percentText(int p) { return std::to_string(p) + "%"; }
}  // namespace

GEMHOP_COMPONENT(OptionsScreen, Component) {
    t.field("screen", &OptionsScreen::screen);
    t.field("settingsPage", &OptionsScreen::settingsPage);
    t.field("controlsPage", &OptionsScreen::controlsPage);
    t.field("musicSlider", &OptionsScreen::musicSlider);
    t.field("effectsSlider", &OptionsScreen::effectsSlider);
    t.field("musicValue", &OptionsScreen::musicValue);
    t.field("effectsValue", &OptionsScreen::effectsValue);
    t.field("screenValue", &OptionsScreen::screenValue);
    t.field("scaleValue", &OptionsScreen::scaleValue);
    t.field("vsyncValue", &OptionsScreen::vsyncValue);
    t.field("controlsValue", &OptionsScreen::controlsValue);
    t.operation("Open", &OptionsScreen::Open);
    t.operation("Close", &OptionsScreen::Close);
    t.operation("MusicDown", &OptionsScreen::MusicDown);
    t.operation("MusicUp", &OptionsScreen::MusicUp);
    t.operation("EffectsDown", &OptionsScreen::EffectsDown);
    t.operation("EffectsUp", &OptionsScreen::EffectsUp);
    t.operation("SetMusic", &OptionsScreen::SetMusic);
    t.operation("SetEffects", &OptionsScreen::SetEffects);
    t.operation("ToggleFullscreen", &OptionsScreen::ToggleFullscreen);
    t.operation("ScaleDown", &OptionsScreen::ScaleDown);
    t.operation("ScaleUp", &OptionsScreen::ScaleUp);
    t.operation("ToggleVsync", &OptionsScreen::ToggleVsync);
    t.operation("ShowControls", &OptionsScreen::ShowControls);
    t.operation("ShowSettings", &OptionsScreen::ShowSettings);
}

// The second half covers the time after Close has emptied openScreen but the finger is still on
// the key.
bool OptionsScreen::takesBack() { return openScreen != nullptr || backStillHeld; }

bool OptionsScreen::isOpen() const { return screen && screen->activeSelf(); }

// Without this, openScreen would dangle when a scene is torn down with the screen open, and
// takesBack would go on claiming the Back key.
void OptionsScreen::onDestroy() {
    if (openScreen == this) openScreen = nullptr;
}

// Going through showPage means that a reopened screen starts on the settings page with fresh
// values, even if it was closed from the controls page.
void OptionsScreen::Open() {
    if (!screen) return;
    ButtonClick::Play();
    screen->setActive(true);
    openScreen = this;
    showPage(false);
}

// A call on a closed screen ends at the first line, so it makes no click and no flush. The
// controls page is cancelled before the screen is hidden, so that it does not go on waiting for a
// key that the player can no longer see asked for.
void OptionsScreen::Close() {
    if (!screen || !screen->activeSelf()) return;
    if (ControlsPage* page = getComponent<ControlsPage>()) page->cancel();
    ButtonClick::Play();
    screen->setActive(false);
    if (openScreen == this) openScreen = nullptr;
    // Settings are written as they change; this makes them safe from a crash as well.
    KeyValueStore::instance().flush();
}

// Cancelling comes first in both directions, so a key the controls page was waiting for never
// outlives a change of page. The controls page fills in its own texts, and only when it is the one
// shown.
void OptionsScreen::showPage(bool controls) {
    ControlsPage* page = getComponent<ControlsPage>();
    if (page) page->cancel();
    if (settingsPage) settingsPage->setActive(!controls);
    if (controlsPage) controlsPage->setActive(controls);
    refresh();
    if (page && controls) page->refresh();
}

void OptionsScreen::ShowControls() {
    ButtonClick::Play();
    showPage(true);
}

void OptionsScreen::ShowSettings() {
    ButtonClick::Play();
    showPage(false);
}

// Runs while the screen is closed too, because the release of the Back key is noticed here. The
// closed branch is the only place that clears backStillHeld.
void OptionsScreen::update() {
    const Input& in = object().scene().engine().input();
    if (!isOpen()) {
        if (!in.backHeld()) backStillHeld = false;
        return;
    }
    if (!in.backPressed()) return;
    // Set before Close can run: Close empties openScreen, and from then on this flag alone keeps
    // takesBack true until the key is up.
    backStillHeld = true;
    if (ControlsPage* page = getComponent<ControlsPage>(); page && page->listening()) return;  // Back is the key wanted
    if (controlsPage && controlsPage->activeSelf()) ShowSettings();
    else Close();
}

// The clamp lets the step buttons overshoot freely: down from 0 asks for -10 and stores 0, up from
// 100 asks for 110 and stores 100.
void OptionsScreen::changeMusic(int percent) {
    SoundVolumes v = SoundVolumes::current();
    v.music = std::clamp(percent, 0, 100);
    SoundVolumes::change(v);
    refresh();
}

void OptionsScreen::changeEffects(int percent, bool click) {
    SoundVolumes v = SoundVolumes::current();
    v.effects = std::clamp(percent, 0, 100);
    SoundVolumes::change(v);
    refresh();
    if (click) ButtonClick::Play();  // heard at the new loudness
}

// Steps land on whole tens, from a dragged value too.
void OptionsScreen::MusicDown() { changeMusic((SoundVolumes::current().music + kVolumeStep - 1) / kVolumeStep * kVolumeStep - kVolumeStep); }
// The division drops the remainder before the step is added: 47 becomes 40, then 50, while 50
// becomes 60.
void OptionsScreen::MusicUp() { changeMusic(SoundVolumes::current().music / kVolumeStep * kVolumeStep + kVolumeStep); }
// Going down rounds up to a ten first: 47 gives 56 / 10 * 10 = 50, then 40. Rounding down instead
// would jump from 47 to 30. An exact 50 stays 50 and gives 40.
void OptionsScreen::EffectsDown() { changeEffects((SoundVolumes::current().effects + kVolumeStep - 1) / kVolumeStep * kVolumeStep - kVolumeStep); }
void OptionsScreen::EffectsUp() { changeEffects(SoundVolumes::current().effects / kVolumeStep * kVolumeStep + kVolumeStep); }

void OptionsScreen::SetMusic(float f) {
    if (std::isfinite(f)) changeMusic(static_cast<int>(std::lround(f * 100)));
}

void OptionsScreen::SetEffects(float f) {
    if (std::isfinite(f)) changeEffects(static_cast<int>(std::lround(f * 100)), false);  // no click at every step of a drag
}

void OptionsScreen::ToggleFullscreen() {
    ButtonClick::Play();
    DisplaySettings d = DisplaySettings::current();
    d.fullscreen = !d.fullscreen;
    DisplaySettings::change(d);
    refresh();
}

void OptionsScreen::changeScale(int by) {
    ButtonClick::Play();
    DisplaySettings d = DisplaySettings::current();
    // 0 (the largest that fits) comes after the largest one can choose.
    int largest = DisplaySettings::largestScale();
    int steps = largest + 1;  // 1..largest, then 0
    // The choices form a ring. With a largest scale of 4, indexes 0 to 3 stand for 1x to 4x and
    // index 4 for the stored 0. A stored scale above the largest counts as that last entry.
    int index = d.scale <= 0 || d.scale > largest ? largest : d.scale - 1;
    // The remainder of a negative number is negative in C++, hence the added steps. With 5 steps,
    // down from 1x gives -1, then 4, which is stored as 0; up from there gives 5 % 5 = 0, which is
    // 1x again.
    index = ((index + by) % steps + steps) % steps;
    d.scale = index == largest ? 0 : index + 1;
    DisplaySettings::change(d);
    refresh();
}

void OptionsScreen::ScaleDown() { changeScale(-1); }
void OptionsScreen::ScaleUp() { changeScale(1); }

void OptionsScreen::ToggleVsync() {
    ButtonClick::Play();
    DisplaySettings d = DisplaySettings::current();
    d.vsync = !d.vsync;
    DisplaySettings::change(d);
    refresh();
}

void OptionsScreen::refresh() {
    SoundVolumes v = SoundVolumes::current();
    // Dividing by 100.0f keeps the fraction; whole-number division would give 0 for everything
    // below 100.
    if (musicSlider) musicSlider->setValue(v.music / 100.0f, false);
    if (effectsSlider) effectsSlider->setValue(v.effects / 100.0f, false);
    if (musicValue) musicValue->setText(percentText(v.music));
    if (effectsValue) effectsValue->setText(percentText(v.effects));
    DisplaySettings d = DisplaySettings::current();
    if (screenValue) screenValue->setText(d.fullscreen ? "FULLSCREEN" : "WINDOWED");
    // A stored scale can exceed what fits now, so the text is capped: a stored 6 reads "4x" when 4
    // is the largest.
    if (scaleValue) scaleValue->setText(d.scale > 0 ? std::to_string(std::min(d.scale, DisplaySettings::largestScale())) + "x"
                                                    : "LARGEST");
    // The suffix only tells the player that the setting has no effect at present; it can still be
    // switched and is stored.
    if (vsyncValue)
        vsyncValue->setText(std::string(d.vsync ? "ON" : "OFF") + (DisplaySettings::vsyncApplies() ? "" : " (GPU ONLY)"));
    if (controlsValue) controlsValue->setText("KEYS AND PADS");
}

}  // namespace gemhop
