// What one flush of the store costs: the game flushes on every gem, unlock and star change, so
// this is the price of an important progress change. 200 keys change between flushes (about the
// size of the whole progress: 100 star keys plus settings and counters); a flush of one key is
// measured beside it, since the synced commit dominates either way.
#include "platform/store/KeyValueStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using gemhop::platform::KeyValueStore;
namespace fs = std::filesystem;

fs::path makeDir() {
    std::string pattern = (fs::temp_directory_path() / "gemhop-bench-store-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

void flushChangedKeys(benchmark::State& state) {
    const int changed = static_cast<int>(state.range(0));
    const fs::path dir = makeDir();
    {
        KeyValueStore store(dir / "store.db");
        std::vector<std::string> keys;
        for (int i = 0; i < 250; ++i) {
            keys.push_back("starsLevel_" + std::to_string(i));
            store.setInt(keys.back(), 0);
        }
        store.flush();
        int round = 0;
        for (auto _ : state) {
            state.PauseTiming();
            ++round;
            for (int i = 0; i < changed; ++i) store.setInt(keys[static_cast<std::size_t>(i)], round);
            state.ResumeTiming();
            if (!store.flush()) state.SkipWithError("flush failed");
        }
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

BENCHMARK(flushChangedKeys)->Arg(200)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
