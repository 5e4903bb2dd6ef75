#pragma once
// The player's two loudness settings: music and effects, in percent, kept in the store
// under keys of their own and given to the mixer's groups. The master sound switch is
// another thing (it mutes both and keeps these as they are).
//
// Made of two whole numbers; a stored value out of 0..100 is clamped, a missing one is
// the default (full loudness).
namespace gemhop::platform {

class KeyValueStore;
class Mixer;

struct SoundVolumes {
    static constexpr const char* kMusicKey = "opt_music_volume";
    static constexpr const char* kEffectsKey = "opt_effects_volume";
    static constexpr int kDefault = 100;

    int music = kDefault;    // percent
    int effects = kDefault;  // percent

    static SoundVolumes load(const KeyValueStore& store);
    void save(KeyValueStore& store) const;
    void applyTo(Mixer& mixer) const;
    // The settings of the running game: read from the store, applied to the engine's mixer.
    static SoundVolumes current();
    // Stores the settings and applies them at once (when an engine runs).
    static void change(const SoundVolumes& volumes);

    bool operator==(const SoundVolumes&) const = default;
};

}  // namespace gemhop::platform
