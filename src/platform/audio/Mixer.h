#pragma once
// Our mixer: a fixed set of voices, each playing a clip's samples (16-bit, with
// their scale) at a gain, summed into the audio device's stereo float buffer.
//
// Threads: the main thread starts, stops and changes voices; the audio thread
// (the device callback) calls mix(). They share the voice table under a mutex
// that each side holds only to copy a few hundred bytes: mix() takes a snapshot
// of the playing voices, mixes from it without the lock, and writes the new
// positions back unless the main thread changed that voice meanwhile (each
// change bumps the voice's serial). Sample buffers are kept alive by the main
// thread until the audio thread has finished every pass that could read them.
// mix() and advance() never allocate.
//
// Without a device, advance() moves every voice on by a number of frames, so
// positions, ends of clips and looping behave exactly as when heard.
#include "platform/audio/PcmSamples.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace gemhop::platform {

class Mixer {
public:
    static constexpr int kMaxVoices = 64;
    static constexpr int kChannels = 2;
    // Output below this level passes unchanged; above it is bent smoothly so the
    // sum of many loud voices never clips at ±1.
    static constexpr float kSoftClipKnee = 0.8f;

    using Samples = PcmSamples;

    // A voice handle; stays safe to use after the voice ends (it then reads as stopped).
    struct VoiceId {
        std::uint32_t value = 0;
        explicit operator bool() const { return value != 0; }
        bool operator==(const VoiceId&) const = default;
    };

    // What a voice is, for the player's two loudness settings: effects or music.
    enum class Group : std::uint8_t { Effects, Music };
    static constexpr int kGroups = 2;

    struct Start {
        float gain = 1;        // clip volume × one-shot scale
        float sourceGain = 1;  // the source's volume (0 when muted); changeable while playing
        bool loop = false;
        bool paused = false;
        std::size_t position = 0;  // first frame
        Group group = Group::Effects;
    };

    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Main thread.
    VoiceId play(std::shared_ptr<const Samples> samples, const Start& start);
    void stop(VoiceId voice);
    void stopAll();
    // Playing: started and not yet ended or stopped (paused voices count).
    bool playing(VoiceId voice) const;
    bool paused(VoiceId voice) const;
    void setPaused(VoiceId voice, bool paused);
    void setSourceGain(VoiceId voice, float gain);
    void setLoop(VoiceId voice, bool loop);
    std::size_t position(VoiceId voice) const;  // 0 for a stopped voice
    void setPosition(VoiceId voice, std::size_t frame);
    int activeVoices() const;

    void setMasterVolume(float volume);
    float masterVolume() const;
    // The loudness of every voice of a group (0..1), on top of its own gains; applies at once.
    void setGroupVolume(Group group, float volume);
    float groupVolume(Group group) const;
    // Master mute: silence everything while every voice goes on advancing.
    void setMasterMute(bool muted);
    bool masterMute() const;

    // Frees sample buffers of ended voices once the audio thread is done with them.
    void collect();

    // Audio thread: writes `frames` interleaved stereo frames.
    void mix(float* stereo, std::size_t frames);
    // Without a device: moves every voice on as mix() would, producing nothing.
    void advance(std::size_t frames);

    static float softClip(float x);

private:
    struct Slot {
        const std::int16_t* data = nullptr;
        float scale = 0;
        std::size_t frames = 0;
        std::size_t position = 0;
        float gain = 0, sourceGain = 1;
        float appliedGain = 0;  // the total gain of the last pass, to ramp changes
        bool loop = false, paused = false, active = false;
        Group group = Group::Effects;
        std::uint32_t generation = 1;
        std::uint32_t serial = 0;
        std::uint64_t started = 0;  // start order, for choosing a voice to give up
    };
    struct Snapshot {
        int slot;
        std::uint32_t generation, serial;
        const std::int16_t* data;
        float scale;
        std::size_t frames, position;
        float from, to;
        bool loop, ended;
        std::size_t mixedInRamp = 0;
    };
    struct Retired {
        std::shared_ptr<const Samples> samples;
        std::uint64_t afterPass;
    };

    Slot* find(VoiceId voice);
    const Slot* find(VoiceId voice) const;
    void touch(Slot& slot) { ++slot.serial; }
    void retire(int slot);
    std::size_t takeSnapshot();
    void writeBack(std::size_t count);
    static void run(Snapshot& voice, float* mono, std::size_t frames);

    mutable std::mutex mutex_;
    std::array<Slot, kMaxVoices> slots_{};
    float master_ = 1;
    std::array<float, kGroups> groupVolume_{1, 1};
    bool muted_ = false;
    std::uint64_t passes_ = 0;  // completed mix or advance passes
    std::uint64_t startCount_ = 0;

    // Main thread only.
    std::array<std::shared_ptr<const Samples>, kMaxVoices> keep_{};
    long stolen_ = 0;
    std::vector<Retired> retired_;

    // Audio thread only.
    std::array<Snapshot, kMaxVoices> snapshot_{};
    static constexpr std::size_t kChunk = 512;
    std::array<float, kChunk> mono_{};
};

}  // namespace gemhop::platform
