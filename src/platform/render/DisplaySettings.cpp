/*
 * Reads and writes the display options in the store and applies changes to the open window.
 * window() finds the device through the running engine, and the functions that use it fall back to
 * stored or fixed values when it returns null. change() saves first and then touches the device,
 * so a choice made without a window is still kept.
 */
#include "platform/render/DisplaySettings.h"

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"
#include "platform/store/KeyValueStore.h"

namespace gemhop::platform {

namespace {
GraphicsDevice* window() {
    if (!Engine::exists()) return nullptr;
    auto* render = Engine::current().system<RenderSystem>();
    GraphicsDevice* d = render ? render->device() : nullptr;
    return d && d->mode() == GraphicsDevice::Mode::Window ? d : nullptr;
}
}  // namespace

DisplaySettings DisplaySettings::load(const KeyValueStore& store) {
    DisplaySettings s;
    // Fullscreen needs exactly 1, while vsync is on for anything but 0, so an odd value falls to
    // the default in both cases.
    s.fullscreen = store.getInt(kFullscreenKey, 0) == 1;
    int scale = store.getInt(kScaleKey, 0);
    s.scale = scale >= 0 && scale <= kMaxScale ? scale : 0;
    s.vsync = store.getInt(kVsyncKey, 1) != 0;
    return s;
}

void DisplaySettings::save(KeyValueStore& store) const {
    store.setInt(kFullscreenKey, fullscreen ? 1 : 0);
    store.setInt(kScaleKey, scale >= 0 && scale <= kMaxScale ? scale : 0);
    store.setInt(kVsyncKey, vsync ? 1 : 0);
}

DisplaySettings DisplaySettings::current() {
    DisplaySettings s = load(KeyValueStore::instance());
    if (GraphicsDevice* d = window()) s.fullscreen = d->fullscreen();  // F11 switches it too
    return s;
}

int DisplaySettings::largestScale() {
    GraphicsDevice* d = window();
    return d ? d->largestWindowScale() : 1;
}

bool DisplaySettings::vsyncApplies() {
    GraphicsDevice* d = window();
    return d && d->accelerated();
}

void DisplaySettings::change(const DisplaySettings& s) {
    // Taken before saving, because current() reads the scale and vsync from the store: afterwards
    // they would equal the new ones and no change would be seen.
    DisplaySettings before = current();
    s.save(KeyValueStore::instance());
    GraphicsDevice* d = window();
    if (!d) return;
    // Only what changed: a window the player resized by hand keeps its size when fullscreen
    // or vsync is switched.
    if (s.fullscreen != before.fullscreen) d->setFullscreen(s.fullscreen);
    if (s.scale != before.scale) d->setWindowScale(s.scale);
    if (s.vsync != before.vsync) d->setVsync(s.vsync);
}

}  // namespace gemhop::platform
