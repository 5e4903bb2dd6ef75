#pragma once
// Scenes by name and by build position. A load takes effect at the end of the frame.
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace gemhop::platform {

class Engine;
class Object;
class Scene;

// Builds the objects of a scene file (detached); throws DataError on faults.
using SceneFormat = std::function<std::vector<std::unique_ptr<Object>>(Engine&, const std::string& path)>;
// Builds a scene in code (tests, tools).
using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    explicit SceneManager(Engine& engine);

    // "0A", "0B", "1" … "100": the main menu, the level map, then the levels in order.
    static const std::vector<std::string>& buildList();
    static int buildIndexOf(std::string_view name);

    void load(std::string_view name);
    void load(int buildIndex);
    const std::string& activeName() const { return activeName_; }
    int activeIndex() const { return activeIndex_; }
    bool loadPending() const { return !pending_.empty(); }

    int addLoadedListener(std::function<void(const std::string& name, int index)> listener);
    void removeLoadedListener(int id);

    void registerBuilder(std::string name, SceneBuilder builder);
    // Scene files are looked up as data/scenes/<name><extension> for each format.
    void registerFormat(std::string extension, SceneFormat format);
    bool exists(std::string_view name) const;

    // Engine side: carries out a pending load; loads at once (start-up, tests).
    void performPending();
    bool loadNow(std::string_view name);

private:
    std::string findFile(std::string_view name) const;

    Engine& engine_;
    std::string activeName_;
    int activeIndex_ = -1;
    std::string pending_;
    std::unordered_map<std::string, SceneBuilder> builders_;
    std::vector<std::pair<std::string, SceneFormat>> formats_;
    std::vector<std::pair<int, std::function<void(const std::string&, int)>>> listeners_;
    int nextListener_ = 1;
};

}  // namespace gemhop::platform
