#pragma once
// The sound system: owns the mixer, installs the loader that makes clips from
// the sound data, and plays the mix on the audio device.
//
// Headless runs open no device. Neither does a machine without sound, or one
// whose device fails to open: the game then runs silent, and the mixer is
// moved on by each frame's unscaled time instead, so playing, looping and the
// ends of clips behave the same as when heard.
#include "platform/audio/Mixer.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <vector>

namespace gemhop::platform {

class AudioSource;

class AudioSystem : public EngineSystem {
public:
    static constexpr int kBufferFrames = 1024;

    explicit AudioSystem(Engine& engine);
    ~AudioSystem() override;

    Mixer& mixer() { return mixer_; }
    bool hasDevice() const { return device_ != 0; }
    // A source whose clip is being synthesised in the background: it is started
    // at the end of the first frame its samples are ready.
    void waitForClip(AudioSource& source);

    void endFrame() override;
    void shutdown() override;
    void dump(nlohmann::json& snapshot) const override;

private:
    static void fill(void* self, std::uint8_t* stream, int bytes);
    void openDevice();
    void closeDevice();

    Mixer mixer_;
    std::uint32_t device_ = 0;
    std::vector<Ref<AudioSource>> waiting_;
    double owedFrames_ = 0;  // without a device: time not yet given to the mixer
};

}  // namespace gemhop::platform
