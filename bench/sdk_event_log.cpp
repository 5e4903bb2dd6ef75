// What sending one analytics event costs the frame that sends it: the record is built and handed
// to the event log's writer thread, which does the disk work. Measured with the writer keeping up
// (each batch written out between rounds) and with the writer's queue full (the oldest record is
// dropped instead of waiting).
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/EventLog.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace gemhop::platform;
namespace fs = std::filesystem;

fs::path makeDir() {
    std::string pattern = (fs::temp_directory_path() / "gemhop-bench-log-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

void sendEvent(benchmark::State& state) {
    const bool full = state.range(0) != 0;
    const fs::path dir = makeDir();
    {
        EventLog::Options options{dir / "analytics.jsonl"};
        if (full) options.queueCapacity = 1;
        auto log = std::make_shared<EventLog>(options);
        AnalyticsSdk::attachLog(log, "bench");
        int n = 0;
        for (auto _ : state) {
            AnalyticsSdk::logEvent("level_finish", {{"level", std::to_string(++n % 100)}, {"win", "True"}});
            if (!full && n % 64 == 0) {
                state.PauseTiming();
                log->flush();
                state.ResumeTiming();
            }
        }
        AnalyticsSdk::detachLog();
        state.counters["dropped"] = static_cast<double>(log->dropped());
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

BENCHMARK(sendEvent)->ArgName("queueFull")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
