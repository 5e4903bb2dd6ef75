/*
 * Turns a physics JSON document into a checked settings object and answers questions about layers
 * from it. load reads the file and passes it to fromJson, which starts from the defaults,
 * overrides what the document contains and throws at the first fault. load then logs the fault and
 * returns fresh defaults, so a half-read document never takes effect. Names have to be read before
 * collisions, whose entries may refer to them.
 */
#include "platform/physics/PhysicsSettings.h"

#include "platform/core/DataError.h"
#include "platform/core/DataLoader.h"
#include "platform/services/Log.h"

#include <charconv>
#include <cmath>
#include <filesystem>

namespace gemhop::platform {
namespace {

bool validLayer(int layer) { return layer >= 0 && layer < PhysicsSettings::kLayerCount; }

// A layer given as a number, a number in text, or a name from the "layers" table.
int readLayer(const nlohmann::json& j, const PhysicsSettings& s, const std::string& file, const std::string& where) {
    // An unknown name leaves this at -1, so the range check below rejects bad names and bad
    // numbers alike.
    int layer = -1;
    // Only JSON integers pass: 14.0 is stored as a float and ends in the type error below.
    if (j.is_number_integer()) layer = j.get<int>();
    else if (j.is_string()) layer = s.layerByName(j.get<std::string>());
    else throw DataError(file, "", where, "expected a layer name or number, got " + std::string(j.type_name()));
    if (!validLayer(layer))
        throw DataError(file, "", where, "unknown layer " + j.dump() + " (layers are 0..31 or a name from \"layers\")");
    return layer;
}

}  // namespace

PhysicsSettings::PhysicsSettings() {
    // Each row has all 32 bits set, its own layer included, so objects on the same layer meet too.
    matrix_.fill(0xffffffffu);
    names_[0] = "Default";
}

bool PhysicsSettings::meets(int a, int b) const {
    if (!validLayer(a) || !validLayer(b)) return false;
    return (matrix_[static_cast<size_t>(a)] >> b) & 1u;
}

void PhysicsSettings::setMeets(int a, int b, bool meet) {
    if (!validLayer(a) || !validLayer(b)) {
        Log::error("Physics layers are 0..31; cannot set layers {} and {} to meet", a, b);
        return;
    }
    auto& ra = matrix_[static_cast<size_t>(a)];
    auto& rb = matrix_[static_cast<size_t>(b)];
    if (meet) {
        // Row a holds bit b and row b holds bit a, which keeps the matrix symmetric and lets meets
        // read just one row. For layers 8 and 14, row 8 gains bit 14 and row 14 gains bit 8.
        ra |= 1u << b;
        rb |= 1u << a;
    } else {
        ra &= ~(1u << b);
        rb &= ~(1u << a);
    }
}

LayerMask PhysicsSettings::meetMask(int layer) const {
    return validLayer(layer) ? LayerMask{matrix_[static_cast<size_t>(layer)]} : LayerMask{};
}

const std::string& PhysicsSettings::layerName(int layer) const {
    // Gives the returned reference something lasting to point at when the layer is out of range.
    static const std::string none;
    return validLayer(layer) ? names_[static_cast<size_t>(layer)] : none;
}

int PhysicsSettings::layerByName(std::string_view name) const {
    // Names are tried before numbers: if layer 5 is named "12", the text "12" gives 5, not 12.
    // Unnamed layers are skipped, so an empty name matches none of them.
    for (int i = 0; i < kLayerCount; ++i)
        if (!names_[static_cast<size_t>(i)].empty() && names_[static_cast<size_t>(i)] == name) return i;
    int number = -1;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The whole text must be used up. For "12a" the parser stops at the "a" with 12 read, and the
    // result is still -1.
    if (ec == std::errc() && end == name.data() + name.size() && validLayer(number)) return number;
    return -1;
}

PhysicsSettings PhysicsSettings::fromJson(const nlohmann::json& doc, const std::string& file) {
    if (!doc.is_object()) throw DataError(file, "", "", "expected an object with \"gravity\", \"layers\" and \"collisions\"");
    // A misspelled key is an error here; otherwise its setting would silently stay at the default.
    for (auto& [key, value] : doc.items())
        if (key != "gravity" && key != "continuous" && key != "layers" && key != "collisions" && key != "comment")
            throw DataError(file, "", key, "unknown entry");

    PhysicsSettings s;
    if (doc.contains("gravity")) {
        const auto& g = doc["gravity"];
        if (!g.is_array() || g.size() != 2 || !g[0].is_number() || !g[1].is_number())
            throw DataError(file, "", "gravity", "expected [x, y]");
        Vec2 v{g[0].get<float>(), g[1].get<float>()};
        // Checked after the conversion, since a number that fits a double may not fit a float.
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) throw DataError(file, "", "gravity", "expected finite numbers");
        s.gravity_ = v;
    }

    if (doc.contains("continuous")) {
        if (!doc["continuous"].is_boolean()) throw DataError(file, "", "continuous", "expected true or false");
        s.continuous_ = doc["continuous"].get<bool>();
    }

    if (doc.contains("layers")) {
        const auto& layers = doc["layers"];
        if (!layers.is_object()) throw DataError(file, "", "layers", "expected {\"number\": \"name\", ...}");
        for (auto& [key, value] : layers.items()) {
            int number = -1;
            auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), number);
            if (ec != std::errc() || end != key.data() + key.size() || !validLayer(number))
                throw DataError(file, "", "layers", "'" + key + "' is not a layer number 0..31");
            if (!value.is_string() || value.get<std::string>().empty())
                throw DataError(file, "", "layers." + key, "expected a name");
            s.names_[static_cast<size_t>(number)] = value.get<std::string>();
        }
        // layerByName returns the first match, so a shared name would hide the higher layer. The
        // preset "Default" counts too: giving that name to layer 3 fails unless the document
        // renames layer 0.
        for (int i = 0; i < kLayerCount; ++i)
            for (int j = i + 1; j < kLayerCount; ++j)
                if (!s.names_[static_cast<size_t>(i)].empty() && s.names_[static_cast<size_t>(i)] == s.names_[static_cast<size_t>(j)])
                    throw DataError(file, "", "layers", "layers " + std::to_string(i) + " and " + std::to_string(j) +
                                                            " share the name '" + s.names_[static_cast<size_t>(i)] + "'");
    }

    if (doc.contains("collisions")) {
        const auto& collisions = doc["collisions"];
        if (!collisions.is_object()) throw DataError(file, "", "collisions", "expected {\"layer\": [layers it meets], ...}");
        // The mere presence of this entry turns the default round, from every pair meeting to
        // none. An empty object therefore leaves no layers meeting.
        s.matrix_.fill(0);
        for (auto& [key, list] : collisions.items()) {
            std::string where = "collisions." + key;
            // JSON keys are text, so the key is wrapped as a JSON string and takes the same path
            // as a list item: "Player" and "8" both work.
            int a = readLayer(nlohmann::json(key), s, file, where);
            if (!list.is_array()) throw DataError(file, "", where, "expected a list of layers");
            for (auto& item : list) s.setMeets(a, readLayer(item, s, file, where), true);
        }
    }
    return s;
}

PhysicsSettings PhysicsSettings::load(const std::string& path) {
    // With an error code, exists does not throw on a file system failure; it returns false, and
    // the path is treated as not found.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        Log::error("Physics settings '{}' not found; using gravity (0, -9.81) with every layer meeting every other", path);
        return {};
    }
    try {
        return fromJson(DataLoader::readJsonFile(path), path);
    } catch (const DataError& e) {
        Log::error("{}; using the default physics settings", e.what());
    } catch (const std::exception& e) {
        // Other exceptions need not name the file, so the path is put in front of their message.
        Log::error("{}: {}; using the default physics settings", path, e.what());
    }
    return {};
}

}  // namespace gemhop::platform
