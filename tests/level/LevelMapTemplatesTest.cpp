// What the map loader makes of the editor's pieces: object templates (an instance is its
// template's object with its own values over it), tile objects placed by the middle of their
// picture wherever their tileset aligns them, class-typed properties, and enums stored as
// numbers (the index of a name in the project's list); the editor's files parsed once per
// run, yet read again when they change.
#include "level/TiledFileCache.h"
#include "level/TiledLevelFormat.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace gemhop;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

class LevelMapTemplates : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("gemhop-map-templates-" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "scenes" / "templates");
        write("gemhop.tiled-project", R"({"propertyTypes": [
            {"id": 1, "name": "RewardType", "type": "enum", "storageType": "string",
             "values": ["Coin", "TransformFood", "Invincible"]},
            {"id": 2, "name": "RewardBox", "type": "class", "members": [
                {"name": "rewardtype", "type": "string", "propertyType": "RewardType", "value": "Coin"},
                {"name": "knocksLeft", "type": "int", "value": 1},
                {"name": "target", "type": "object", "value": 0}]}]})");
        // Pictures aligned on their middle, and a tileset left at Tiled's default (bottom left).
        write("scenes/objects.tsj", R"({"name": "objects", "objectalignment": "center", "tiles": [
            {"id": 0, "type": "Penguin", "image": "p.png", "imagewidth": 32, "imageheight": 32}]})");
        write("scenes/plain.tsj", R"({"name": "plain", "tiles": [{"id": 0, "type": "Coin"}]})");
        write("scenes/templates/Penguin.tj", R"({"type": "template",
            "tileset": {"firstgid": 1, "source": "../objects.tsj"},
            "object": {"type": "Penguin", "gid": 1, "width": 32, "height": 32, "properties": [
                {"name": "Monster/Penguin.MoveSpeed", "type": "float", "value": -1.2},
                {"name": "Monster/Penguin.isSmart", "type": "bool", "value": false}]}})");
        write("scenes/templates/Box.tj", R"({"type": "template", "object": {"type": "RewardBox",
            "width": 16, "height": 16, "properties": [{"name": "Box/Trigger/RewardBox", "type": "class",
            "propertytype": "RewardBox", "value": {"knocksLeft": 1, "rewardtype": "Coin"}}]}})");
    }
    void TearDown() override { fs::remove_all(dir_); }

    void write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }

    // The map (10 x 4 tiles, 64 px tall) with these objects; its tilesets: the plain one first
    // (tile 1), then the objects (tile 2).
    json load(const json& objects) {
        json map = {{"width", 10}, {"height", 4}, {"tilewidth", 16}, {"tileheight", 16},
                    {"tilesets", {{{"firstgid", 1}, {"source", "plain.tsj"}}, {{"firstgid", 2}, {"source", "objects.tsj"}}}},
                    {"layers", {{{"type", "objectgroup"}, {"name", "Objects"}, {"objects", objects}}}}};
        std::ofstream(dir_ / "scenes" / "map.tmj") << map.dump();
        return TiledLevelFormat::toSceneDocument((dir_ / "scenes" / "map.tmj").string(), json::object());
    }
    static const json& named(const json& document, const std::string& name) {
        for (auto& o : document["objects"])
            if (o.value("name", "") == name) return o;
        throw std::runtime_error("no object " + name);
    }
    // The component `component` of the child at `path` of an object description, or null.
    static json componentAt(const json& description, const std::vector<std::string>& path, const std::string& component) {
        const json* node = &description;
        for (auto& part : path) {
            const json* next = nullptr;
            if (node->contains("children"))
                for (auto& k : node->at("children"))
                    if (k.value("name", "") == part) next = &k;
            if (!next) return nullptr;
            node = next;
        }
        if (node->contains("components"))
            for (auto& c : node->at("components"))
                if (c.value("type", "") == component) return c;
        return nullptr;
    }

    fs::path dir_;
};

TEST_F(LevelMapTemplates, AnInstanceIsItsTemplateWithItsOwnValuesOver) {
    json doc = load(json::parse(R"([
        {"id": 1, "name": "Plain", "template": "templates/Penguin.tj", "x": 40, "y": 48},
        {"id": 2, "name": "Fast", "template": "templates/Penguin.tj", "x": 80, "y": 48,
         "properties": [{"name": "Monster/Penguin.MoveSpeed", "type": "float", "value": 3}]},
        {"id": 3, "template": "templates/Penguin.tj", "x": 8, "y": 8}])"));
    const json& plain = named(doc, "Plain");
    EXPECT_EQ(plain["template"], "Penguin");
    EXPECT_EQ(plain["position"], json({2.5, 1.0}));  // its x, y is its picture's middle
    json monster = componentAt(plain, {"Monster"}, "Penguin");
    EXPECT_FLOAT_EQ(monster["MoveSpeed"].get<float>(), -1.2f);
    EXPECT_EQ(monster["isSmart"], false);
    json fast = componentAt(named(doc, "Fast"), {"Monster"}, "Penguin");
    EXPECT_EQ(fast["MoveSpeed"], 3);
    EXPECT_EQ(fast["isSmart"], false);  // the template's, kept
    EXPECT_EQ(named(doc, "Penguin_3")["template"], "Penguin");  // unnamed: by the template's class
}

TEST_F(LevelMapTemplates, TileObjectsArePlacedByTheMiddleOfTheirPicture) {
    struct Case {
        const char* name;
        json object;
        json position;
        const char* type;
    };
    for (const Case& c : {
             // Tiled's default alignment: x, y is the bottom left of the picture.
             Case{"BottomLeft", {{"gid", 1}, {"x", 32}, {"y", 48}, {"width", 16}, {"height", 16}}, {2.5, 1.5}, "Coin"},
             // Aligned on the middle: x, y is the middle.
             Case{"Middle", {{"gid", 2}, {"x", 32}, {"y", 48}, {"width", 32}, {"height", 32}}, {2.0, 1.0}, "Penguin"},
             // Flip bits do not change which tile it is.
             Case{"Flipped", {{"gid", 0x80000002u}, {"x", 32}, {"y", 48}, {"width", 32}, {"height", 32}}, {2.0, 1.0}, "Penguin"},
         }) {
        SCOPED_TRACE(c.name);
        json o = c.object;
        o["id"] = 1;
        o["name"] = c.name;
        json placed = named(load(json::array({o})), c.name);
        EXPECT_EQ(placed["position"], c.position);
        EXPECT_EQ(placed["template"], c.type);  // the tile's class, as the editor shows it
    }
}

TEST_F(LevelMapTemplates, ClassPropertiesSetTheirMembersTypedByTheProject) {
    json doc = load(json::parse(R"([
        {"id": 1, "name": "Box", "template": "templates/Box.tj", "x": 16, "y": 16},
        {"id": 2, "name": "Food", "template": "templates/Box.tj", "x": 48, "y": 16, "properties": [
            {"name": "Box/Trigger/RewardBox", "type": "class", "propertytype": "RewardBox",
             "value": {"rewardtype": 1, "target": 1}}]},
        {"id": 3, "name": "Star", "type": "RewardBox", "x": 80, "y": 16, "width": 16, "height": 16, "properties": [
            {"name": "Box/Trigger/RewardBox.rewardtype", "type": "int", "propertytype": "RewardType", "value": 2}]}])"));
    auto reward = [&](const std::string& name) { return componentAt(named(doc, name), {"Box", "Trigger"}, "RewardBox"); };
    EXPECT_EQ(reward("Box"), json({{"type", "RewardBox"}, {"knocksLeft", 1}, {"rewardtype", "Coin"}}));
    // The instance's class value replaces the template's; its enum index and object id are read
    // by the project's member types.
    EXPECT_EQ(reward("Food"), json({{"type", "RewardBox"}, {"rewardtype", "TransformFood"}, {"target", "/Box"}}));
    EXPECT_EQ(reward("Star")["rewardtype"], "Invincible");
}

TEST_F(LevelMapTemplates, AMissingTemplateIsNamed) {
    try {
        load(json::parse(R"([{"id": 1, "name": "Lost", "template": "templates/Nothing.tj", "x": 0, "y": 0}])"));
        FAIL() << "the map loaded";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("Nothing.tj"), std::string::npos) << e.what();
    }
}

TEST_F(LevelMapTemplates, EditorFilesSavedBetweenLoadsAreReadAgain) {
    json objects = json::parse(R"([
        {"id": 1, "name": "Plain", "template": "templates/Penguin.tj", "x": 40, "y": 48},
        {"id": 2, "name": "Star", "type": "RewardBox", "x": 80, "y": 16, "width": 16, "height": 16, "properties": [
            {"name": "Box/Trigger/RewardBox.rewardtype", "type": "int", "propertytype": "RewardType", "value": 2}]}])");
    load(objects);
    // Saved again with the same length, as an edit of one value often is.
    write("scenes/templates/Penguin.tj", R"({"type": "template",
            "tileset": {"firstgid": 1, "source": "../objects.tsj"},
            "object": {"type": "Penguin", "gid": 1, "width": 32, "height": 32, "properties": [
                {"name": "Monster/Penguin.MoveSpeed", "type": "float", "value": -2.5},
                {"name": "Monster/Penguin.isSmart", "type": "bool", "value": false}]}})");
    write("scenes/objects.tsj", R"({"name": "objects", "objectalignment": "topleft", "tiles": [
            {"id": 0, "type": "Penguin", "image": "p.png", "imagewidth": 32, "imageheight": 32}]})");
    write("gemhop.tiled-project", R"({"propertyTypes": [{"id": 1, "name": "RewardType", "type": "enum",
            "storageType": "string", "values": ["Coin", "Invincible", "TransformFood"]}]})");
    json doc = load(objects);
    const json& plain = named(doc, "Plain");
    EXPECT_FLOAT_EQ(componentAt(plain, {"Monster"}, "Penguin")["MoveSpeed"].get<float>(), -2.5f);
    EXPECT_EQ(plain["position"], json({3.5, 0.0}));  // now placed by its top left
    EXPECT_EQ(componentAt(named(doc, "Star"), {"Box", "Trigger"}, "RewardBox")["rewardtype"], "TransformFood");
}

TEST_F(LevelMapTemplates, AnEditorFileIsParsedOnceWhileItStaysTheSame) {
    std::string tileset = (dir_ / "scenes" / "objects.tsj").string();
    auto first = TiledFileCache::read(tileset);
    // The same file by another spelling of its path is the same entry.
    EXPECT_EQ(TiledFileCache::read((dir_ / "scenes" / "templates" / ".." / "objects.tsj").string()), first);
    EXPECT_EQ(first->at("name"), "objects");
    // A broken save is refused, naming the file, and the next good one is read.
    write("scenes/objects.tsj", R"({"name": "objects", "tiles": [)");
    try {
        TiledFileCache::read(tileset);
        FAIL() << "a broken file was read";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("objects.tsj"), std::string::npos) << e.what();
    }
    write("scenes/objects.tsj", R"({"name": "renamed"})");
    EXPECT_EQ(TiledFileCache::read(tileset)->at("name"), "renamed");
    EXPECT_EQ(first->at("name"), "objects");  // a document handed out earlier is never changed
}

}  // namespace
