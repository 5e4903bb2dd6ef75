// The saved progress as the game reads it at start: any key may hold any type of value and any
// number (a store written by another version, or edited by hand). The input is one value a line,
// "KEY i 12", "KEY f nan" or "KEY s text"; the game then starts on that store and plays its menu,
// its level map and a level for a moment each.
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Log.h"
#include "platform/store/KeyValueStore.h"

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <system_error>

namespace fs = std::filesystem;
using namespace gemhop::platform;

namespace {

// One line: the key, a type letter and the rest of the line as the value.
void storeLine(KeyValueStore& store, const std::string& line) {
    std::size_t space = line.find(' ');
    if (space == std::string::npos || space == 0 || line.size() < space + 2) return;
    std::string key = line.substr(0, space);
    char type = line[space + 1];
    std::string value = line.size() > space + 3 ? line.substr(space + 3) : std::string();
    if (type == 'i') {
        long long n = std::strtoll(value.c_str(), nullptr, 10);
        n = std::max<long long>(std::numeric_limits<int>::min(), std::min<long long>(std::numeric_limits<int>::max(), n));
        store.setInt(key, static_cast<int>(n));
    } else if (type == 'f') {
        store.setFloat(key, std::strtof(value.c_str(), nullptr));
    } else if (type == 's') {
        store.setString(key, value);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path dir = fs::temp_directory_path() / ("gemhop-fuzz-store-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    {
        KeyValueStore store(KeyValueStore::fileIn(dir));
        std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
        for (std::string line; std::getline(lines, line);) storeLine(store, line);
        store.flush();
    }
    Log::setConsoleOutput(false);
    {
        EngineConfig config;
        config.headless = true;
        config.userDataDir = dir.string();
        config.seed = 1;
        Engine engine(config);
        for (const char* scene : {"0A", "0B", "1"}) {
            if (!engine.scenes().loadNow(scene)) continue;
            for (int frame = 0; frame < 30; ++frame) engine.frame(true);
        }
    }
    fs::remove_all(dir, ec);
    return 0;
}
