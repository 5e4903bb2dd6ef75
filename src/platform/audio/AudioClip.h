#pragma once
// A sound: mono samples at the mixer's rate (rendered as floats, held as 16-bit
// PcmSamples), with its own loudness. A clip made from sound data is synthesised
// when its samples are first asked for, so naming a theme in a scene costs nothing
// until it plays.
#include "platform/audio/PcmSamples.h"

#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace gemhop::platform {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    using Samples = std::vector<float>;  // as rendered
    using Renderer = std::function<Samples()>;

    AudioClip(std::string name, Samples samples, float volume = 1.0f);
    // A clip whose `frames` samples come from `render` on first use.
    AudioClip(std::string name, std::size_t frames, Renderer render, float volume = 1.0f);

    const std::string& name() const { return name_; }
    // The clip's own loudness, applied by the mixer on top of the samples.
    float volume() const { return volume_; }
    void setVolume(float volume) { volume_ = volume; }

    std::size_t frames() const { return frames_; }
    float length() const { return static_cast<float>(frames_) / kSampleRate; }
    bool rendered() const { return data_ != nullptr; }
    // The samples can be had without waiting: rendered, or rendered in the background.
    bool ready() const;
    // Starts synthesising on a worker thread (a theme takes tens of milliseconds),
    // unless the samples exist or are on their way.
    void renderInBackground();

    // The samples, synthesised now if they were not yet (or waited for, when a
    // background render runs). Main thread only. The shared pointer lets the
    // mixer keep playing them after the clip is gone.
    const std::shared_ptr<const PcmSamples>& data();
    const PcmSamples& samples() { return *data(); }

private:
    std::string name_;
    std::size_t frames_ = 0;
    float volume_ = 1.0f;
    Renderer render_;
    std::future<PcmSamples> background_;
    std::shared_ptr<const PcmSamples> data_;
};

}  // namespace gemhop::platform
