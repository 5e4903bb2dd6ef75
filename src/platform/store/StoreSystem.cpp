// Opens the persisted store in the data directory when the engine starts, adds its
// keys to the run's snapshot, and flushes it on a normal exit.
#include "platform/core/Engine.h"
#include "platform/services/DataDirectory.h"
#include "platform/store/KeyValueStore.h"

namespace gemhop::platform {
namespace {

class StoreSystem : public EngineSystem {
public:
    StoreSystem() { KeyValueStore::open(DataDirectory::path() / "store.db"); }
    ~StoreSystem() override { KeyValueStore::close(); }
    void shutdown() override { KeyValueStore::instance().flush(); }
    void dump(nlohmann::json& snapshot) const override { snapshot["store"] = KeyValueStore::instance().toJson(); }
};

[[maybe_unused]] const bool kRegistered = SystemRegistry::add(
    {"store", -100, [](Engine&) { return std::unique_ptr<EngineSystem>(std::make_unique<StoreSystem>()); }});

}  // namespace
}  // namespace gemhop::platform
