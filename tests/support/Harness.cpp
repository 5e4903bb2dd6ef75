/*
 * Runs one headless engine for a test. The constructor settles on a data folder and boots the
 * engine in it, and a scene is then loaded or built at once. Keys and touches are queued for frame
 * numbers still to come, so they act only once the test steps that far. The destructor takes the
 * engine down before it deals with the folder.
 */
#include "support/Harness.h"

#include "platform/services/Log.h"

#include <random>

namespace gemhop::testing {

using namespace platform;

namespace {
// create_directory returns false without an error when the name is taken, so a clash just draws
// another number. Real failures land in ec and are retried too; after 100 tries the function
// throws.
std::filesystem::path makeTempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto dir = base / ("gemhop-test-" + std::to_string(rd()));
        std::error_code ec;
        if (std::filesystem::create_directory(dir, ec)) return dir;
    }
    throw std::runtime_error("cannot make a temporary directory");
}
}  // namespace

Harness::Harness(HarnessOptions options)
    : userDataDir_(options.userDataDir.empty() ? makeTempDir() : options.userDataDir),
      ownsDataDir_(options.userDataDir.empty()) {
    // Set before the engine is built, so its start-up messages obey the option too.
    Log::setConsoleOutput(!options.quietLog);
    EngineConfig config;
    config.headless = true;
    config.dataPath = options.dataPath;
    config.userDataDir = userDataDir_.string();
    config.seed = options.seed;
    engine_ = std::make_unique<Engine>(config);
}

Harness::~Harness() {
    // The engine goes first, while its data folder still exists.
    engine_.reset();
    std::error_code ec;
    // The error code keeps a failed removal from throwing out of the destructor. A folder the test
    // supplied is kept.
    if (ownsDataDir_) std::filesystem::remove_all(userDataDir_, ec);
    Log::setConsoleOutput(true);
}

bool Harness::loadScene(const std::string& name) { return engine_->scenes().loadNow(name); }

void Harness::buildScene(const std::string& name, std::function<void(Scene&)> build) {
    engine_->scenes().registerBuilder(name, std::move(build));
    engine_->scenes().loadNow(name);
}

void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->frame(true);
}

void Harness::stepSeconds(double seconds) {
    // Rounds to the nearest frame at 60 a second: 0.4 s gives 24 frames, and anything under 1/120
    // s gives none.
    int frames = static_cast<int>(seconds * 60.0 + 0.5);
    step(frames);
}

void Harness::keyDown(Key key) { engine_->queueInput(engine_->frameCount() + 1, InputEvent::keyDown(key)); }
void Harness::keyUp(Key key) { engine_->queueInput(engine_->frameCount() + 1, InputEvent::keyUp(key)); }
// With the frame count at 10, the press lands on frame 11 and the release on 12, so two steps are
// needed to play the whole tap.
void Harness::tapKey(Key key) {
    engine_->queueInput(engine_->frameCount() + 1, InputEvent::keyDown(key));
    engine_->queueInput(engine_->frameCount() + 2, InputEvent::keyUp(key));
}
void Harness::touchDown(int id, Vec2 p) {
    engine_->queueInput(engine_->frameCount() + 1, InputEvent::touch(id, InputEvent::Phase::Down, p));
}
void Harness::touchMove(int id, Vec2 p) {
    engine_->queueInput(engine_->frameCount() + 1, InputEvent::touch(id, InputEvent::Phase::Move, p));
}
void Harness::touchUp(int id, Vec2 p) {
    engine_->queueInput(engine_->frameCount() + 1, InputEvent::touch(id, InputEvent::Phase::Up, p));
}

}  // namespace gemhop::testing
