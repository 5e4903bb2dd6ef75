#pragma once
// What the store tests share: a temporary folder, a log listener, and plain file helpers.
#include "platform/services/Log.h"
#include "support/TempFolder.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gemhop::platform::storetest {

namespace fs = std::filesystem;

// A fresh folder per test (the tests run in parallel), removed afterwards.
using TempDir = ::gemhop::testing::TempFolder;

// Collects what the log says while it lives; keeps the console quiet.
class LogCapture {
public:
    LogCapture() {
        Log::setConsoleOutput(false);
        id_ = Log::addListener([this](LogType type, std::string_view text) { messages.emplace_back(type, std::string(text)); });
    }
    ~LogCapture() {
        Log::removeListener(id_);
        Log::setConsoleOutput(true);
    }
    int count(LogType type) const {
        int n = 0;
        for (auto& m : messages) n += m.first == type;
        return n;
    }
    std::vector<std::pair<LogType, std::string>> messages;

private:
    int id_ = 0;
};

inline std::vector<fs::path> asideFiles(const fs::path& dir) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".corrupt-") != std::string::npos) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

inline std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const fs::path& p, std::string_view bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace gemhop::platform::storetest
