#include "platform/audio/AudioClip.h"

#include "platform/services/Log.h"

#include <chrono>

namespace gemhop::platform {


AudioClip::AudioClip(std::string name, Samples samples, float volume)
    : name_(std::move(name)), frames_(samples.size()), volume_(volume),
      data_(std::make_shared<const PcmSamples>(samples)) {}

AudioClip::AudioClip(std::string name, std::size_t frames, Renderer render, float volume)
    : name_(std::move(name)), frames_(frames), volume_(volume), render_(std::move(render)) {}

bool AudioClip::ready() const {
    if (data_) return true;
    if (!background_.valid()) return !render_;  // nothing to wait for
    return background_.valid() && background_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void AudioClip::renderInBackground() {
    if (data_ || background_.valid() || !render_) return;
    // The worker owns the renderer from now on; the clip no longer touches it. It converts
    // what it rendered too, so the floats are gone before the main thread takes the samples.
    background_ = std::async(std::launch::async, [render = std::move(render_)] { return PcmSamples(render()); });
    render_ = nullptr;
}

const std::shared_ptr<const PcmSamples>& AudioClip::data() {
    if (!data_) {
        PcmSamples samples = background_.valid() ? background_.get() : PcmSamples(render_ ? render_() : Samples{});
        if (samples.size() != frames_) {
            // The renderer is ours; a mismatch is a bug, but the announced length wins.
            Log::warning("audio clip '{}': rendered {} frames, expected {}", name_, samples.size(), frames_);
            samples.values.resize(frames_, 0);
        }
        data_ = std::make_shared<const PcmSamples>(std::move(samples));
        render_ = nullptr;
    }
    return data_;
}

}  // namespace gemhop::platform
