// The mixer's cost for one audio buffer (1024 stereo frames, 23 ms of sound)
// with 16 and with 64 voices, with steady and with changing volumes, and the
// heap allocations of a mix (goal: none). Also the one-off cost of synthesising
// an effect and a theme, which is paid the first time each plays, and what sound
// adds to a headless game frame.
#include "support/AllocationCounter.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

using namespace gemhop::platform;

namespace {

constexpr std::size_t kBuffer = 1024;

// Clips of different lengths with noise-like content, so voices end and loop
// at different points of the buffer.
std::vector<std::shared_ptr<const Mixer::Samples>> makeClips(int count) {
    std::vector<std::shared_ptr<const Mixer::Samples>> clips;
    std::uint32_t x = 12345;
    for (int i = 0; i < count; ++i) {
        std::vector<float> s(static_cast<std::size_t>(20000 + i * 3331));
        for (float& v : s) {
            x = x * 1664525u + 1013904223u;
            v = static_cast<float>(x >> 8) / 16777216.0f - 0.5f;
        }
        clips.push_back(std::make_shared<const Mixer::Samples>(s));
    }
    return clips;
}

void mixVoices(benchmark::State& state, bool changingVolume) {
    const int voices = static_cast<int>(state.range(0));
    auto clips = makeClips(voices);
    Mixer mixer;
    std::vector<Mixer::VoiceId> ids;
    for (int i = 0; i < voices; ++i) {
        Mixer::Start start;
        start.gain = 0.3f;
        start.loop = true;
        ids.push_back(mixer.play(clips[static_cast<std::size_t>(i)], start));
    }
    std::vector<float> out(kBuffer * Mixer::kChannels);
    mixer.mix(out.data(), kBuffer);
    long allocations = gemhop::bench::allocationCount();
    float volume = 1;
    for (auto _ : state) {
        if (changingVolume) {
            // As a fade does: every voice's volume moves before every buffer.
            volume = volume > 0.1f ? volume - 0.01f : 1.0f;
            for (auto id : ids) mixer.setSourceGain(id, volume);
        }
        mixer.mix(out.data(), kBuffer);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    const double buffers = static_cast<double>(state.iterations());
    state.counters["allocs/buffer"] = static_cast<double>(gemhop::bench::allocationCount() - allocations) / buffers;
    // Against the 44,100 frames a second the device takes.
    state.counters["frames/s"] = benchmark::Counter(buffers * kBuffer, benchmark::Counter::kIsRate);
}

void BM_MixSteady(benchmark::State& state) { mixVoices(state, false); }
void BM_MixChangingVolume(benchmark::State& state) { mixVoices(state, true); }
BENCHMARK(BM_MixSteady)->Arg(16)->Arg(64);
BENCHMARK(BM_MixChangingVolume)->Arg(16);

void BM_AdvanceWithoutDevice(benchmark::State& state) {
    // Headless runs move 16 voices on by one frame's worth (735 frames) per game frame.
    auto clips = makeClips(16);
    Mixer mixer;
    Mixer::Start start;
    start.loop = true;
    for (auto& c : clips) mixer.play(c, start);
    for (auto _ : state) mixer.advance(735);
}
BENCHMARK(BM_AdvanceWithoutDevice);

void BM_SoundPartOfAHeadlessFrame(benchmark::State& state) {
    // What sound adds to a game frame: a looping theme, a one-shot every few frames
    // (volume changes on the way, as a fade does), and the audio system's end of
    // frame (moving voices on, letting ended ones go). Steady state must not allocate.
    EngineConfig config;
    config.headless = true;
    Engine engine(config);
    AudioSource* music = nullptr;
    AudioSource* effects = nullptr;
    engine.scenes().registerBuilder("bench", [&](Scene& s) {
        music = s.createObject("music")->addComponent<AudioSource>();
        effects = s.createObject("effects")->addComponent<AudioSource>();
    });
    engine.scenes().loadNow("bench");
    auto* system = engine.system<AudioSystem>();
    AudioClip* theme = engine.assets().find<AudioClip>("UnderWorldTheme");
    AudioClip* jump = engine.assets().find<AudioClip>("playerJumps");
    AudioClip* coin = engine.assets().find<AudioClip>("coinEarned");
    if (!system || !theme || !jump || !coin) {
        state.SkipWithError("no audio system or sound data");
        return;
    }
    music->setClip(theme);
    music->setLoop(true);
    music->play();
    int frame = 0;
    auto one = [&] {
        if (frame % 7 == 0) effects->playOneShot(frame % 14 == 0 ? jump : coin, 0.8f);
        music->setVolume(1.0f - static_cast<float>(frame % 60) / 120.0f);
        system->endFrame();
        ++frame;
    };
    for (int i = 0; i < 600; ++i) one();  // warm up: every container at its working size
    long allocations = gemhop::bench::allocationCount();
    for (auto _ : state) one();
    state.counters["allocs/frame"] =
        static_cast<double>(gemhop::bench::allocationCount() - allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SoundPartOfAHeadlessFrame);

void synthesise(benchmark::State& state, const char* name) {
    for (auto _ : state) {
        auto clip = SoundLibrary::load(GEMHOP_DATA_DIR, name);
        if (!clip) {
            state.SkipWithError("the sound does not load");
            return;
        }
        benchmark::DoNotOptimize(clip->samples().values.data());
    }
}
BENCHMARK_CAPTURE(synthesise, effect_playerJumps, "playerJumps")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(synthesise, effect_playerDies, "playerDies")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(synthesise, theme_MainTheme, "MainTheme")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(synthesise, theme_MainMenuTheme, "MainMenuTheme")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(synthesise, theme_UnderWaterTheme, "UnderWaterTheme")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
