// Sound through a real SDL audio device: SDL's "disk" driver writes what the
// device plays to a file, so the test hears what a player would. A theme that
// is not yet synthesised starts as soon as its background render is done.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/services/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>
#include <vector>

using namespace gemhop::platform;
namespace fs = std::filesystem;

namespace {

class AudioDevice : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("gemhop-device-" + std::to_string(rd()));
        fs::create_directories(dir_);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (dir_ / "out.raw").c_str(), 1);
        Log::setConsoleOutput(false);
    }
    void TearDown() override {
        engine_.reset();
        Log::setConsoleOutput(true);
        fs::remove_all(dir_);
    }
    Engine& boot(bool headless) {
        EngineConfig config;
        config.headless = headless;
        config.userDataDir = (dir_ / "user").string();
        engine_ = std::make_unique<Engine>(config);
        engine_->scenes().registerBuilder("t", [this](Scene& s) {
            source_ = s.createObject("speaker")->addComponent<AudioSource>();
        });
        engine_->scenes().loadNow("t");
        return *engine_;
    }
    // Runs frames at about real speed until `done` or `seconds` pass.
    template <class F>
    bool runUntil(F done, double seconds) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            engine_->frame();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(8));
        }
        return false;
    }
    std::vector<float> written() {
        std::ifstream in(dir_ / "out.raw", std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<float> out(bytes.size() / sizeof(float));
        std::memcpy(out.data(), bytes.data(), out.size() * sizeof(float));
        return out;
    }

    fs::path dir_;
    std::unique_ptr<Engine> engine_;
    AudioSource* source_ = nullptr;
};

TEST_F(AudioDevice, ThemesStartWhenMadeAndReachTheDevice) {
    Engine& engine = boot(false);
    auto* system = engine.system<AudioSystem>();
    ASSERT_NE(system, nullptr);
    if (!system->hasDevice()) GTEST_SKIP() << "SDL has no disk audio driver here";

    AudioClip* theme = engine.assets().find<AudioClip>("MainTheme");
    ASSERT_NE(theme, nullptr);
    source_->setClip(theme);
    source_->setLoop(true);
    source_->play();
    // The frame that asked does not wait for the synthesiser; the source already counts as playing.
    EXPECT_FALSE(theme->rendered());
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_EQ(source_->time(), 0.0f);

    ASSERT_TRUE(runUntil([&] { return source_->time() > 0.3f; }, 10.0)) << "the theme never got going";
    EXPECT_TRUE(theme->rendered());
    // The device played it: stereo frames, both sides alike, loud enough and never past full scale.
    auto out = written();
    ASSERT_GT(out.size(), 2u * 4096u);
    float peak = 0;
    for (std::size_t i = 0; i + 1 < out.size(); i += 2) {
        ASSERT_EQ(out[i], out[i + 1]);
        peak = std::max(peak, std::fabs(out[i]));
    }
    EXPECT_GT(peak, 0.2f);
    EXPECT_LE(peak, 1.0f);

    // Pausing while a theme is still being made holds it once it arrives.
    AudioClip* castle = engine.assets().find<AudioClip>("CastleTheme");
    source_->setClip(castle);
    source_->play();
    source_->pause();
    EXPECT_FALSE(source_->isPlaying());
    ASSERT_TRUE(runUntil([&] { return castle->rendered(); }, 10.0));
    engine.frame();
    EXPECT_FALSE(source_->isPlaying());
    source_->unPause();
    EXPECT_TRUE(source_->isPlaying());
    ASSERT_TRUE(runUntil([&] { return source_->time() > 0.1f; }, 10.0));
}

TEST_F(AudioDevice, HeadlessRunsOpenNoDeviceAndSynthesiseAtOnce) {
    Engine& engine = boot(true);
    auto* system = engine.system<AudioSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_FALSE(system->hasDevice());
    AudioClip* theme = engine.assets().find<AudioClip>("DesertTheme");
    source_->setClip(theme);
    source_->play();
    EXPECT_TRUE(theme->rendered());
    engine.frame();
    EXPECT_NEAR(source_->time(), 1.0f / 60.0f, 1e-4f);
    EXPECT_FALSE(fs::exists(dir_ / "out.raw"));
}

}  // namespace
