#include "level/TiledLevelFormat.h"

#include "level/TiledObjectTemplates.h"
#include "level/TiledPropertyTypes.h"
#include "level/TiledTilesets.h"

#include "platform/core/DataError.h"
#include "platform/core/DataLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldCodec.h"

#include <filesystem>
#include <fmt/format.h>
#include <unordered_map>

namespace gemhop {

using nlohmann::json;
using platform::DataError;
namespace fs = std::filesystem;

namespace {

constexpr float kTile = 16.0f;
constexpr int kChunkColumns = 16;  // tiles a chunk is wide
constexpr unsigned kFlipFlags = TiledTilesets::kFlipFlags;
// Far beyond any level (the longest are a few hundred tiles wide), and small enough that a
// map's tile count is checked before anything is sized from it.
constexpr std::int64_t kMaxMapTiles = std::int64_t{1} << 22;  // such as 16384 x 256
constexpr std::int64_t kMaxGid = ~kFlipFlags;                 // a tile number without its flip bits
// The bottom shredder: its top this far below the map, this deep, reaching this far
// beyond either side (world units).
constexpr float kBottomShredderGap = 1;
constexpr float kBottomShredderDepth = 4;
constexpr float kBottomShredderMargin = 8;

struct TileInfo {
    std::string sprite;
};

class MapReader {
public:
    MapReader(std::string path, json map) : path_(path), map_(std::move(map)), types_(std::move(path)) {}

    json build(const json& common);

private:
    [[noreturn]] void fail(const std::string& where, const std::string& message) const {
        throw DataError(path_, where, "", message);
    }
    // A fault in the property `name`: named with the object being read, if any.
    [[noreturn]] void failProperty(const std::string& name, const std::string& message) const {
        if (reading_.empty()) fail(name, message);
        throw DataError(path_, reading_, name, message);
    }
    int intOf(const json& j, const char* key, const std::string& where) const {
        if (!j.is_object() || !j.contains(key) || !j[key].is_number_integer()) fail(where, std::string("needs an integer \"") + key + "\"");
        if (!platform::codec_detail::fits<int>(j[key])) fail(where, fmt::format("\"{}\" is out of range: {}", key, j[key].dump()));
        return j[key].get<int>();
    }
    // Runs one part of the reading; a value of the wrong type met there (a number where text
    // belongs) becomes an error naming the file and `where`.
    template <class Fn>
    void guarded(const std::string& where, Fn&& fn) const {
        try {
            fn();
        } catch (const json::exception& e) {
            std::string what = e.what();
            if (auto end = what.find("] "); what.rfind("[json.exception", 0) == 0 && end != std::string::npos)
                what = what.substr(end + 2);
            fail(where, "a value has the wrong type: " + what);
        }
    }
    void readTilesets();
    json property(const json& p) const;
    // A property's value as our fields take it: `type` is Tiled's, `custom` the project's type.
    json valueOf(const std::string& name, const std::string& type, const std::string& custom, const json& value) const;
    json properties(const json& owner) const;
    platform::Vec3 toWorld(float px, float py) const { return {px / kTile, (heightPx_ - py) / kTile, 0}; }
    void tileLayer(const json& layer, json& objects);
    void objectLayer(const json& layer, json& objects);
    void readObject(const json& object, int id, json& objects);
    static void applyOverrides(json& description, const json& props);
    // An object's class: its own, else its tile's (as the editor shows it).
    std::string typeOf(const json& o, const TiledTilesets* tilesets) const;
    // The object with its template (if it has one) filled in, and the tilesets its tile is in.
    TiledObjectTemplates::Resolved resolve(const json& o);
    void nameObjects();
    // A layer's name for messages, whatever the layer holds.
    static std::string layerName(const json& layer) {
        if (layer.is_object() && layer.contains("name") && layer["name"].is_string()) return layer["name"].get<std::string>();
        return "layer";
    }

    std::string path_;
    json map_;
    int width_ = 0, height_ = 0;
    float heightPx_ = 0;
    std::unordered_map<unsigned, TileInfo> tiles_;
    TiledTilesets tilesets_;
    TiledObjectTemplates templates_;
    mutable TiledPropertyTypes types_;
    std::unordered_map<int, std::string> objectNames_;  // map object id → our object's name
    std::unordered_map<int, TiledObjectTemplates::Resolved> objects_;  // map object id → the whole object
    std::string reading_;  // the name of the map object being read, for messages
};

json MapReader::property(const json& p) const {
    return valueOf(p.value("name", ""), p.value("type", std::string("string")), p.value("propertytype", std::string()),
                   p.value("value", json()));
}

json MapReader::valueOf(const std::string& name, const std::string& type, const std::string& custom, const json& value) const {
    if (type == "object") {
        int id = value.is_number_integer() ? value.get<int>() : 0;
        if (id == 0) return nullptr;
        auto it = objectNames_.find(id);
        if (it == objectNames_.end()) failProperty(name, fmt::format("refers to map object {} which does not exist", id));
        return "/" + it->second;
    }
    // A class: its members, each taken by the type the project gives it (an object, an enum).
    if (type == "class") {
        if (!value.is_object()) failProperty(name, "a class-typed value must be an object of its members");
        json out = json::object();
        for (auto& [key, v] : value.items()) {
            const json* m = custom.empty() ? nullptr : types_.member(custom, key);
            std::string memberType = m ? m->value("type", std::string("string")) : (v.is_object() ? "class" : "");
            out[key] = valueOf(name + "." + key, memberType, m ? m->value("propertyType", std::string()) : "", v);
        }
        return out;
    }
    // An enum stored as a number is the index of its name.
    if (!custom.empty() && value.is_number_integer())
        if (auto enumName = types_.enumName(custom, value.get<std::int64_t>())) return *enumName;
    if (type == "color" && value.is_string()) {
        // Tiled writes #aarrggbb; ours is #rrggbbaa.
        std::string s = value.get<std::string>();
        if (s.size() == 9) return "#" + s.substr(3) + s.substr(1, 2);
        return s;
    }
    if (value.is_string()) {
        std::string s = value.get<std::string>();
        if (!s.empty() && (s[0] == '[' || s[0] == '{')) {
            try {
                return platform::DataLoader::parseJson(s, path_);
            } catch (const DataError& e) {
                failProperty(name, "'" + s.substr(0, 80) + "' " + e.message());
            }
        }
    }
    return value;
}

json MapReader::properties(const json& owner) const {
    json out = json::object();
    if (!owner.contains("properties")) return out;
    if (!owner["properties"].is_array()) fail(owner.value("name", ""), "\"properties\" must be a list");
    for (auto& p : owner["properties"]) {
        if (!p.is_object() || !p.contains("name") || !p["name"].is_string()) fail(owner.value("name", ""), "a property needs a name");
        out[p["name"].get<std::string>()] = property(p);
    }
    return out;
}

// The description of the child at `path` ("Monster", "Body/Eyes") below `d`, added
// as an override entry when the template's child is not named yet.
static json& childEntry(json& d, const std::string& path) {
    json* node = &d;
    size_t start = 0;
    while (start < path.size()) {
        size_t slash = path.find('/', start);
        std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        start = slash == std::string::npos ? path.size() : slash + 1;
        json& children = (*node)["children"];
        json* found = nullptr;
        for (auto& c : children)
            if (c.value("name", std::string()) == name) found = &c;
        if (!found) {
            children.push_back(json{{"name", name}});
            found = &children.back();
        }
        node = found;
    }
    return *node;
}

void MapReader::applyOverrides(json& d, const json& props) {
    // Whole components (class-typed properties, as templates carry them) first, then single
    // fields, which win over them.
    auto wholeComponent = [](const std::string& key, const json& value) {
        size_t lastSlash = key.rfind('/');
        return value.is_object() && key.find('.', lastSlash == std::string::npos ? 0 : lastSlash) == std::string::npos;
    };
    std::vector<std::pair<std::string, const json*>> ordered;
    for (bool whole : {true, false})
        for (auto& [key, value] : props.items())
            if (wholeComponent(key, value) == whole) ordered.emplace_back(key, &value);
    for (auto& [key, valuePointer] : ordered) {
        const json& value = *valuePointer;
        if (key == "tag" || key == "layer" || key == "active" || key == "scale") {
            d[key] = value;
            continue;
        }
        // "[Child/Path/]Component.field": a field of a component of the object or of a child.
        size_t dot = key.rfind('.');
        size_t slash = key.rfind('/', dot == std::string::npos ? std::string::npos : dot);
        json& target = slash == std::string::npos ? d : childEntry(d, key.substr(0, slash));
        std::string rest = slash == std::string::npos ? key : key.substr(slash + 1);
        dot = rest.find('.');
        auto componentEntry = [&target](const std::string& type) -> json& {
            for (auto& c : target["components"])
                if (c.value("type", std::string()) == type) return c;
            target["components"].push_back(json{{"type", type}});
            return target["components"].back();
        };
        if (dot == std::string::npos) {
            // "Component" with an object (a class-typed property) sets its fields; alone, adds it.
            if (value.is_object())
                for (auto& [field, v] : value.items()) componentEntry(rest)[field] = v;
            else
                target["components"].push_back(json{{"type", rest}});
            continue;
        }
        componentEntry(rest.substr(0, dot))[rest.substr(dot + 1)] = value;
    }
}

void MapReader::readTilesets() {
    tilesets_ = TiledTilesets(map_.value("tilesets", json()), path_);
    tilesets_.forEachEntry([&](unsigned first, const json& set, const json& tile) {
        std::string where = "tileset " + (set.value("name", json()).is_string() ? set.value("name", std::string()) : std::string());
        int id = intOf(tile, "id", where);
        std::int64_t gid = std::int64_t{first} + id;
        if (id < 0 || gid > kMaxGid) fail(where, fmt::format("tile {} gives tile number {}, beyond {}", id, gid, kMaxGid));
        guarded(where, [&] {
            json props = properties(tile);
            TileInfo info;
            if (props.contains("sprite") && props["sprite"].is_string()) info.sprite = props["sprite"].get<std::string>();
            tiles_[static_cast<unsigned>(gid)] = info;
        });
    });
}

std::string MapReader::typeOf(const json& o, const TiledTilesets* tilesets) const {
    std::string type = o.value("type", std::string());
    if (type.empty()) type = o.value("class", std::string());
    if (type.empty() && o.contains("gid") && o["gid"].is_number_unsigned()) {
        auto tile = (tilesets ? *tilesets : tilesets_).find(o["gid"].get<unsigned>());
        if (tile.entry) {
            type = tile.entry->value("type", std::string());
            if (type.empty()) type = tile.entry->value("class", std::string());
        }
    }
    return type;
}

TiledObjectTemplates::Resolved MapReader::resolve(const json& o) {
    if (!o.is_object() || !o.contains("template")) return {o, nullptr};
    return templates_.resolve(o, path_);
}

void MapReader::tileLayer(const json& layer, json& objects) {
    std::string name = layer.value("name", std::string("tiles"));
    if (!layer.contains("data") || !layer["data"].is_array())
        fail(name, "a tile layer needs \"data\" as a list (save the map with CSV tile layer format)");
    const json& data = layer["data"];
    if (data.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_))
        fail(name, "its data does not match the map's size");
    for (std::size_t i = 0; i < data.size(); ++i)
        if (!data[i].is_number_unsigned() || data[i].get<std::uint64_t>() > 0xFFFFFFFFu)
            fail(name, fmt::format("tile {} of its data is {}, not a tile number", i, data[i].dump()));
    json props = properties(layer);
    bool solid = props.value("solid", false);
    json physicsLayer = props.value("physicsLayer", json(14));
    if (!platform::codec_detail::isLayer(physicsLayer)) fail(name, "physicsLayer must be a layer number 0..31, got " + physicsLayer.dump());
    std::string sorting = props.value("sortingLayer", std::string(solid ? "Default" : "Background"));
    json order = props.value("order", json(0));
    if (!platform::codec_detail::fits<int>(order)) fail(name, "order must be a whole number, got " + order.dump());

    json group = {{"name", name}, {"children", json::array()}};
    if (!layer.value("visible", true)) group["active"] = false;
    // The layer's colliders stand on one body of the layer's.
    if (solid) group["components"] = {{{"type", "Rigidbody2D"}, {"bodyType", "Static"}}};
    // Its tiles are drawn in chunks of a few columns, one object each: a long level costs
    // drawing nothing for what is out of view, and loads far fewer objects.
    struct Chunk {
        json sprites = json::array();
        std::unordered_map<std::string, int> index;
        json tiles = json::array();
    };
    std::vector<Chunk> chunks(static_cast<size_t>((width_ + kChunkColumns - 1) / kChunkColumns));
    json grounds = json::array();
    for (int row = 0; row < height_; ++row) {
        int runStart = -1;
        for (int col = 0; col <= width_; ++col) {
            unsigned gid = col < width_ ? data[static_cast<size_t>(row * width_ + col)].get<unsigned>() & ~kFlipFlags : 0;
            if (gid != 0) {
                auto it = tiles_.find(gid);
                if (it == tiles_.end() || it->second.sprite.empty())
                    fail(name, fmt::format("tile {} at column {}, row {} has no \"sprite\" property", gid, col, row));
                Chunk& chunk = chunks[static_cast<size_t>(col / kChunkColumns)];
                auto [picture, added] = chunk.index.try_emplace(it->second.sprite, static_cast<int>(chunk.index.size()));
                if (added) chunk.sprites.push_back(it->second.sprite);
                for (int n : {col % kChunkColumns, row, picture->second}) chunk.tiles.push_back(n);
                if (solid && runStart < 0) runStart = col;
            }
            if ((gid == 0 || col == width_) && runStart >= 0) {
                float left = static_cast<float>(runStart) * kTile, right = static_cast<float>(col) * kTile;
                platform::Vec3 c = toWorld((left + right) / 2, (static_cast<float>(row) + 0.5f) * kTile);
                grounds.push_back({{"name", fmt::format("ground{}_{}", runStart, row)},
                                             {"layer", physicsLayer},
                                             {"position", {c.x, c.y}},
                                             {"components",
                                              {{{"type", "BoxCollider"}, {"size", {(right - left) / kTile, 1.0}}}}}});
                runStart = -1;
            }
        }
    }
    for (size_t i = 0; i < chunks.size(); ++i) {
        if (chunks[i].tiles.empty()) continue;
        int first = static_cast<int>(i) * kChunkColumns;
        platform::Vec3 corner = toWorld(static_cast<float>(first) * kTile, 0);  // the chunk's top left
        group["children"].push_back({{"name", fmt::format("chunk{}", first)},
                                     {"position", {corner.x, corner.y}},
                                     {"components",
                                      {{{"type", "TileChunk"},
                                        {"sprites", std::move(chunks[i].sprites)},
                                        {"tiles", std::move(chunks[i].tiles)},
                                        {"sortingLayer", sorting},
                                        {"order", order}}}}});
    }
    for (auto& g : grounds) group["children"].push_back(std::move(g));
    objects.push_back(std::move(group));
}

// Every map object's name is known before any is read, so references resolve in any order.
// Unnamed objects are named by their type and id; names must not repeat.
void MapReader::nameObjects() {
    std::unordered_map<std::string, int> used;
    for (auto& layer : map_["layers"]) {
        std::string where = layerName(layer);
        guarded(where, [&] {
            if (layer.value("type", std::string()) != "objectgroup" || !layer.contains("objects")) return;
            for (auto& o : layer["objects"]) {
                int id = intOf(o, "id", where);
                guarded(where, [&] {
                    auto& whole = objects_[id] = resolve(o);
                    std::string name = whole.object.value("name", std::string());
                    std::string type = typeOf(whole.object, whole.tilesets);
                    if (name.empty()) name = (type.empty() ? "marker" : type) + "_" + std::to_string(id);
                    if (used.count(name)) fail(name, fmt::format("two map objects are named '{}' (ids {} and {})", name, used[name], id));
                    used[name] = id;
                    objectNames_[id] = name;
                });
            }
        });
    }
}

void MapReader::objectLayer(const json& layer, json& objects) {
    std::string where = layerName(layer);
    if (!layer.contains("objects") || !layer["objects"].is_array()) fail(where, "an object layer needs \"objects\"");
    for (auto& o : layer["objects"]) {
        int id = intOf(o, "id", where);
        guarded(objectNames_[id], [&] { readObject(objects_[id].object, id, objects); });
    }
}

void MapReader::readObject(const json& o, int id, json& objects) {
    reading_ = objectNames_[id];
    std::string type = typeOf(o, objects_[id].tilesets);
    float x = o.value("x", 0.0f), y = o.value("y", 0.0f);
    float w = o.value("width", 0.0f), h = o.value("height", 0.0f);
    // Points sit where they are; rectangles and tile objects by their middle (a tile object's
    // x, y is where its tileset aligns it: our objects' pictures have the object's position
    // in their middle, and tiles are drawn about the middle of their square).
    if (o.contains("gid")) {
        if (!o["gid"].is_number_unsigned()) fail(objectNames_[id], "\"gid\" must be a tile number");
        auto tile = (objects_[id].tilesets ? *objects_[id].tilesets : tilesets_).find(o["gid"].get<unsigned>());
        if (!tile.tileset) fail(objectNames_[id], fmt::format("its tile {} is in no tileset", o["gid"].get<unsigned>()));
        auto [ax, ay] = TiledTilesets::anchorOf(*tile.tileset);
        x += (0.5f - ax) * w;
        y += (0.5f - ay) * h;
    } else if (!o.value("point", false)) {
        x += w / 2;
        y += h / 2;
    }
    platform::Vec3 p = toWorld(x, y);
    json d = {{"name", objectNames_[id]}, {"position", {p.x, p.y}}, {"components", json::array()}};
    if (!type.empty()) d["template"] = type;
    if (o.contains("rotation") && o["rotation"].is_number() && o["rotation"].get<float>() != 0)
        d["rotation"] = -o["rotation"].get<float>();  // Tiled turns clockwise
    applyOverrides(d, properties(o));
    reading_.clear();
    if (d["components"].empty()) d.erase("components");
    objects.push_back(std::move(d));
}

json MapReader::build(const json& common) {
    if (!map_.is_object()) fail("", "a map must be a JSON object");
    width_ = intOf(map_, "width", "map");
    height_ = intOf(map_, "height", "map");
    if (width_ < 1 || height_ < 1 || std::int64_t{width_} * height_ > kMaxMapTiles)
        fail("map", fmt::format("the map is {} x {} tiles; a level has at least one tile and at most {}", width_, height_,
                                kMaxMapTiles));
    if (map_.value("tilewidth", 16) != 16 || map_.value("tileheight", 16) != 16) fail("map", "tiles must be 16x16 pixels");
    if (map_.value("infinite", false)) fail("map", "infinite maps are not supported");
    heightPx_ = static_cast<float>(height_) * kTile;
    readTilesets();

    json objects = json::array();
    if (common.contains("objects")) objects = common["objects"];
    auto overrideRigChild = [&objects](json child) {
        for (auto& o : objects)
            if (o.value("name", std::string()) == "LevelRig") o["children"].push_back(child);
    };
    // Map properties set fields of the rig's LevelManager.
    json mapProps = properties(map_);
    if (!mapProps.empty()) {
        json rigOverride = {{"name", "LevelManager"}, {"components", json::array()}};
        applyOverrides(rigOverride, mapProps);
        overrideRigChild(rigOverride);
    }
    // The rig's bottom shredder spans the whole map and more, just below it: whatever
    // falls out of the level, anywhere, is switched off.
    float mapWidth = static_cast<float>(width_);
    overrideRigChild({{"name", "BottomShredder"},
                      {"position", {mapWidth / 2, -kBottomShredderDepth / 2 - kBottomShredderGap}},
                      {"components",
                       {{{"type", "BoxCollider"},
                         {"size", {mapWidth + 2 * kBottomShredderMargin, kBottomShredderDepth}}}}}});
    if (!map_.contains("layers")) return {{"objects", objects}};
    if (!map_["layers"].is_array()) fail("map", "\"layers\" must be a list");
    nameObjects();
    for (auto& layer : map_["layers"]) {
        std::string where = layerName(layer);
        guarded(where, [&] {
            std::string kind = layer.value("type", std::string());
            if (kind == "tilelayer") tileLayer(layer, objects);
            else if (kind == "objectgroup") objectLayer(layer, objects);
            else if (kind != "imagelayer" && kind != "group") fail(where, "unknown layer type '" + kind + "'");
        });
    }
    return {{"objects", objects}};
}

}  // namespace

json TiledLevelFormat::toSceneDocument(const std::string& path, const json& commonScene) {
    MapReader reader(path, platform::DataLoader::readJsonFile(path));
    return reader.build(commonScene);
}

}  // namespace gemhop

// Level maps load as scenes: data/scenes/<name>.tmj.
namespace gemhop {
namespace {

class LevelSceneFormat : public platform::EngineSystem {
public:
    explicit LevelSceneFormat(platform::Engine& engine) {
        engine.scenes().registerFormat(".tmj", [](platform::Engine& e, const std::string& path) {
            fs::path common = fs::path(e.config().dataPath) / "scenes" / "common_level.json";
            json commonScene = fs::exists(common) ? platform::DataLoader::readJsonFile(common.string()) : json::object();
            return platform::DataLoader(e).buildScene(TiledLevelFormat::toSceneDocument(path, commonScene), path);
        });
    }
};

[[maybe_unused]] const bool kRegistered = platform::SystemRegistry::add(
    {"level-scenes", -50, [](platform::Engine& e) { return std::unique_ptr<platform::EngineSystem>(std::make_unique<LevelSceneFormat>(e)); }});

}  // namespace
}  // namespace gemhop
