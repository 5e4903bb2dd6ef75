#include "platform/audio/AudioClip.h"

#include "platform/services/Log.h"

namespace gemhop::platform {

AudioClip::AudioClip(std::string name, Samples samples, float volume)
    : name_(std::move(name)), frames_(samples.size()), volume_(volume),
      data_(std::make_shared<const Samples>(std::move(samples))) {}

AudioClip::AudioClip(std::string name, std::size_t frames, Renderer render, float volume)
    : name_(std::move(name)), frames_(frames), volume_(volume), render_(std::move(render)) {}

const std::shared_ptr<const AudioClip::Samples>& AudioClip::data() {
    if (!data_) {
        Samples samples = render_ ? render_() : Samples{};
        if (samples.size() != frames_) {
            // The renderer is ours; a mismatch is a bug, but the announced length wins.
            Log::warning("audio clip '{}': rendered {} frames, expected {}", name_, samples.size(), frames_);
            samples.resize(frames_, 0.0f);
        }
        data_ = std::make_shared<const Samples>(std::move(samples));
        render_ = nullptr;
    }
    return data_;
}

}  // namespace gemhop::platform
