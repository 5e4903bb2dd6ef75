#pragma once
// The custom property types of the Tiled project (data/gemhop.tiled-project): enums (a list
// of names) and classes (members with a type, and for a member of a custom type, its name).
// The map reader asks them what a value Tiled wrote means where the map alone cannot say:
// an enum stored as a number (the index of its name), a class member holding an object.
//
// Found from a map's folder upwards on the first question (the parsed project is shared by
// every map read of the run: TiledFileCache); without a project
// (maps on their own, test maps) every answer is "not known" and values are taken as written.
// A project that cannot be read throws DataError naming it.
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace gemhop {

class TiledPropertyTypes {
public:
    static constexpr const char* kProjectFile = "gemhop.tiled-project";

    explicit TiledPropertyTypes(std::string mapPath) : mapPath_(std::move(mapPath)) {}

    // The name at `index` of the enum `type`, if the project declares it.
    std::optional<std::string> enumName(const std::string& type, std::int64_t index);
    // The member `name` of the class `type` ({"name", "type", "propertyType", "value"}), or null.
    const nlohmann::json* member(const std::string& type, const std::string& name);

private:
    void load();

    std::string mapPath_;
    bool loaded_ = false;
    std::shared_ptr<const nlohmann::json> project_;
    std::unordered_map<std::string, const nlohmann::json*> types_;  // by name, in project_
};

}  // namespace gemhop
