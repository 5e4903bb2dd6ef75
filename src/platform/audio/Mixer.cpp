/*
 * Holds a fixed table of voices and sums them into a stereo buffer. Each pass runs takeSnapshot(),
 * then run() for each copied voice, then writeBack(); only the first and last take the lock. Calls
 * that change a voice find its slot through the handle, whose generation tells a reused slot from
 * the old voice, while the slot's serial tells a running pass that its position is out of date.
 * mix() and advance() share snapshot_ outside the lock, so they must not overlap.
 */
#include "platform/audio/Mixer.h"

#include "platform/services/Log.h"

#include <algorithm>
#include <cmath>

namespace gemhop::platform {

namespace {

// A handle keeps the slot in its low 7 bits and the generation in the 25 above: slot 5 at
// generation 3 is 3 * 128 + 5 = 389.
constexpr std::uint32_t kSlotBits = 7;  // kMaxVoices fits
constexpr std::uint32_t kGenerationMask = (1u << (32 - kSlotBits)) - 1;
// The enum value indexes groupVolume_ directly, so a new group also needs a larger kGroups.
size_t groupIndex(Mixer::Group g) { return static_cast<size_t>(g); }
constexpr std::size_t kRampFrames = 128;  // gain changes glide over this many frames (~3 ms)

static_assert(Mixer::kMaxVoices <= (1 << kSlotBits));

}  // namespace

// Room for 256 buffers up front, so retire() does not normally allocate while it holds the lock.
Mixer::Mixer() { retired_.reserve(4 * kMaxVoices); }
Mixer::~Mixer() = default;

// Call with the lock held, and use the result only while it is held. An empty handle, an ended
// voice or a reused slot gives null, which callers treat as a stopped voice.
Mixer::Slot* Mixer::find(VoiceId voice) {
    if (!voice) return nullptr;
    auto index = voice.value & ((1u << kSlotBits) - 1);
    if (index >= static_cast<std::uint32_t>(kMaxVoices)) return nullptr;
    Slot& s = slots_[index];
    if (!s.active || s.generation != (voice.value >> kSlotBits)) return nullptr;
    return &s;
}

const Mixer::Slot* Mixer::find(VoiceId voice) const { return const_cast<Mixer*>(this)->find(voice); }

void Mixer::retire(int slot) {
    // Called with the lock held: passes_ is the number of passes finished so far;
    // one running now may still read the buffer, any later one will not.
    if (keep_[slot]) retired_.push_back({std::move(keep_[slot]), passes_});
    keep_[slot] = nullptr;
}

Mixer::VoiceId Mixer::play(std::shared_ptr<const Samples> samples, const Start& start) {
    if (!samples) return {};
    // Noted here and logged after the lock is released, so the audio thread does not wait for the
    // log.
    bool stole = false;
    VoiceId id;
    {
        std::lock_guard lock(mutex_);
        int chosen = -1;
        for (int i = 0; i < kMaxVoices && chosen < 0; ++i)
            if (!slots_[i].active) chosen = i;
        if (chosen < 0) {
            // Every voice is busy: give up the oldest one-shot, or else the oldest voice.
            std::uint64_t oldest = UINT64_MAX;
            // The first round considers only voices that do not loop, the second any voice. A
            // one-shot started fifth therefore gives way before a loop started first.
            for (int pass = 0; pass < 2 && chosen < 0; ++pass)
                for (int i = 0; i < kMaxVoices; ++i)
                    if ((pass == 1 || !slots_[i].loop) && slots_[i].started < oldest) {
                        oldest = slots_[i].started;
                        chosen = i;
                    }
            stole = true;
        }
        // The slot may still hold the buffer of a stolen or ended voice, and a running pass may be
        // reading it, so it is retired rather than dropped.
        retire(chosen);
        Slot& s = slots_[chosen];
        s.generation = (s.generation + 1) & kGenerationMask;
        // Generation 0 is skipped on wrap-around, since with slot 0 it would make the handle 0,
        // which means no voice.
        if (s.generation == 0) s.generation = 1;
        s.data = samples->values.data();
        s.scale = samples->scale;
        s.frames = samples->size();
        s.position = std::min(start.position, s.frames);
        s.gain = start.gain;
        s.sourceGain = start.sourceGain;
        s.group = start.group;
        // Starting at the full target gain means that a new sound keeps its attack instead of
        // gliding up from silence.
        s.appliedGain = muted_ ? 0.0f : start.gain * start.sourceGain * master_ * groupVolume_[groupIndex(s.group)];
        s.loop = start.loop;
        s.paused = start.paused;
        s.active = true;
        s.started = ++startCount_;
        touch(s);
        // Moved last, after the fields above were read from it. The slot has only a raw pointer;
        // keep_ holds the buffer alive.
        keep_[chosen] = std::move(samples);
        id.value = (s.generation << kSlotBits) | static_cast<std::uint32_t>(chosen);
    }
    // Said once, then every thousandth time, so a flood of sounds does not flood the log.
    if (stole && stolen_++ % 1000 == 0)
        Log::warning("mixer: all {} voices busy; the oldest gave way ({} times so far)", kMaxVoices, stolen_);
    return id;
}

void Mixer::stop(VoiceId voice) {
    std::lock_guard lock(mutex_);
    if (Slot* s = find(voice)) {
        s->active = false;
        touch(*s);
        retire(static_cast<int>(s - slots_.data()));
    }
}

void Mixer::stopAll() {
    std::lock_guard lock(mutex_);
    for (int i = 0; i < kMaxVoices; ++i) {
        if (slots_[i].active) touch(slots_[i]);
        slots_[i].active = false;
        // Inactive slots are included, because a voice that ended by itself keeps its buffer until
        // someone retires it.
        retire(i);
    }
}

bool Mixer::playing(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    return find(voice) != nullptr;
}

bool Mixer::paused(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    const Slot* s = find(voice);
    return s && s->paused;
}

void Mixer::setPaused(VoiceId voice, bool paused) {
    std::lock_guard lock(mutex_);
    // The serial is left alone: a running pass has already mixed its frames, and discarding its
    // position would play them again.
    if (Slot* s = find(voice)) s->paused = paused;
}

void Mixer::setSourceGain(VoiceId voice, float gain) {
    std::lock_guard lock(mutex_);
    if (Slot* s = find(voice)) s->sourceGain = gain;
}

void Mixer::setLoop(VoiceId voice, bool loop) {
    std::lock_guard lock(mutex_);
    if (Slot* s = find(voice)) s->loop = loop;
}

std::size_t Mixer::position(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    const Slot* s = find(voice);
    return s ? s->position : 0;
}

void Mixer::setPosition(VoiceId voice, std::size_t frame) {
    std::lock_guard lock(mutex_);
    if (Slot* s = find(voice)) {
        // Held to the last frame: asking for frame 500 of a 100-frame clip gives 99.
        s->position = s->frames == 0 ? 0 : std::min(frame, s->frames - 1);
        // Makes a running pass drop its own position instead of overwriting this one.
        touch(*s);
    }
}

int Mixer::activeVoices() const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (auto& s : slots_) n += s.active ? 1 : 0;
    return n;
}

void Mixer::setMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    master_ = std::clamp(volume, 0.0f, 1.0f);
}

float Mixer::masterVolume() const {
    std::lock_guard lock(mutex_);
    return master_;
}

void Mixer::setGroupVolume(Group group, float volume) {
    std::lock_guard lock(mutex_);
    groupVolume_[groupIndex(group)] = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

float Mixer::groupVolume(Group group) const {
    std::lock_guard lock(mutex_);
    return groupVolume_[groupIndex(group)];
}

void Mixer::setMasterMute(bool muted) {
    std::lock_guard lock(mutex_);
    muted_ = muted;
}

bool Mixer::masterMute() const {
    std::lock_guard lock(mutex_);
    return muted_;
}

void Mixer::collect() {
    std::lock_guard lock(mutex_);
    // writeBack() only marks a finished voice inactive on the audio thread; its buffer is retired
    // here, on the main thread.
    for (int i = 0; i < kMaxVoices; ++i)
        if (!slots_[i].active && keep_[i]) retire(i);
    // Clips own their samples too, so letting go here rarely frees memory; it
    // never allocates.
    const auto finished = passes_;
    // A buffer retired when passes_ was 10 may be in use by the pass then running. Once that pass
    // has raised the count to 11, the buffer can go.
    std::erase_if(retired_, [finished](const Retired& r) { return finished > r.afterPass; });
}

std::size_t Mixer::takeSnapshot() {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    // Mute sets the gain to 0 but leaves the voices in the snapshot, so they go on advancing.
    const float master = muted_ ? 0.0f : master_;
    for (int i = 0; i < kMaxVoices; ++i) {
        const Slot& s = slots_[i];
        if (!s.active || s.paused) continue;
        snapshot_[n++] = Snapshot{i,      s.generation, s.serial, s.data, s.scale, s.frames, s.position,
                                  s.appliedGain, s.gain * s.sourceGain * master * groupVolume_[groupIndex(s.group)],
                                  s.loop, false};
    }
    return n;
}

void Mixer::writeBack(std::size_t count) {
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < count; ++i) {
        const Snapshot& v = snapshot_[i];
        Slot& s = slots_[v.slot];
        if (!s.active || s.generation != v.generation) continue;
        // Stored even if the voice was moved meanwhile, because this gain was reached and the next
        // glide starts from it.
        s.appliedGain = v.to;
        if (s.serial != v.serial) continue;  // moved or restarted meanwhile: keep the main thread's position
        s.position = v.position;
        if (v.ended) s.active = false;
    }
    ++passes_;
}

void Mixer::run(Snapshot& v, float* mono, std::size_t frames) {
    // Mixes `frames` frames of one voice into `mono` (or only moves it on, when
    // `mono` is null or the voice is silent), following loops and ends.
    const bool silent = mono == nullptr || (v.from == 0.0f && v.to == 0.0f);
    std::size_t done = 0;
    while (done < frames && !v.ended) {
        if (v.position >= v.frames) {
            if (v.loop && v.frames > 0) {
                v.position = 0;
            } else {
                v.ended = true;
                break;
            }
        }
        // Each step stops at the end of the clip. A 300-frame loop at position 200 fills 512
        // frames with 100, 300 and 112, and stops at position 112.
        std::size_t n = std::min(frames - done, v.frames - v.position);
        if (!silent) {
            const std::int16_t* src = v.data + v.position;
            float* dst = mono + done;
            std::size_t k = 0;
            // The first frames of a pass glide from the last pass's gain to this one's.
            if (v.from != v.to) {
                // mixedInRamp carries on across chunks and loop wraps. Going from gain 1 to 0.5,
                // frame 64 of the 128 plays at 0.75.
                for (; k < n && v.mixedInRamp < kRampFrames; ++k, ++v.mixedInRamp) {
                    float g = v.from + (v.to - v.from) * (static_cast<float>(v.mixedInRamp) / kRampFrames);
                    dst[k] += static_cast<float>(src[k]) * (g * v.scale);
                }
                if (v.mixedInRamp >= kRampFrames) v.from = v.to;
            }
            const float g = v.to * v.scale;
            for (; k < n; ++k) dst[k] += static_cast<float>(src[k]) * g;
        }
        v.position += n;
        done += n;
    }
    // Checked again after the last step, so a clip that ends exactly with the pass is marked ended
    // now, not one pass later.
    if (!v.ended && v.position >= v.frames) {
        if (v.loop && v.frames > 0) v.position = 0;
        else v.ended = true;
    }
}

void Mixer::mix(float* stereo, std::size_t frames) {
    const std::size_t count = takeSnapshot();
    for (std::size_t i = 0; i < count; ++i) snapshot_[i].mixedInRamp = 0;
    std::size_t done = 0;
    while (done < frames) {
        // mono_ holds 512 frames, so a 1024-frame buffer takes two rounds, with each voice's
        // snapshot carrying its position between them.
        const std::size_t n = std::min(kChunk, frames - done);
        std::fill_n(mono_.data(), n, 0.0f);
        for (std::size_t i = 0; i < count; ++i) run(snapshot_[i], mono_.data(), n);
        float* out = stereo + done * kChannels;
        for (std::size_t k = 0; k < n; ++k) {
            const float s = softClip(mono_[k]);
            out[2 * k] = s;
            out[2 * k + 1] = s;
        }
        done += n;
    }
    writeBack(count);
}

void Mixer::advance(std::size_t frames) {
    const std::size_t count = takeSnapshot();
    for (std::size_t i = 0; i < count; ++i) run(snapshot_[i], nullptr, frames);
    writeBack(count);
}

float Mixer::softClip(float x) {
    const float a = std::fabs(x);
    if (a <= kSoftClipKnee) return x;
    const float room = 1.0f - kSoftClipKnee;
    // The curve leaves the knee at slope 1, so there is no kink, and flattens towards 1: an input
    // of 1.0 gives about 0.95. copysign mirrors it for negative input.
    return std::copysign(kSoftClipKnee + room * std::tanh((a - kSoftClipKnee) / room), x);
}

}  // namespace gemhop::platform
