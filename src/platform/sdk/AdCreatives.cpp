/*
 * Reads the adverts from a JSON file and checks each entry before use. load reads the text and
 * hands the parsed document to parse, which makes one AdCreative an entry. A fault in one entry
 * discards the whole list: parse reports it through error, and load logs it and returns an empty
 * list.
 */
#include "platform/sdk/AdCreatives.h"

#include "platform/sdk/AdNetworkConfig.h"
#include "platform/services/Log.h"

#include <fmt/format.h>

#include <optional>

namespace gemhop::platform {

namespace {

// Compared with std::string::size, so it counts bytes: 40 pass, 41 are refused.
constexpr std::size_t kMaxText = 40;

// Takes exactly "#rrggbb", in upper or lower case, and gives an opaque colour: "#ff8000" becomes
// 1, 128/255 (about 0.5) and 0. Other text gives nullopt.
std::optional<Color> hexColour(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    float channels[3];
    for (int i = 0; i < 3; ++i) {
        int value = 0;
        for (char c : text.substr(1 + 2 * i, 2)) {
            int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
            if (d < 0) return std::nullopt;
            value = value * 16 + d;
        }
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], 1};
}

}  // namespace

std::vector<AdCreative> AdCreatives::parse(const nlohmann::json& document, std::string& error) {
    std::vector<AdCreative> out;
    // The key is checked before it is read, because operator[] on a const document requires it to
    // exist.
    if (!document.is_object() || !document.contains("creatives") || !document["creatives"].is_array()) {
        error = "expected {\"creatives\": [...]}";
        return {};
    }
    int index = 0;
    for (const auto& entry : document["creatives"]) {
        std::string where = fmt::format("creatives[{}]", index++);
        if (!entry.is_object()) {
            error = where + ": expected an object";
            return {};
        }
        AdCreative c;
        for (auto [key, field] : {std::pair{"title", &c.title}, std::pair{"tagline", &c.tagline},
                                  std::pair{"sprite", &c.sprite}, std::pair{"button", &c.button}}) {
            // A key left out is no fault; the field keeps the value AdCreative starts with.
            if (!entry.contains(key)) continue;
            if (!entry[key].is_string() || entry[key].get<std::string>().size() > kMaxText) {
                error = fmt::format("{}.{}: expected a text of at most {} characters", where, key, kMaxText);
                return {};
            }
            *field = entry[key].get<std::string>();
        }
        for (auto [key, colour] : {std::pair{"background", &c.background}, std::pair{"accent", &c.accent}}) {
            if (!entry.contains(key)) continue;
            auto parsed = entry[key].is_string() ? hexColour(entry[key].get<std::string>()) : std::nullopt;
            if (!parsed) {
                error = fmt::format("{}.{}: expected a colour \"#rrggbb\"", where, key);
                return {};
            }
            *colour = *parsed;
        }
        out.push_back(std::move(c));
    }
    return out;
}

std::vector<AdCreative> AdCreatives::load(const std::string& path) {
    std::string text, error;
    std::vector<AdCreative> creatives;
    if (AdNetworkConfig::readText(path, text, error)) {
        // With exceptions turned off, bad JSON comes back as a discarded value instead of a throw.
        auto document = nlohmann::json::parse(text, nullptr, false);
        if (document.is_discarded()) error = path + ": not valid JSON";
        else if (creatives = parse(document, error); !error.empty()) error = path + ": " + error;
    }
    // An empty list can also be a valid result, so failure is told by the error text alone.
    if (!error.empty()) {
        Log::error("Ads: {}; the ads show one plain advert", error);
        return {};
    }
    return creatives;
}

}  // namespace gemhop::platform
