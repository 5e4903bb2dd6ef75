#pragma once
// Project-wide physics settings: gravity, layer names and the symmetric 32×32
// matrix of which layers meet (for solid contacts and trigger reports alike).
// Read from data/physics/physics.json:
//
//   { "gravity": [0, -9.81], "continuous": false,
//     "layers": { "0": "Default", "8": "Player", "14": "Ground" },
//     "collisions": { "Player": ["Default", "Ground"], "Ground": ["Default"] } }
//
// "collisions" lists, per layer (by name or number), the layers it meets. A pair
// meets when either side lists the other; a layer listed nowhere meets nothing.
// "continuous" (true by default) sweeps fast dynamic bodies against static ones so
// they cannot pass through thin things; it costs much of a step, and a game whose
// bodies never travel their own thickness in one step can switch it off.
#include "platform/core/Math.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace gemhop::platform {

class PhysicsSettings {
public:
    static constexpr int kLayerCount = 32;

    // Gravity (0, -9.81) and every layer meeting every other.
    PhysicsSettings();

    // Throws DataError naming the file and the faulty entry.
    static PhysicsSettings fromJson(const nlohmann::json& document, const std::string& file);
    // Reads `path`; a missing or faulty file logs an error and gives the defaults.
    static PhysicsSettings load(const std::string& path);

    Vec2 gravity() const { return gravity_; }
    void setGravity(Vec2 g) { gravity_ = g; }

    bool continuous() const { return continuous_; }
    void setContinuous(bool on) { continuous_ = on; }

    bool meets(int a, int b) const;
    void setMeets(int a, int b, bool meet);
    // The layers that `layer` meets, one bit each.
    LayerMask meetMask(int layer) const;

    const std::string& layerName(int layer) const;
    // -1 when no layer has that name; a number in text ("12") also works.
    int layerByName(std::string_view name) const;

private:
    Vec2 gravity_{0, -9.81f};
    bool continuous_ = true;
    std::array<std::uint32_t, kLayerCount> matrix_{};
    std::array<std::string, kLayerCount> names_{};
};

}  // namespace gemhop::platform
