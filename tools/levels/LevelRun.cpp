/*
 * Boots a headless engine, loads one level's scene into it and lets a caller drive that level
 * frame by frame. The constructor does all the loading and finds the level manager, the character
 * and a boss if there is one; status() later reads through these references. Input from queue()
 * and hold() only waits in the engine until step() runs the frame it is meant for, so it has to be
 * given before that step. prepareForFork() belongs after the load and before the process is
 * copied.
 */
#include "LevelRun.h"

#include "SceneProbe.h"

#include "level/LevelManager.h"
#include "level/TiledLevelFormat.h"
#include "platform/core/DataLoader.h"
#include "platform/core/Scene.h"
#include "platform/sdk/SdkSystem.h"
#include "platform/services/Log.h"
#include "platform/store/KeyValueStore.h"
#include "ui/PowerFreePopup.h"
#include "player/PlayerController.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace gemhop::levels {

namespace fs = std::filesystem;
using namespace platform;
using GS = LevelManager::GameStates;

namespace {

fs::path makeTempDir() {
    // mkdtemp replaces the X's in place, so the pattern has to be a writable string; afterwards it
    // holds the path of the folder made.
    std::string pattern = (fs::temp_directory_path() / "gemhop-level-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw LevelRunError("cannot make a temporary data folder");
    return pattern;
}

int threadCount() {
    std::error_code ec;
    int n = 0;
    // Linux lists one entry here per thread of the process, so a process with only its main thread
    // counts as 1.
    for (auto it = fs::directory_iterator("/proc/self/task", ec); !ec && it != fs::directory_iterator(); it.increment(ec)) ++n;
    return n;
}

}  // namespace

LevelRun::LevelRun(Config config) : config_(std::move(config)) {
    Log::setConsoleOutput(!config_.quiet);
    // Only a folder made here is remembered in ownDataDir_, which is how the destructor knows not
    // to delete one the caller supplied.
    if (config_.dataDir.empty()) ownDataDir_ = makeTempDir();
    EngineConfig engineConfig;
    engineConfig.headless = true;
    engineConfig.userDataDir = (config_.dataDir.empty() ? ownDataDir_ : config_.dataDir).string();
    engineConfig.seed = config_.seed;
    engine_ = std::make_unique<Engine>(engineConfig);
    // The bot plays as a player who has turned the free-power notice off: the notice before a
    // level would wait for a press the bot does not make.
    KeyValueStore::instance().setInt(PowerFreePopup::kDontShowKey, 1);

    std::string name = config_.level;
    if (!config_.map.empty()) {
        fs::path map = config_.map;
        // The path is captured by value because the builder outlives this block: it is registered
        // now under the level's name and the scene is loaded further down.
        engine_->scenes().registerBuilder(name, [map](Scene& s) {
            auto common = fs::path(s.engine().config().dataPath) / "scenes" / "common_level.json";
            auto document = TiledLevelFormat::toSceneDocument(map.string(), DataLoader::readJsonFile(common.string()));
            s.adopt(DataLoader(s.engine()).buildScene(document, map.string()));
        });
    } else if (!engine_->scenes().exists(name)) {
        throw LevelRunError("there is no scene named '" + name + "'");
    }
    // The timing starts here, so booting the engine is not part of loadMs_.
    auto start = std::chrono::steady_clock::now();
    bool loaded = false;
    try {
        loaded = engine_->scenes().loadNow(name);
    } catch (const std::exception& e) {
        // Rethrown as LevelRunError with the level's name, so a caller has one type to catch
        // whether the load throws or returns false.
        throw LevelRunError("level " + name + " does not load: " + e.what());
    }
    loadMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!loaded) throw LevelRunError("level " + name + " does not load (the log says why; run with --verbose)");

    level_.reset(engine_->scene().findObjectOfType<LevelManager>(true));
    player_.reset(engine_->scene().findObjectOfType<PlayerController>(true));
    if (!level_ || !player_) throw LevelRunError("scene " + name + " is not a level: it has no LevelManager or no character");
    // A component counts as the boss only if it has a currentHP value; should several qualify, the
    // last one is kept. Without one, boss_ stays empty and status() leaves the boss fields at
    // their defaults.
    for (Component* c : SceneProbe::components(engine_->scene(), "Boss"))
        if (!SceneProbe::field(*c, "currentHP").is_null()) boss_.reset(c);
}

LevelRun::~LevelRun() {
    // The engine goes first, because what it stores while shutting down needs the data folder to
    // be there still. The folder is then removed with an error code instead of exceptions, which
    // must not leave a destructor.
    engine_.reset();
    if (!ownDataDir_.empty()) {
        std::error_code ec;
        fs::remove_all(ownDataDir_, ec);
    }
}

int LevelRun::timeLimitSeconds() const { return level_ ? level_->GameSecAllowed() : 0; }

void LevelRun::queue(const ReplayFile& replay) {
    for (const auto& [frame, event] : replay.events) engine_->queueInput(frame, event);
}

void LevelRun::hold(Controls controls) {
    // Only controls that differ from held_ produce events, so holding the same set again queues
    // nothing. At frame 120, going from Left to Right queues Left up and then Right down, both for
    // frame 121; with releases first, the two are not held together.
    int next = engine_->frameCount() + 1;
    for (const auto& ck : kControlKeys)
        if ((held_ & ck.control) && !(controls & ck.control)) engine_->queueInput(next, InputEvent::keyUp(ck.key));
    for (const auto& ck : kControlKeys)
        if (!(held_ & ck.control) && (controls & ck.control)) engine_->queueInput(next, InputEvent::keyDown(ck.key));
    // This records what has been queued, not what the engine has already played, so a second call
    // before the next step works out its changes from the first.
    held_ = controls;
}

void LevelRun::step() { engine_->frame(false); }

bool LevelRun::runUntilPlay(int limit) {
    // The state is tested before each step, so a level already in play is not moved on at all. The
    // test after the loop covers the last step; a limit of 0 only looks.
    for (int i = 0; i < limit; ++i) {
        if (level_ && level_->gameState == GS::InGame) return true;
        step();
    }
    return level_ && level_->gameState == GS::InGame;
}

LevelManager* LevelRun::levelManager() const { return level_.get(); }
PlayerController* LevelRun::player() const { return player_.get(); }

RunStatus LevelRun::status() const {
    RunStatus s;
    s.frame = engine_->frameCount();
    if (LevelManager* lm = level_.get()) {
        s.state = static_cast<int>(lm->gameState);
        // A win counts from the Winning state on, without waiting for the won screen.
        s.won = lm->gameState == GS::Winning || lm->gameState == GS::WonScreen;
        s.lost = lm->gameState == GS::Dying;
        s.coins = lm->coinsObtainedThisLevel;
        s.coinsRegistered = lm->coinsThisLevel;
        s.score = lm->scoreObtainedInLevel;
        s.stars = lm->starsEarned;
        s.timeLeft = lm->GameSecLeft;
    }
    if (PlayerController* p = player_.get()) {
        Vec3 at = p->transform().position();
        s.x = at.x;
        s.y = at.y;
        s.vx = p->playerVelocity.x;
        s.vy = p->playerVelocity.y;
        s.grounded = p->isGrounded;
        s.super = p->playerState == PlayerController::PlayerStates::Super;
        s.inWater = p->isInWater;
        // Either sign of a death is enough: the level's Dying state or the character's own flag,
        // whichever shows first.
        s.lost = s.lost || p->isDying;
    }
    if (Component* b = boss_.get()) {
        s.boss = true;
        s.bossHP = SceneProbe::fieldOr<float>(*b, "currentHP", 0);
        // Without a maxHP field the current HP stands in for it.
        s.bossMaxHP = SceneProbe::fieldOr<float>(*b, "maxHP", s.bossHP);
    }
    return s;
}

bool LevelRun::prepareForFork(std::string& error) {
    // The store's file stays with this process; the copies keep the values in memory.
    KeyValueStore& store = KeyValueStore::instance();
    // The order matters: flush while the file is still attached, copy the values out, close, and
    // then put the copied values back one by one.
    store.flush();
    nlohmann::json values = store.toJson();
    KeyValueStore::close();
    for (auto& [key, value] : values.items()) {
        // Integers are tested first because is_number() is true for them too, and they would
        // otherwise come back as floats.
        if (value.is_number_integer()) store.setInt(key, value.get<int>());
        else if (value.is_number()) store.setFloat(key, value.get<float>());
        else if (value.is_string()) store.setString(key, value.get<std::string>());
    }
    if (auto* sdk = engine_->system<SdkSystem>()) sdk->closeEventLog();
    // A fork copies only the calling thread, so any other thread makes the run unfit for it. A
    // count of 3 is reported as 2 threads besides this one.
    if (int n = threadCount(); n != 1) {
        error = "the game still runs " + std::to_string(n - 1) + " thread(s) of its own; a forked copy would lose them";
        return false;
    }
    return true;
}

}  // namespace gemhop::levels
