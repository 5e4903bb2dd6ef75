/*
 * Keeps the music and effects volumes as whole percentages in the key-value store and passes them
 * to the mixer as 0 to 1. No copy is cached here: current reads the store each time.
 */
#include "platform/audio/SoundVolumes.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/store/KeyValueStore.h"

#include <algorithm>

namespace gemhop::platform {

namespace {
// Applied on load, save and use, so a stored 150 reaches the mixer as 1.0.
int percent(int v) { return std::clamp(v, 0, 100); }
}  // namespace

SoundVolumes SoundVolumes::load(const KeyValueStore& store) {
    SoundVolumes v;
    v.music = percent(store.getInt(kMusicKey, kDefault));
    v.effects = percent(store.getInt(kEffectsKey, kDefault));
    return v;
}

void SoundVolumes::save(KeyValueStore& store) const {
    store.setInt(kMusicKey, percent(music));
    store.setInt(kEffectsKey, percent(effects));
}

void SoundVolumes::applyTo(Mixer& mixer) const {
    mixer.setGroupVolume(Mixer::Group::Music, percent(music) / 100.0f);
    mixer.setGroupVolume(Mixer::Group::Effects, percent(effects) / 100.0f);
}

SoundVolumes SoundVolumes::current() { return load(KeyValueStore::instance()); }

void SoundVolumes::change(const SoundVolumes& volumes) {
    volumes.save(KeyValueStore::instance());
    // The store is already written, so the change lasts even when no engine is running.
    if (!Engine::exists()) return;
    if (auto* audio = Engine::current().system<AudioSystem>()) volumes.applyTo(audio->mixer());
}

}  // namespace gemhop::platform
