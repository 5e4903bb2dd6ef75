/*
 * Finds a scene by name, either among the registered code builders or as a file under the data
 * path, and swaps it in for the running one. `load` only records a name; `performPending` later
 * hands it to `loadNow`, which reads a scene file before it touches the old scene, so a missing or
 * faulty file leaves that scene running. After the swap the engine systems are told first, then
 * the listeners, then the components.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/DataError.h"
#include "platform/core/DataLoader.h"
#include "platform/core/Engine.h"
#include "platform/services/Log.h"

#include <filesystem>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace gemhop::platform {

namespace {

// A load frees about as much as it keeps (the documents it was read from, the old scene),
// and the allocator would otherwise hold those pages for the rest of the run.
void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
    registerFormat(".json", [](Engine& e, const std::string& path) {
        return DataLoader(e).buildScene(DataLoader::readJsonFile(path), path);
    });
}

const std::vector<std::string>& SceneManager::buildList() {
    static const std::vector<std::string> list = [] {
        // The two named scenes shift the numbers by one: "1" sits at position 2 and "100" at
        // position 101, the last valid one.
        std::vector<std::string> l{"0A", "0B"};
        for (int i = 1; i <= 100; ++i) l.push_back(std::to_string(i));
        return l;
    }();
    return list;
}

int SceneManager::buildIndexOf(std::string_view name) {
    auto& l = buildList();
    for (size_t i = 0; i < l.size(); ++i)
        if (l[i] == name) return static_cast<int>(i);
    return -1;
}

void SceneManager::load(std::string_view name) { pending_ = std::string(name); }

void SceneManager::load(int buildIndex) {
    auto& l = buildList();
    // A position outside the list is only logged, and a load requested earlier stays pending.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(l.size())) {
        Log::error("No scene at build position {}", buildIndex);
        return;
    }
    pending_ = l[static_cast<size_t>(buildIndex)];
}

int SceneManager::addLoadedListener(std::function<void(const std::string&, int)> listener) {
    int id = nextListener_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void SceneManager::removeLoadedListener(int id) {
    std::erase_if(listeners_, [id](auto& p) { return p.first == id; });
}

void SceneManager::registerBuilder(std::string name, SceneBuilder builder) { builders_[std::move(name)] = std::move(builder); }

void SceneManager::registerFormat(std::string extension, SceneFormat format) {
    formats_.emplace_back(std::move(extension), std::move(format));
}

std::string SceneManager::findFile(std::string_view name) const {
    namespace fs = std::filesystem;
    // Formats are tried in the order they were registered, so with two files of the same name the
    // earlier extension wins. The constructor puts ".json" first.
    for (auto& [ext, format] : formats_) {
        fs::path p = fs::path(engine_.config().dataPath) / "scenes" / (std::string(name) + ext);
        std::error_code ec;
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

bool SceneManager::exists(std::string_view name) const {
    return builders_.count(std::string(name)) || !findFile(name).empty();
}

void SceneManager::performPending() {
    // The request is taken out before the load runs, so a `load` called by a builder or listener
    // during it stays pending instead of being wiped.
    std::string name = std::move(pending_);
    pending_.clear();
    loadNow(name);
}

bool SceneManager::loadNow(std::string_view nameView) {
    // An own copy, because the view may point into `activeName_`, which is overwritten below.
    std::string name(nameView);
    Scene& scene = engine_.scene();
    std::vector<std::unique_ptr<Object>> built;
    SceneBuilder* builder = nullptr;
    if (auto it = builders_.find(name); it != builders_.end()) {
        builder = &it->second;
    } else {
        std::string file = findFile(name);
        if (file.empty()) {
            Log::error("Scene '{}' was not found in {}/scenes", name, engine_.config().dataPath);
            return false;
        }
        std::string ext = std::filesystem::path(file).extension().string();
        try {
            for (auto& [e, format] : formats_)
                if (e == ext) {
                    built = format(engine_, file);
                    break;
                }
        } catch (const std::exception& e) {
            // The scene did not load: the one that runs stays as it is.
            Log::error("Scene '{}' could not be loaded: {}", name, e.what());
            return false;
        }
    }

    // From here on the old scene is given up. Systems hear of it while its objects still exist,
    // and the new name and index are set before a builder runs, so code called from it sees the
    // new ones.
    engine_.forEachSystem([](EngineSystem& s) { s.sceneUnloading(); });
    scene.clearForLoad();
    activeName_ = name;
    activeIndex_ = buildIndexOf(name);
    if (builder) (*builder)(scene);
    else scene.adopt(std::move(built));
    engine_.forEachSystem([](EngineSystem& s) { s.sceneLoaded(); });

    // Goes through a copy, so a listener may add or remove listeners; one removed during this
    // round is still called.
    for (auto& [id, listener] : std::vector(listeners_)) listener(activeName_, activeIndex_);
    // Components are gathered before the first is called, since `onSceneLoaded` may create or
    // destroy objects. The `Ref` is tested again before each call to skip those that have gone.
    std::vector<Ref<Component>> all;
    scene.forEachObject([&](Object& o) {
        for (auto& c : o.components())
            if (!c->destroyed()) all.emplace_back(c.get());
    }, false);
    for (auto& c : all)
        if (c) c->onSceneLoaded();
    returnFreedMemory();
    return true;
}

}  // namespace gemhop::platform
