#pragma once
// A sound source on an object: one clip of its own (play, pause, un-pause, stop,
// loop, time) and any number of one-shots on top (playOneShot), all scaled by
// the source's volume and silenced by its mute.
//
// Loudness of every voice: clip volume × one-shot scale × source volume
// (× the mixer's master volume). A muted source goes on playing silently, so
// un-muting picks the sound up where it has got to; volume and mute apply at
// once to everything the source plays. Pause holds every voice the source has
// at that moment where it is, and un-pause lets them go on; anything started
// later plays at once. Stop ends them all. Changing the clip stops the clip's
// own voice but not one-shots already playing. Disabling the source stops it;
// enabling it plays the clip when playOnAwake is set.
//
// A clip not yet synthesised (a theme the first time it plays) would hold up the
// frame that plays it. With a sound device the source therefore has it made in
// the background and starts it the frame it is ready; until then the source
// counts as playing at time 0. Headless runs synthesise at once, so they stay
// exactly repeatable.
//
// Its voices belong to a group, effects or music, whose loudness the player sets (Mixer).
//
// Data fields: "clip" (a sound name), "loop", "volume", "playOnAwake", "mute", "group".
#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

#include <vector>

namespace gemhop::platform {

class AudioSource : public Component {
public:
    ~AudioSource() override;

    // Starts the clip from its beginning (restarting it if it plays).
    void play();
    // Plays `clip` once on top of whatever plays, at `volumeScale` × its own volume.
    void playOneShot(AudioClip* oneShot, float volumeScale = 1.0f);
    void pause();
    void unPause();
    void stop();

    // Something of this source sounds or advances: the clip or a one-shot,
    // muted or not; held (paused) voices do not count.
    bool isPlaying() const;

    AudioClip* clip() const { return clip_.get(); }
    void setClip(AudioClip* clip);
    float volume() const { return volume_; }
    void setVolume(float volume);  // clamped to 0..1
    bool mute() const { return mute_; }
    void setMute(bool mute);
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }
    // Voices started from now on play in this group.
    Mixer::Group group() const { return group_; }
    void setGroup(Mixer::Group group) { group_ = group; }
    // Seconds into the clip; 0 when it does not play.
    float time() const;
    void setTime(float seconds);

    // The mixer the voices go to: the audio system's, unless one was given.
    Mixer* mixer() const;
    void useMixer(Mixer* mixer) { mixer_ = mixer; }
    // Starts a clip that was waiting for its samples, once they are there; true
    // when nothing waits any more. The audio system calls it every frame.
    bool startWhenReady();

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend struct AudioSourceFields;

    float sourceGain() const;
    void applyGain();
    void pruneOneShots();
    void startVoice();

    AssetRef<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool playOnAwake_ = true;
    bool mute_ = false;
    Mixer::Group group_ = Mixer::Group::Effects;

    mutable Mixer* mixer_ = nullptr;
    Mixer::VoiceId voice_;
    std::vector<Mixer::VoiceId> oneShots_;
    bool waiting_ = false;        // play() asked for a clip still being made
    bool waitingPaused_ = false;  // paused meanwhile: start it held
};

}  // namespace gemhop::platform
