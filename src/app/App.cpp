#include "app/App.h"

#include "framework/IngameConsole.h"
#include "platform/core/Engine.h"
#include "platform/input/InputEvent.h"
#include "platform/services/Log.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <thread>

namespace gemhop::app {

using namespace gemhop::platform;

namespace {

constexpr const char* kFirstScene = "0A";
constexpr int kMaxFramesPerDraw = 4;

bool queueReplay(Engine& engine, const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "gemhop: cannot read the input file " << path << "\n";
        return false;
    }
    std::string line, error;
    for (int number = 1; std::getline(in, line); ++number) {
        auto event = parseInputEvent(line, error);
        if (!error.empty()) {
            std::cerr << "gemhop: " << path << ":" << number << ": " << error << "\n";
            return false;
        }
        if (event) engine.queueInput(event->first, event->second);
    }
    return true;
}

bool writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

int run(const Options& options) {
    EngineConfig config;
    config.headless = options.headless;
    config.userDataDir = options.dataDir;
    config.seed = options.seed.value_or(0);
    config.fullscreen = options.fullscreen;
    if (!options.seed && !options.headless)
        config.seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());

    Engine engine(config);

    std::ofstream record;
    if (!options.record.empty()) {
        record.open(options.record, std::ios::trunc);
        if (!record) {
            std::cerr << "gemhop: cannot write the record file " << options.record << "\n";
            return 2;
        }
        record << "# gemhop input record: FRAME key NAME down|up, or FRAME touch ID X Y down|move|up\n";
        engine.input().setListener([&](const InputEvent& e) {
            record << formatInputEvent(engine.frameCount(), e) << "\n";
        });
    }
    if (!options.input.empty() && !queueReplay(engine, options.input)) return 2;

    std::string first = options.scene.empty() ? kFirstScene : options.scene;
    if (!engine.scenes().exists(first)) {
        std::cerr << "gemhop: there is no scene named '" << first << "'\n";
        return 2;
    }
    IngameConsole::CreateForRun(engine.scene());  // records from the first scene's load on
    if (!engine.scenes().loadNow(first)) return 1;

    auto frameLimitReached = [&] { return options.frames && engine.frameCount() >= *options.frames; };
    if (options.headless) {
        while (!engine.quitRequested() && !frameLimitReached()) {
            bool last = options.frames && engine.frameCount() + 1 >= *options.frames;
            engine.frame(!options.screenshot.empty() && last);
        }
    } else {
        using clock = std::chrono::steady_clock;
        auto startTime = clock::now();
        engine.setRealClock([startTime] { return std::chrono::duration<double>(clock::now() - startTime).count(); });
        double owed = 0;
        auto previous = clock::now();
        while (!engine.quitRequested() && !frameLimitReached()) {
            auto now = clock::now();
            owed += std::chrono::duration<double>(now - previous).count();
            previous = now;
            double frameSeconds = 1.0 / std::max(1, engine.targetFrameRate());
            int due = static_cast<int>(owed / frameSeconds);
            if (due == 0) {
                std::this_thread::sleep_for(std::chrono::duration<double>(frameSeconds - owed));
                continue;
            }
            if (due > kMaxFramesPerDraw) {
                due = kMaxFramesPerDraw;  // a stall: drop the time we cannot catch up with
                owed = due * frameSeconds;
            }
            for (int i = 0; i < due && !frameLimitReached(); ++i) {
                engine.frame(i == due - 1);
                owed -= frameSeconds;
            }
        }
    }

    int code = 0;
    if (!options.screenshot.empty()) {
        if (!engine.saveScreenshot(options.screenshot)) {
            Log::error("The screenshot {} could not be saved", options.screenshot);
            code = 1;
        }
    }
    if (!options.dump.empty()) {
        if (!writeFile(options.dump, engine.snapshot().dump(2) + "\n")) {
            Log::error("The snapshot {} could not be written", options.dump);
            code = 1;
        }
    }
    engine.shutdown();
    return code;
}

}  // namespace gemhop::app
