#pragma once
// Builds objects from their JSON description:
//
//   { "name": "Penguin", "template": "Monster", "tag": "MonsterBallKnock", "layer": 12,
//     "active": true, "position": [3, 1], "rotation": 0, "scale": [1, 1],
//     "components": [ { "type": "Monster", "speed": 2, "stompLevel": "StompLevel" } ],
//     "children": [ { "name": "StompLevel", "position": [0, 0.4] } ] }
//
// "template" builds on another template: its fields are overridden, components are
// matched by type (the n-th of a type overrides the n-th), children by name; what
// does not match is added. References are object paths, looked up first inside the
// template copy the field belongs to, then from the scene's roots.
#include "platform/core/Math.h"
#include "platform/core/Template.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gemhop::platform {

class Engine;
class Object;

class DataLoader {
public:
    explicit DataLoader(Engine& engine) : engine_(engine) {}

    // A scene document {"objects": [...]}. All or nothing: throws DataError.
    std::vector<std::unique_ptr<Object>> buildScene(const nlohmann::json& document, const std::string& file);
    // One object tree from a description (with "template" expanded). Throws DataError.
    std::unique_ptr<Object> buildObject(const nlohmann::json& description, const std::string& file);

    // Merges an override description onto a base description.
    static nlohmann::json merge(const nlohmann::json& base, const nlohmann::json& over);
    // Deeper than any description needs; deeper documents are refused before anything walks
    // them (a walk of a deep one would run out of stack).
    static constexpr int kMaxJsonDepth = 100;
    // How many templates may build on each other in one chain.
    static constexpr int kMaxTemplateChain = 32;

    // Reads a JSON file (a regular file within the data size limit); throws DataError naming
    // the file.
    static nlohmann::json readJsonFile(const std::string& path);
    // Parses JSON text from `file` (named in errors), refusing nesting deeper than kMaxJsonDepth.
    static nlohmann::json parseJson(std::string_view text, const std::string& file);

    // Installs the template loader (data/templates/**/<name>.json) in the engine's assets.
    static void installTemplateLoader(Engine& engine);

private:
    Engine& engine_;
};

}  // namespace gemhop::platform
