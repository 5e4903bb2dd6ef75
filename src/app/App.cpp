/*
 * Carries one game run from parsed options to an exit code. run takes the data folder's lock,
 * readies the output files and parses the replay before it builds the engine. It then loads the
 * first scene and hands control to the headless or the windowed loop, which both drive
 * Engine::frame until a quit request or the frame limit. The closing files are written while the
 * engine still lives, and shutdown follows them. Code 2 stands for a refused option or file, code
 * 1 for a run that could not start or could not write its results.
 */
#include "app/App.h"

#include "app/DataLocation.h"
#include "app/InputRecorder.h"
#include "app/OutputFile.h"
#include "framework/IngameConsole.h"
#include "promotion/PromotionFeed.h"
#include "platform/core/Engine.h"
#include "platform/input/InputEvent.h"
#include "platform/sdk/AdNetworkConfig.h"
#include "platform/services/AppServices.h"
#include "platform/services/DataDirectory.h"
#include "platform/services/InstanceLock.h"
#include "platform/services/Log.h"
#include "platform/services/RegularFile.h"
#include "platform/store/KeyValueStore.h"

#include <chrono>
#include <cstring>
#include <iostream>
#include <thread>

namespace gemhop::app {

using namespace gemhop::platform;

namespace {

constexpr const char* kFirstScene = "0A";
constexpr const char* kLockFile = "gemhop.lock";
// Bounds how many frames the windowed loop runs to catch up before it draws again.
constexpr int kMaxFramesPerDraw = 4;

// The files the run writes.
struct RunFiles {
    OutputFile record, dump, screenshot;
    explicit RunFiles(const Options& o) : record(o.record), dump(o.dump), screenshot(o.screenshot) {}
};

// Every output is checked against the inputs, the store's files, the lock file and the
// outputs before it, then made ready; false with a message when one is refused.
bool prepareOutputs(const Options& options, const std::filesystem::path& dataDir, RunFiles& files) {
    std::vector<std::pair<std::string, std::string>> guarded;  // path, what it is
    for (const auto& f : options.inputFiles()) guarded.emplace_back(f.path, "the file of " + f.option);
    for (const auto& f : KeyValueStore::filesOf(KeyValueStore::fileIn(dataDir)))
        guarded.emplace_back(f.string(), "the saved progress");
    guarded.emplace_back((dataDir / kLockFile).string(), "the lock file of the data folder");
    for (const auto& f : options.outputFiles()) {
        std::vector<std::string> paths;
        // Rebuilt for each output because the guarded list grows as outputs are accepted.
        for (const auto& [path, what] : guarded) paths.push_back(path);
        std::string clash = OutputFile::clashWith(f.path, paths);
        if (!clash.empty()) {
            for (const auto& [path, what] : guarded)
                if (path == clash)
                    std::cerr << "gemhop: " << f.option << " " << f.path << " would write over " << what << " (" << clash
                              << "); choose another file\n";
            return false;
        }
        // An accepted output is guarded too, so giving --record and --dump the same file is
        // refused when --dump is checked.
        guarded.emplace_back(f.path, "the file of " + f.option);
    }
    // Opening starts only after the whole list has passed, so a clash found late leaves no earlier
    // output opened. An empty target means the option was not given.
    for (OutputFile* out : {&files.record, &files.dump, &files.screenshot}) {
        std::string error;
        if (!out->target().empty() && !out->open(error)) {
            std::cerr << "gemhop: " << error << "\n";
            return false;
        }
    }
    return true;
}

bool readReplay(const std::string& path, std::vector<std::pair<int, InputEvent>>& events) {
    std::string error;
    std::optional<std::string> text = RegularFile::read(path, error);
    if (!text) {
        std::cerr << "gemhop: the input file " << path << " " << error << "\n";
        return false;
    }
    if (!parseInputEvents(*text, events, error)) {
        std::cerr << "gemhop: " << path << ": " << error << "\n";
        return false;
    }
    return true;
}

void runHeadless(Engine& engine, const Options& options) {
    auto limitReached = [&] { return options.frames && engine.frameCount() >= *options.frames; };
    while (!engine.quitRequested() && !limitReached()) {
        // The flag given to frame asks for drawing, and only the last frame needs it for the
        // screenshot. With a limit of 10 it is set when frameCount is 9, since 9 + 1 reaches 10.
        // Without a limit no frame counts as last.
        bool last = options.frames && engine.frameCount() + 1 >= *options.frames;
        engine.frame(!options.screenshot.empty() && last);
    }
}

// Runs fixed-length frames against real time. Elapsed time is added to owed, whole frames are paid
// out of it and the remainder carries over. At 60 frames a second, 0.040 s owed gives 2 frames and
// leaves about 0.007 s for the next pass.
void runWindowed(Engine& engine, const Options& options) {
    using clock = std::chrono::steady_clock;
    auto limitReached = [&] { return options.frames && engine.frameCount() >= *options.frames; };
    auto startTime = clock::now();
    // The start time is captured by value because the engine keeps this clock after the function
    // has returned.
    engine.setRealClock([startTime] { return std::chrono::duration<double>(clock::now() - startTime).count(); });
    double owed = 0;
    auto previous = clock::now();
    while (!engine.quitRequested() && !limitReached()) {
        auto now = clock::now();
        owed += std::chrono::duration<double>(now - previous).count();
        previous = now;
        // Read again on each pass, so a changed target rate takes effect at once. The floor of 1
        // keeps a zero or negative rate from breaking the division.
        double frameSeconds = 1.0 / std::max(1, engine.targetFrameRate());
        int due = static_cast<int>(owed / frameSeconds);
        if (due == 0) {
            // Less than one frame is owed here, so the difference is positive; sleeping for it
            // avoids spinning until the next frame is due.
            std::this_thread::sleep_for(std::chrono::duration<double>(frameSeconds - owed));
            continue;
        }
        if (due > kMaxFramesPerDraw) {
            due = kMaxFramesPerDraw;  // a stall: drop the time we cannot catch up with
            // After a 1 s stall at 60 frames a second, due falls from 60 to 4 and owed to about
            // 0.067 s, which the loop below uses up. Without this the old debt would force
            // catch-up on the following passes too.
            owed = due * frameSeconds;
        }
        // The limit and the quit request are checked between the frames of a batch, so --frames 10
        // never runs an eleventh. Only the batch's final frame is drawn.
        for (int i = 0; i < due && !limitReached() && !engine.quitRequested(); ++i) {
            engine.frame(i == due - 1);
            owed -= frameSeconds;
        }
    }
}

// Runs one of the run's last writes; a failure (or an exception) is logged and the others and
// the shutdown still happen.
bool lastWrite(const char* what, const std::function<bool(std::string&)>& write) {
    std::string error;
    try {
        if (write(error)) return true;
    } catch (const std::exception& e) {
        error = e.what();
    }
    Log::error("The {} could not be written: {}", what, error);
    return false;
}

}  // namespace

int run(const Options& options) {
    AppServices::quitOnStopSignals();

    // One game per data folder: a second one would write its progress over the first one's.
    DataDirectory::setOverride(options.dataDir);
    const std::filesystem::path dataDir = DataDirectory::path();
    // A local of run that is declared ahead of the engine, so it is destroyed after the engine and
    // the folder stays claimed until run returns.
    InstanceLock lock;
    std::string detail;
    switch (lock.acquire(dataDir / kLockFile, detail)) {
        case InstanceLock::Result::Acquired: break;
        case InstanceLock::Result::Held:
            std::cerr << "gemhop: the game is already running on the data folder " << dataDir.string() << " (" << detail
                      << "); close it first, or give this one another folder with --data-dir\n";
            return 1;
        case InstanceLock::Result::Unknown:
            Log::warning("Cannot tell whether another game runs on {} ({}); starting anyway", dataDir.string(), detail);
            break;
    }

    // The recorder holds a reference to files.record, so this object must be declared before it
    // and outlive it.
    RunFiles files(options);
    if (!prepareOutputs(options, dataDir, files)) return 2;
    std::vector<std::pair<int, InputEvent>> replay;
    // Parsed ahead of the engine, so a malformed replay ends the run before any scene loads.
    if (!options.input.empty() && !readReplay(options.input, replay)) return 2;

    EngineConfig config;
    std::optional<std::filesystem::path> data = DataLocation::find(detail);
    if (!data) {
        std::cerr << "gemhop: " << detail << "\n";
        return 1;
    }
    config.dataPath = data->string();
    Log::info("Game data from {}", config.dataPath);
    config.headless = options.headless;
    config.userDataDir = options.dataDir;
    config.seed = options.seed.value_or(0);
    config.fullscreen = options.fullscreen;
    config.windowWidth = options.windowWidth;
    config.windowHeight = options.windowHeight;
    config.renderer = options.renderer;
    // Without --seed a windowed run is seeded from the clock, while a headless one keeps the 0 set
    // above and so starts from the same seed each time.
    if (!options.seed && !options.headless)
        config.seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());

    if (!options.ads.empty()) {
        std::string error;
        // Loaded here so that a bad file stops the run with a message before the engine is built.
        if (!AdNetworkConfig::load(options.ads, options.headless, error)) {
            std::cerr << "gemhop: --ads: " << error << "\n";
            return 2;
        }
    }
    // This override and the next are set even when their options are empty, so a value from an
    // earlier run in the same process does not linger.
    AdNetworkConfig::setOverridePath(options.ads);
    PromotionFeed::SetOverrideUrl(options.promotionUrl());

    Engine engine(config);

    // Must be declared after the engine: its destructor may call engine.input(), and locals are
    // destroyed in reverse order. It listens before the first scene loads, so no later input is
    // missed.
    InputRecorder recorder(engine, files.record);
    if (!options.record.empty() && !recorder.start(detail)) {
        std::cerr << "gemhop: " << detail << "\n";
        return 2;
    }
    for (const auto& [frame, event] : replay) engine.queueInput(frame, event);

    std::string first = options.scene.empty() ? kFirstScene : options.scene;
    // Asks the engine's own scenes, which also covers the default scene that parseOptions never
    // checks.
    if (!engine.scenes().exists(first)) {
        std::cerr << "gemhop: there is no scene named '" << first << "'\n";
        return 2;
    }
    // Applied before the first scene loads, so its objects already read the changed progress.
    // Pairs go in command-line order, so the last one given for a key stands.
    for (const auto& [key, value] : options.storeValues) KeyValueStore::instance().setInt(key, value);
    IngameConsole::CreateForRun(engine.scene());  // records from the first scene's load on
    if (!engine.scenes().loadNow(first)) return 1;

    if (options.headless) {
        if (!options.frames)
            std::cerr << "gemhop: running headless until stopped (Ctrl-C, SIGTERM or SIGHUP ends the run and saves)\n";
        runHeadless(engine, options);
    } else {
        runWindowed(engine, options);
    }
    // sigabbrev_np returns null for a signal it does not know; the fallback then completes the
    // prefix to read "SIGNAL".
    if (int signal = AppServices::stopSignal())
        Log::info("Stopping on SIG{} after frame {}", sigabbrev_np(signal) ? sigabbrev_np(signal) : "NAL", engine.frameCount());

    // A failed write turns this to 1 but does not skip the writes after it.
    int code = 0;
    // The left operand short-circuits, so a screenshot that was not asked for is not a failure.
    // The image goes to the write path first, and commit puts it at its target only after saving
    // succeeded.
    if (!options.screenshot.empty() && !lastWrite("screenshot", [&](std::string& error) {
            if (!engine.saveScreenshot(files.screenshot.writePath())) {
                error = "nothing was drawn";
                return false;
            }
            return files.screenshot.commit(error);
        }))
        code = 1;
    if (!options.dump.empty() && !lastWrite("snapshot", [&](std::string& error) {
            // Keys and texts in the store are whatever bytes were saved: invalid UTF-8 is replaced.
            return writeOutput(files.dump, engine.snapshot().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n",
                               error);
        }))
        code = 1;
    if (!options.record.empty() && !lastWrite("input record", [&](std::string& error) { return recorder.finish(error); }))
        code = 1;
    // Follows the writes because the screenshot and the snapshot are taken from the live engine.
    engine.shutdown();
    return code;
}

}  // namespace gemhop::app
