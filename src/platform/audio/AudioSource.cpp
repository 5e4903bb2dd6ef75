/*
 * Turns play, pause and stop requests into voices on a mixer and keeps only the handles it gets
 * back: voice_ for the source's own clip, oneShots_ for the rest. play() either starts a voice at
 * once through startVoice() or sets waiting_ and registers with the audio system, whose endFrame()
 * then calls startWhenReady() until nothing waits. Handles of ended voices may stay behind,
 * because the mixer treats them as stopped. Volume and mute are folded into one gain, pushed to
 * the running voices on each change.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"

#include <algorithm>
#include <cmath>

namespace gemhop::platform {

struct AudioSourceFields {
    static void describe(TypeBuilder<AudioSource>& t) {
        t.field("clip", &AudioSource::clip_);
        t.field("loop", &AudioSource::loop_);
        t.field("volume", &AudioSource::volume_);
        t.field("playOnAwake", &AudioSource::playOnAwake_);
        t.field("mute", &AudioSource::mute_);
        t.field("group", &AudioSource::group_);
        t.operation("Play", &AudioSource::play);
        t.operation("Pause", &AudioSource::pause);
        t.operation("UnPause", &AudioSource::unPause);
        t.operation("Stop", &AudioSource::stop);
    }
};

GEMHOP_COMPONENT(AudioSource, Component) {
    // These numbers have to match the order of Mixer::Group, where Effects is 0 and Music is 1.
    EnumNames<Mixer::Group>::names = {{"Effects", 0}, {"Music", 1}};
    AudioSourceFields::describe(t);
}

AudioSource::~AudioSource() {
    // Normally onDestroy has stopped everything already; a source that never
    // joined a scene still lets its voices go.
    if (mixer_) {
        mixer_->stop(voice_);
        for (auto id : oneShots_) mixer_->stop(id);
    }
}

// Cached on the first successful lookup; until there is an audio system, each call tries again and
// may return null.
Mixer* AudioSource::mixer() const {
    if (!mixer_ && Engine::exists())
        if (auto* system = Engine::current().system<AudioSystem>()) mixer_ = &system->mixer();
    return mixer_;
}

void AudioSource::play() {
    Mixer* m = mixer();
    if (!m) return;
    m->stop(voice_);
    voice_ = {};
    waiting_ = waitingPaused_ = false;
    AudioClip* c = clip_.get();
    if (!c) return;
    if (!c->ready() && Engine::exists()) {
        auto* system = Engine::current().system<AudioSystem>();
        // Waiting needs a device and the system's own mixer. Otherwise startVoice() below gets the
        // samples on the spot, so a headless run does not depend on the timing of a worker.
        if (system && system->hasDevice() && m == &system->mixer()) {
            c->renderInBackground();
            waiting_ = true;
            system->waitForClip(*this);
            return;
        }
    }
    startVoice();
}

void AudioSource::startVoice() {
    Mixer* m = mixer();
    AudioClip* c = clip_.get();
    if (!m || !c) return;
    Mixer::Start start;
    start.gain = c->volume();
    start.sourceGain = sourceGain();
    start.loop = loop_;
    start.group = group_;
    // Carries over a pause() made during the wait, so it must be read before the next line clears
    // the flags.
    start.paused = waitingPaused_;
    waiting_ = waitingPaused_ = false;
    voice_ = m->play(c->data(), start);
}

bool AudioSource::startWhenReady() {
    // stop() or setClip() may have called the wait off; returning true makes the system drop this
    // source from its list.
    if (!waiting_) return true;
    AudioClip* c = clip_.get();
    if (c && !c->ready()) return false;
    startVoice();
    return true;
}

void AudioSource::playOneShot(AudioClip* oneShot, float volumeScale) {
    Mixer* m = mixer();
    if (!m || !oneShot) return;
    pruneOneShots();
    Mixer::Start start;
    start.gain = oneShot->volume() * std::max(volumeScale, 0.0f);
    start.sourceGain = sourceGain();
    start.group = group_;
    if (auto id = m->play(oneShot->data(), start)) oneShots_.push_back(id);
}

void AudioSource::pause() {
    Mixer* m = mixer();
    if (!m) return;
    // A waiting clip has no voice to hold yet, so the hold is noted for startVoice().
    waitingPaused_ = waiting_;
    m->setPaused(voice_, true);
    for (auto id : oneShots_) m->setPaused(id, true);
}

void AudioSource::unPause() {
    Mixer* m = mixer();
    if (!m) return;
    waitingPaused_ = false;
    m->setPaused(voice_, false);
    for (auto id : oneShots_) m->setPaused(id, false);
}

void AudioSource::stop() {
    // Cleared before the mixer check, so a clip still being rendered does not start after the
    // stop.
    waiting_ = waitingPaused_ = false;
    Mixer* m = mixer();
    if (!m) return;
    m->stop(voice_);
    voice_ = {};
    for (auto id : oneShots_) m->stop(id);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    Mixer* m = mixer();
    if (!m) return false;
    if (waiting_) return !waitingPaused_;
    auto sounding = [m](Mixer::VoiceId id) { return m->playing(id) && !m->paused(id); };
    return sounding(voice_) || std::any_of(oneShots_.begin(), oneShots_.end(), sounding);
}

void AudioSource::setClip(AudioClip* clip) {
    if (clip == clip_.get()) return;
    if (Mixer* m = mixer()) m->stop(voice_);
    voice_ = {};
    waiting_ = waitingPaused_ = false;
    clip_.asset = clip;
    clip_.name = clip ? clip->name() : std::string();
}

void AudioSource::setVolume(float volume) {
    // NaN would pass through clamp unchanged, so non-finite values become 0, infinity included.
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    applyGain();
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    applyGain();
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    if (Mixer* m = mixer()) m->setLoop(voice_, loop);
}

float AudioSource::time() const {
    Mixer* m = mixer();
    if (!m) return 0;
    return static_cast<float>(m->position(voice_)) / AudioClip::kSampleRate;
}

void AudioSource::setTime(float seconds) {
    Mixer* m = mixer();
    if (!m || !std::isfinite(seconds)) return;
    // 1.5 seconds becomes frame 66150. Negative times count as 0, and the mixer holds times past
    // the end to the last frame.
    m->setPosition(voice_, static_cast<std::size_t>(std::max(0.0f, seconds) * AudioClip::kSampleRate));
}

float AudioSource::sourceGain() const {
    // Checked again here because the described data field points straight at volume_, past
    // setVolume().
    if (mute_ || !std::isfinite(volume_)) return 0.0f;
    return std::clamp(volume_, 0.0f, 1.0f);
}

void AudioSource::applyGain() {
    Mixer* m = mixer();
    if (!m) return;
    const float gain = sourceGain();
    m->setSourceGain(voice_, gain);
    for (auto id : oneShots_) m->setSourceGain(id, gain);
}

void AudioSource::pruneOneShots() {
    Mixer* m = mixer();
    // Paused voices count as playing, so held one-shots stay listed for unPause().
    std::erase_if(oneShots_, [m](Mixer::VoiceId id) { return !m || !m->playing(id); });
}

void AudioSource::onEnable() {
    if (playOnAwake_ && clip_) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() { stop(); }

}  // namespace gemhop::platform
