#pragma once
// What the simulated networks advertise: made-up apps with a picture of our own art, a
// title, a line of text, a button and two colours, shown in turn
// (data/ads/creatives.json: {"creatives": [{"title", "tagline", "sprite", "button",
// "background": "#rrggbb", "accent": "#rrggbb"}, ...]}). A file that cannot be read is
// logged and the overlay falls back to one plain advert.
#include "platform/sdk/AdOverlay.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace gemhop::platform {

class AdCreatives {
public:
    static std::vector<AdCreative> load(const std::string& path);
    // The creatives of a document; a fault names the entry and its key.
    static std::vector<AdCreative> parse(const nlohmann::json& document, std::string& error);
};

}  // namespace gemhop::platform
