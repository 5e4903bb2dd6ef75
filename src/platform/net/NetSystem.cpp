#include "platform/net/NetSystem.h"

#include "platform/core/Engine.h"

namespace gemhop::platform {

[[maybe_unused]] const bool kNetRegistered = SystemRegistry::add(
    {"net", -70, [](Engine& engine) { return std::unique_ptr<EngineSystem>(std::make_unique<NetSystem>(engine)); }});

}  // namespace gemhop::platform
