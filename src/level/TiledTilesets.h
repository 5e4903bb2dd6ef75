#pragma once
// The tilesets of a Tiled map (or of an object template): each tileset document, embedded
// or read from its "source" file, with the first tile number it takes.
//
// Made from a "tilesets" list and the file it came from (sources are relative to it); then
// read only. A tileset file is shared with every other map read (TiledFileCache). A tile number (gid, its flip bits cleared) finds its tileset and id there, and
// the tile's own entry, if the tileset has one. Faults (a missing or malformed file, a bad
// first number) throw DataError naming the file.
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace gemhop {

class TiledTilesets {
public:
    struct Tile {
        const nlohmann::json* tileset = nullptr;  // null: no tileset has this number
        int id = -1;                              // within its tileset
        const nlohmann::json* entry = nullptr;    // its entry in the tileset's "tiles", if any
    };

    TiledTilesets() = default;
    TiledTilesets(const nlohmann::json& list, const std::string& file);

    Tile find(unsigned gid) const;
    // Calls fn(gid, tileset, entry) for every tile entry of every tileset.
    template <class Fn>
    void forEachEntry(Fn&& fn) const {
        for (auto& s : sets_)
            if (s.doc->contains("tiles") && s.doc->at("tiles").is_array())
                for (auto& t : s.doc->at("tiles")) fn(s.first, *s.doc, t);
    }

    // Where a tile object's x, y sits in its box, as fractions of its width and height from
    // the top left ("objectalignment"; unspecified is the bottom left).
    static std::pair<float, float> anchorOf(const nlohmann::json& tileset);

    static constexpr unsigned kFlipFlags = 0xE0000000u;

private:
    struct Set {
        unsigned first;
        std::shared_ptr<const nlohmann::json> doc;
    };
    std::vector<Set> sets_;  // by first number
};

}  // namespace gemhop
