// Opens the persisted store in the data directory when the engine starts, adds its
// keys (and whether they are being saved) to the run's snapshot, and flushes it on a normal
// exit.
#include "platform/core/Engine.h"
#include "platform/services/DataDirectory.h"
#include "platform/store/KeyValueStore.h"

namespace gemhop::platform {
namespace {

class StoreSystem : public EngineSystem {
public:
    StoreSystem() { KeyValueStore::open(KeyValueStore::fileIn(DataDirectory::path())); }
    ~StoreSystem() override { KeyValueStore::close(); }
    void shutdown() override { KeyValueStore::instance().flush(); }
    void dump(nlohmann::json& snapshot) const override {
        const KeyValueStore& store = KeyValueStore::instance();
        snapshot["store"] = store.toJson();
        // Whether this session's changes reach the file, and why not.
        snapshot["storeSaving"] = {{"saving", store.persistent()}, {"notSavedReason", store.notSavedReason()}};
    }
};

// Before every other system: the window reads how to draw from the store when it opens.
[[maybe_unused]] const bool kRegistered = SystemRegistry::add(
    {"store", -110, [](Engine&) { return std::unique_ptr<EngineSystem>(std::make_unique<StoreSystem>()); }});

}  // namespace
}  // namespace gemhop::platform
