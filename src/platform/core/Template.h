#pragma once
// A template: the description of an object tree that copies are made from
// (the character, each monster kind, coins, panels…). Loaded from data/templates.
#include <nlohmann/json.hpp>

#include <string>

namespace gemhop::platform {

struct Template {
    std::string name;
    std::string file;         // where it was read from, for error messages
    nlohmann::json description;  // fully merged with the templates it builds on
};

}  // namespace gemhop::platform
