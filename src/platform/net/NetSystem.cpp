#include "platform/net/NetSystem.h"

#include "platform/core/Engine.h"

namespace gemhop::platform {

namespace {
// Longer than any request's own time limit, so a headless run never gives up on one first.
constexpr double kHeadlessWaitSeconds = 120;
}  // namespace

NetSystem::NetSystem(Engine& engine) : waitForAnswers_(engine.config().headless) {}

void NetSystem::pollEvents() {
    if (waitForAnswers_ && client_.pending() > 0)
        client_.waitAll(kHeadlessWaitSeconds);
    else
        client_.poll();
}

[[maybe_unused]] const bool kNetRegistered = SystemRegistry::add(
    {"net", -70, [](Engine& engine) { return std::unique_ptr<EngineSystem>(std::make_unique<NetSystem>(engine)); }});

}  // namespace gemhop::platform
