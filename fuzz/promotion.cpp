// The promotion feed as it comes from the web: checked as the fetch checks it; what passes is
// stored as the promotion list, which the game then reads back as it does at start.
#include "promotion/AppPromotionData.h"
#include "promotion/PromotionFeed.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

using namespace gemhop;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    PromotionFeed::Contents contents;
    std::string why;
    if (!PromotionFeed::Read(text, "https://promotion.example/feed.json", contents, why)) return 0;
    // The stored list is read back entry by entry.
    nlohmann::json list = nlohmann::json::parse(contents.apps.dump(), nullptr, false);
    for (const auto& entry : list) AppPromotionData::FromJson(entry, why);
    return 0;
}
