/*
 * Connects the mixer to an SDL audio device and to the engine's frame. With a device, SDL calls
 * fill() on its own thread to pull the mix; without one, endFrame() advances the mixer by the
 * frame's time. endFrame() also starts sources whose clips have become ready and lets the mixer
 * release old buffers. shutdown() ends the voices, while the device stays open until the
 * destructor.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SoundVolumes.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/services/Log.h"
#include "platform/services/QuietStderr.h"
#include "platform/store/KeyValueStore.h"

#include <SDL.h>

#include <cmath>
#include <string>

namespace gemhop::platform {

namespace {

[[maybe_unused]] const bool gRegistered = SystemRegistry::add(
    {"audio", 90, [](Engine& engine) { return std::unique_ptr<EngineSystem>(std::make_unique<AudioSystem>(engine)); }});

}  // namespace

AudioSystem::AudioSystem(Engine& engine) {
    SoundLibrary::install(engine.assets(), engine.config().dataPath);
    // Done before the device opens, so the first buffer is already mixed at the loaded volumes.
    SoundVolumes::load(KeyValueStore::instance()).applyTo(mixer_);
    if (!engine.config().headless) openDevice();
}

// Closing in the destructor's body stops the callback while mixer_, which it uses, still exists.
AudioSystem::~AudioSystem() { closeDevice(); }

void AudioSystem::openDevice() {
    SDL_AudioSpec want{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = Mixer::kChannels;
    want.samples = kBufferFrames;
    want.callback = &AudioSystem::fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    std::string problem;
    {
        // The device is probed quietly: the sound libraries print their own lines to
        // standard error when there is none (ALSA eight of them); one line of ours says it.
        QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            problem = SDL_GetError();
        } else {
            // No changes allowed: SDL converts our format to the device's if they differ.
            device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
            if (device_ == 0) {
                problem = SDL_GetError();
                // Undone here because closeDevice() returns early when device_ is 0. The error
                // text is copied first, as later SDL calls may replace it.
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            }
        }
    }
    if (device_ == 0) {
        Log::warning("no audio device: running silent ({})", problem);
        return;
    }
    Log::info("audio: {} device, {} Hz, {} frames a buffer", SDL_GetCurrentAudioDriver(), have.freq, have.samples);
    // SDL opens devices paused; the callback runs only from here on.
    SDL_PauseAudioDevice(device_, 0);
}

void AudioSystem::closeDevice() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);  // waits for a running callback to return
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioSystem::fill(void* self, std::uint8_t* stream, int bytes) {
    // A stereo float frame takes 8 bytes, so 8192 bytes are 1024 frames.
    auto frames = static_cast<std::size_t>(bytes) / (sizeof(float) * Mixer::kChannels);
    static_cast<AudioSystem*>(self)->mixer_.mix(reinterpret_cast<float*>(stream), frames);
}

void AudioSystem::waitForClip(AudioSource& source) {
    for (auto& r : waiting_)
        if (r == &source) return;
    waiting_.emplace_back(&source);
}

void AudioSystem::endFrame() {
    if (!waiting_.empty())
        std::erase_if(waiting_, [](Ref<AudioSource>& r) { return !r || r->startWhenReady(); });
    if (device_ == 0) {
        // The fraction is carried over: at 144 frames a second each frame owes about 306.25
        // samples, so 306 are passed on and every fourth frame or so gets 307.
        owedFrames_ += static_cast<double>(Time::unscaledDeltaTime()) * AudioClip::kSampleRate;
        const double whole = std::floor(owedFrames_);
        owedFrames_ -= whole;
        if (whole > 0) mixer_.advance(static_cast<std::size_t>(whole));
    }
    mixer_.collect();
}

void AudioSystem::shutdown() {
    // Emptied so that no waiting source is started after the voices are stopped.
    waiting_.clear();
    mixer_.stopAll();
}

void AudioSystem::dump(nlohmann::json& snapshot) const {
    snapshot["audio"] = {{"device", device_ != 0},
                         {"voices", mixer_.activeVoices()},
                         {"masterVolume", mixer_.masterVolume()},
                         {"masterMute", mixer_.masterMute()}};
}

}  // namespace gemhop::platform
