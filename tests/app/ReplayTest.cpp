// Every replay in data/replays is played by the game program, headless, and must end as its
// header says (data/replays/README.md): in the scene it names, with the fields it names.
#include "GameRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using apptest::readFile;
using apptest::RunFolder;
using apptest::runGame;

namespace {

struct Expectation {
    std::string object;  // an object path, "store", or empty for the scene's name
    std::string what;    // "Type.field", "active", or a key of the store
    std::string comparison = "==";  // or ">=", ">", "<=", "<" for numbers
    nlohmann::json value;
    std::string line;
};

const char* const kComparisons[] = {">=", "<=", ">", "<", "=="};

// "VALUE" or "OP VALUE": takes the comparison off the front of the text.
std::string takeComparison(std::string text, std::string& comparison) {
    for (const char* op : kComparisons) {
        std::string o = op;
        if (text.rfind(o, 0) == 0) {
            comparison = o;
            auto rest = text.find_first_not_of(' ', o.size());
            return rest == std::string::npos ? std::string() : text.substr(rest);
        }
    }
    return text;
}

bool holds(const nlohmann::json& actual, const Expectation& e) {
    if (e.comparison == "==") return actual == e.value;
    if (!actual.is_number() || !e.value.is_number()) return false;
    double a = actual.get<double>(), v = e.value.get<double>();
    if (e.comparison == ">=") return a >= v;
    if (e.comparison == ">") return a > v;
    if (e.comparison == "<=") return a <= v;
    return a < v;
}

struct Replay {
    fs::path file;
    int frames = 0;
    std::string scene, seed;
    std::vector<Expectation> expectations;
    std::vector<std::string> faults;
};

Replay readReplay(const fs::path& file) {
    Replay r;
    r.file = file;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("# ", 0) != 0) continue;
        std::istringstream words(line.substr(2));
        std::string key;
        words >> key;
        if (key == "frames") words >> r.frames;
        else if (key == "scene") words >> r.scene;
        else if (key == "seed") words >> r.seed;
        else if (key == "expect") {
            Expectation e;
            e.line = line;
            std::string first, rest;
            words >> first;
            if (first == "scene") {
                words >> rest;
                e.value = rest;
            } else {
                e.object = first;
                words >> e.what;
                std::getline(words >> std::ws, rest);
                rest = takeComparison(rest, e.comparison);
                try {
                    e.value = nlohmann::json::parse(rest);
                } catch (const std::exception&) {
                    r.faults.push_back("not a value: " + line);
                    continue;
                }
            }
            r.expectations.push_back(e);
        }
    }
    if (r.frames <= 0) r.faults.push_back("no '# frames N' line");
    return r;
}

// What the dump says for an expectation; null when the object or field is not there.
nlohmann::json actual(const nlohmann::json& dump, const Expectation& e) {
    if (e.object.empty()) return dump["scene"]["name"];
    if (e.object == "store") return dump["store"].contains(e.what) ? dump["store"][e.what] : nlohmann::json();
    for (const auto& o : dump["objects"]) {
        if (o["path"] != e.object) continue;
        if (e.what == "active") return o["active"];
        auto dot = e.what.find('.');
        std::string type = e.what.substr(0, dot), field = dot == std::string::npos ? "" : e.what.substr(dot + 1);
        for (const auto& c : o["components"])
            if (c["type"] == type && c.contains(field)) return c[field];
    }
    return nullptr;
}

std::vector<fs::path> replays() {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(fs::path(GEMHOP_SOURCE_DIR) / "data" / "replays"))
        if (entry.path().extension() == ".input") out.push_back(entry.path());
    std::sort(out.begin(), out.end());
    return out;
}

// One test per replay, so that the runs spread over the test runner's jobs; its name is the
// file's, with every character but letters and digits made '_' ("1-3star.input" → 1_3star).
class ReplayFile : public RunFolder, public ::testing::WithParamInterface<fs::path> {};

std::string replayName(const ::testing::TestParamInfo<fs::path>& info) {
    std::string name = info.param.stem().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

TEST_P(ReplayFile, EndsAsItsHeaderSays) {
    const fs::path& file = GetParam();
    Replay r = readReplay(file);
    for (const auto& fault : r.faults) ADD_FAILURE() << fault;
    if (!r.faults.empty()) return;
    std::string name = file.stem().string();
    std::string args = "--headless --frames " + std::to_string(r.frames) + " --input " + file.string() +
                       " --dump " + path(name + ".json") + " --data-dir " + path(name) +
                       // played as by a player who has turned the free-power notice off
                       " --set dont_show_power_free=1";
    if (!r.scene.empty()) args += " --scene " + r.scene;
    if (!r.seed.empty()) args += " --seed " + r.seed;
    auto run = runGame(args);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto dump = nlohmann::json::parse(readFile(path(name + ".json")));
    for (const auto& e : r.expectations) {
        auto found = actual(dump, e);
        EXPECT_TRUE(holds(found, e)) << e.line << "\n  found: " << found.dump();
    }
}

INSTANTIATE_TEST_SUITE_P(Replays, ReplayFile, ::testing::ValuesIn(replays()), replayName);

}  // namespace
