/*
 * Turns a "tilesets" list into pairs of first number and parsed document, sorted by first number,
 * which the binary search in find() relies on. The constructor checks the list and each document
 * and throws at the first fault it meets. What find() returns are bare pointers into the stored
 * documents, so a result must not be kept longer than they are.
 */
#include "level/TiledTilesets.h"

#include "level/TiledFileCache.h"

#include "platform/core/DataError.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>

namespace gemhop {

using nlohmann::json;
using platform::DataError;
namespace fs = std::filesystem;

TiledTilesets::TiledTilesets(const json& list, const std::string& file) {
    if (list.is_null()) return;
    if (!list.is_array()) throw DataError(file, "tilesets", "", "\"tilesets\" must be a list");
    // The top three bits are flags, so the largest number left is 536870911. Checking in 64 bits
    // refuses a negative or huge value before the cast to unsigned could wrap it.
    constexpr std::int64_t kMaxGid = ~kFlipFlags;
    for (auto& ts : list) {
        if (!ts.is_object() || !ts.contains("firstgid") || !ts["firstgid"].is_number_integer())
            throw DataError(file, "tilesets", "", "needs an integer \"firstgid\"");
        std::int64_t first = ts["firstgid"].get<std::int64_t>();
        if (first < 1 || first > kMaxGid)
            throw DataError(file, "tilesets", "", fmt::format("firstgid {} is not a tile number (1 to {})", first, kMaxGid));
        std::shared_ptr<const json> doc;
        if (ts.contains("source")) {
            if (!ts["source"].is_string()) throw DataError(file, "tilesets", "", "a tileset's \"source\" must be a file name");
            fs::path source = fs::path(file).parent_path() / ts["source"].get<std::string>();
            doc = TiledFileCache::read(source.string());
            if (!doc->is_object()) throw DataError(source.string(), "", "", "a tileset must be a JSON object");
        } else {
            // An embedded tileset is copied, so it does not depend on the map's JSON staying
            // alive.
            doc = std::make_shared<const json>(ts);
        }
        if (doc->contains("tiles") && !doc->at("tiles").is_array()) {
            std::string name = doc->value("name", json()).is_string() ? doc->at("name").get<std::string>() : std::string();
            throw DataError(file, "tileset " + name, "", "\"tiles\" must be a list");
        }
        sets_.push_back({static_cast<unsigned>(first), std::move(doc)});
    }
    std::sort(sets_.begin(), sets_.end(), [](const Set& a, const Set& b) { return a.first < b.first; });
}

TiledTilesets::Tile TiledTilesets::find(unsigned gid) const {
    gid &= ~kFlipFlags;
    // The tileset with the greatest first number not beyond gid.
    auto it = std::upper_bound(sets_.begin(), sets_.end(), gid, [](unsigned g, const Set& s) { return g < s.first; });
    // First numbers start at 1, so gid 0 ends here. With first numbers 1 and 101, gid 150 steps
    // back to 101 and gets id 49.
    if (it == sets_.begin()) return {};
    --it;
    Tile tile{it->doc.get(), static_cast<int>(gid - it->first), nullptr};
    // The scan runs to the end, so of several entries with the same id the last one is returned.
    if (it->doc->contains("tiles") && it->doc->at("tiles").is_array())
        for (auto& t : it->doc->at("tiles"))
            if (t.is_object() && t.value("id", -1) == tile.id) tile.entry = &t;
    return tile;
}

std::pair<float, float> TiledTilesets::anchorOf(const json& tileset) {
    std::string a = tileset.is_object() ? tileset.value("objectalignment", std::string()) : std::string();
    float x = 0, y = 1;  // unspecified: the bottom left
    // Each axis is read on its own: "topright" gives (1, 0), while "top" alone gives (0.5, 0).
    if (a.find("left") != std::string::npos) x = 0;
    else if (a.find("right") != std::string::npos) x = 1;
    else if (a == "top" || a == "bottom" || a == "center") x = 0.5f;
    if (a.rfind("top", 0) == 0) y = 0;
    else if (a.rfind("bottom", 0) == 0) y = 1;
    else if (a == "left" || a == "right" || a == "center") y = 0.5f;
    return {x, y};
}

}  // namespace gemhop
