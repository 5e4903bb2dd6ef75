// Real levels at scale: level 1's map laid K times side by side (K = 1, 2, 4, 16) and
// loaded through the level format as the game loads it, with the common level rig.
//  - load and unload: the wide level loaded, then replaced by an empty scene
//  - drawn frame: a frame of the wide level with a backdrop tile in every empty cell
//    of its scenery layer, drawn on the headless canvas (the world grows, the view not)
//  - frame of play: logic and physics of the wide level with the character running
// Each with a complexity fit over K and its heap allocations.
#include "support/AllocationCounter.h"

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/Log.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

using namespace gemhop::platform;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

const char* const kWideScene = "2";  // a level number: the level run reads it from the name

// Level 1's map K times wide. Copies after the first leave out the character; their
// objects get new ids and names, and their object references follow them.
json widen(const json& map, int k, bool fillScenery) {
    json out = map;
    const int w = map["width"].get<int>(), h = map["height"].get<int>();
    out["width"] = w * k;
    int maxId = 0;
    for (auto& layer : map["layers"])
        if (layer.contains("objects"))
            for (auto& o : layer["objects"]) maxId = std::max(maxId, o["id"].get<int>());
    int backdrop = 0;
    for (auto& layer : out["layers"]) {
        if (layer["type"] == "tilelayer") {
            json data = json::array();
            for (int row = 0; row < h; ++row)
                for (int copy = 0; copy < k; ++copy)
                    for (int col = 0; col < w; ++col) data.push_back(layer["data"][static_cast<size_t>(row * w + col)]);
            if (fillScenery && layer["name"] == "Scenery") {
                for (auto& gid : data)
                    if (gid != 0) backdrop = gid.get<int>();
                for (auto& gid : data)
                    if (gid == 0) gid = backdrop;
            }
            layer["data"] = std::move(data);
            layer["width"] = w * k;
        } else if (layer.contains("objects")) {
            json objects = json::array();
            for (int copy = 0; copy < k; ++copy)
                for (json o : layer["objects"]) {
                    if (copy > 0 && (o.value("type", "") == "Player" || o.value("class", "") == "Player")) continue;
                    int shift = copy * maxId;
                    o["id"] = o["id"].get<int>() + shift;
                    o["x"] = o["x"].get<double>() + copy * w * 16.0;
                    if (copy > 0 && o.contains("name") && !o["name"].get<std::string>().empty())
                        o["name"] = o["name"].get<std::string>() + "_" + std::to_string(copy);
                    if (o.contains("properties"))
                        for (auto& p : o["properties"])
                            if (p["type"] == "object") p["value"] = p["value"].get<int>() + shift;
                    objects.push_back(std::move(o));
                }
            layer["objects"] = std::move(objects);
        }
    }
    out["nextobjectid"] = maxId * k + 1;
    return out;
}

// A data folder that is the game's own except for one more scene, the wide map.
struct WideData {
    fs::path root = fs::temp_directory_path() / "gemhop-bench-wide";
    json level1;

    WideData() {
        fs::remove_all(root);
        fs::create_directories(root / "scenes");
        fs::path data = GEMHOP_DATA_DIR;
        for (auto& e : fs::directory_iterator(data))
            if (e.path().filename() != "scenes") fs::create_directory_symlink(e.path(), root / e.path().filename());
        for (auto& e : fs::directory_iterator(data / "scenes")) fs::create_symlink(e.path(), root / "scenes" / e.path().filename());
        std::ifstream in(data / "scenes" / "1.tmj");
        level1 = json::parse(in);
    }
    ~WideData() { fs::remove_all(root); }

    void write(int k, bool fillScenery) {
        std::ofstream(root / "scenes" / (std::string(kWideScene) + ".tmj")) << widen(level1, k, fillScenery).dump();
    }
};

struct Game {
    WideData data;
    std::unique_ptr<Engine> engine;

    Game(int k, bool fillScenery) {
        Log::setConsoleOutput(false);
        data.write(k, fillScenery);
        EngineConfig c;
        c.dataPath = data.root.string();
        c.userDataDir = (data.root / "user").string();
        engine = std::make_unique<Engine>(c);
        engine->scenes().registerBuilder("empty", [](Scene&) {});
    }

    // A benchmark of a level that did not load would measure an empty scene.
    bool load(benchmark::State& state) {
        if (engine->scenes().loadNow(kWideScene)) return true;
        state.SkipWithError("the wide level did not load");
        return false;
    }

    void play() {
        engine->scenes().loadNow(kWideScene);
        engine->queueInput(engine->frameCount() + 1, InputEvent::keyDown(Key::Right));
        for (int i = 0; i < 180; ++i) engine->frame(false);  // the ready banner, then running
    }
};

void BM_LoadUnloadWideLevel(benchmark::State& state) {
    Game g(static_cast<int>(state.range(0)), false);
    if (!g.load(state)) return;  // templates and art read once, as in a run
    g.engine->scenes().loadNow("empty");
    long objects = 0;
    gemhop::bench::measureAllocations(state, "allocations", [&] {
        g.engine->scenes().loadNow(kWideScene);
        state.PauseTiming();
        objects = 0;
        g.engine->scene().forEachObject([&](Object&) { ++objects; });
        state.ResumeTiming();
        g.engine->scenes().loadNow("empty");
    });
    state.counters["objects"] = static_cast<double>(objects);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadUnloadWideLevel)->Arg(1)->Arg(2)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->Complexity();

void BM_DrawWideLevel(benchmark::State& state) {
    Game g(static_cast<int>(state.range(0)), true);
    if (!g.load(state)) return;
    g.play();
    auto* render = g.engine->system<RenderSystem>();
    gemhop::bench::measureAllocations(state, "allocations_per_frame", [&] { render->draw(); });
    state.counters["drawn"] = render->spritesDrawn();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DrawWideLevel)->Arg(1)->Arg(2)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_PlayWideLevel(benchmark::State& state) {
    Game g(static_cast<int>(state.range(0)), false);
    if (!g.load(state)) return;
    g.play();
    gemhop::bench::measureAllocations(state, "allocations_per_frame", [&] { g.engine->frame(false); });
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PlayWideLevel)->Arg(1)->Arg(2)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
