/*
 * Looks up custom types in the nearest project file at or above the map's folder. Both lookups
 * load it on first use, then search an index of pointers into the shared document. An unknown type
 * gives nullopt or null rather than an error.
 */
#include "level/TiledPropertyTypes.h"

#include "level/TiledFileCache.h"

#include "platform/core/DataError.h"

#include <filesystem>

namespace gemhop {

using nlohmann::json;
namespace fs = std::filesystem;

void TiledPropertyTypes::load() {
    // Set before the search, so a map without a project is not searched for again at each
    // question.
    loaded_ = true;
    std::error_code ec;
    fs::path dir = fs::absolute(fs::path(mapPath_), ec).parent_path();
    // At most four folders are tried, starting with the map's own; the root is its own parent,
    // which ends the climb early.
    for (int up = 0; up < 4 && !dir.empty(); ++up, dir = dir.parent_path()) {
        fs::path project = dir / kProjectFile;
        if (!fs::is_regular_file(project, ec)) {
            if (dir == dir.parent_path()) break;
            continue;
        }
        project_ = TiledFileCache::read(project.string());
        if (!project_->is_object() || (project_->contains("propertyTypes") && !project_->at("propertyTypes").is_array()))
            throw platform::DataError(project.string(), "", "propertyTypes", "must be a list of property types");
        if (!project_->contains("propertyTypes")) return;
        // These pointers stay valid because project_ keeps the document alive; for a repeated name
        // the last entry wins.
        for (auto& t : project_->at("propertyTypes"))
            if (t.is_object() && t.value("name", json()).is_string()) types_[t["name"].get<std::string>()] = &t;
        return;
    }
}

std::optional<std::string> TiledPropertyTypes::enumName(const std::string& type, std::int64_t index) {
    if (!loaded_) load();
    auto it = types_.find(type);
    if (it == types_.end() || it->second->value("type", std::string()) != "enum") return std::nullopt;
    const json& values = it->second->value("values", json::array());
    // With two values, index 1 gives the second name and index 2 gives nullopt.
    if (index < 0 || !values.is_array() || index >= static_cast<std::int64_t>(values.size()) ||
        !values[static_cast<std::size_t>(index)].is_string())
        return std::nullopt;
    return values[static_cast<std::size_t>(index)].get<std::string>();
}

const json* TiledPropertyTypes::member(const std::string& type, const std::string& name) {
    if (!loaded_) load();
    auto it = types_.find(type);
    if (it == types_.end() || !it->second->contains("members") || !it->second->at("members").is_array()) return nullptr;
    for (auto& m : it->second->at("members"))
        if (m.is_object() && m.value("name", std::string()) == name) return &m;
    return nullptr;
}

}  // namespace gemhop
