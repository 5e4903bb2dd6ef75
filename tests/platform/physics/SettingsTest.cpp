// The project's physics settings: the file format, its faults, and the game's matrix.
#include "platform/core/DataError.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/services/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace gemhop::platform {
namespace {

using nlohmann::json;

// A layer can be given by its name, by a number or by a number in quotes. Player's list therefore
// makes the pairs 8-14 and 8-3, and "5": ["5"] pairs layer 5 with itself.
TEST(PhysicsSettings, ListsAreSymmetricAndUnlistedLayersMeetNothing) {
    auto s = PhysicsSettings::fromJson(json::parse(R"({
        "gravity": [0, -20],
        "layers": {"0": "Default", "8": "Player", "14": "Ground"},
        "collisions": {"Player": ["Ground", 3], "5": ["5"]}
    })"),
                                       "test.json");
    EXPECT_EQ(s.gravity(), Vec2(0, -20));
    EXPECT_TRUE(s.meets(8, 14));
    EXPECT_TRUE(s.meets(14, 8));
    // Layer 3 has no name and no list of its own, and the pair is asked from the side that was not
    // written down.
    EXPECT_TRUE(s.meets(3, 8));
    EXPECT_TRUE(s.meets(5, 5));
    // A layer does not meet itself unless its own list says so: 8 has a list but is not in it.
    EXPECT_FALSE(s.meets(8, 8));
    EXPECT_FALSE(s.meets(0, 0));
    EXPECT_FALSE(s.meets(14, 14));
    // Bit n of the mask stands for layer n, so Player's row is 0x4000 | 0x8 = 0x4008.
    EXPECT_EQ(s.meetMask(8).bits, (1u << 14) | (1u << 3));
    EXPECT_EQ(s.layerByName("Ground"), 14);
    EXPECT_EQ(s.layerByName("12"), 12);
    // -1 means no such layer, so a caller has to test for it before using the result as a layer
    // number.
    EXPECT_EQ(s.layerByName("Nope"), -1);
    EXPECT_EQ(s.layerName(8), "Player");
}

TEST(PhysicsSettings, FaultsNameTheFileAndTheEntry) {
    struct Case {
        const char* document;
        const char* mentions;
    };
    // Each document is valid JSON with one fault in its content. Layers run from 0 to 31, one for
    // each bit of a mask, so 32 is the first number refused. A misspelt key is an error too, since
    // ignoring it would quietly drop the whole matrix.
    const Case cases[] = {
        {R"({"gravity": [0]})", "gravity"},
        {R"({"gravity": "down"})", "gravity"},
        {R"({"layers": {"32": "Far"}})", "'32' is not a layer number"},
        {R"({"layers": {"1": "A", "2": "A"}})", "share the name 'A'"},
        {R"({"collisions": {"Player": []}})", "collisions.Player"},
        {R"({"layers": {"1": "A"}, "collisions": {"A": ["B"]}})", "unknown layer \"B\""},
        {R"({"collisions": {"1": [40]}})", "unknown layer 40"},
        {R"({"colisions": {}})", "colisions"},
        {R"([1, 2])", "expected an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        try {
            PhysicsSettings::fromJson(json::parse(c.document), "data/physics/physics.json");
            // Reached when nothing was thrown. The failure is not fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << "accepted";
        } catch (const DataError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find("data/physics/physics.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.mentions), std::string::npos) << what;
        }
    }
}

TEST(PhysicsSettings, UnreadableFileFallsBackToDefaultsWithAnError) {
    gemhop::testing::TempFolder folder("gemhop-physics-settings");
    const std::filesystem::path& dir = folder.path();
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // load() opens the file.
    std::ofstream(dir / "broken.json") << "{ \"gravity\": [0, ";
    // This one parses and its gravity is valid; only layer "x" is unknown. The default gravity
    // expected below shows that nothing of a faulty file is kept.
    std::ofstream(dir / "faulty.json") << R"({"gravity": [0, -1], "collisions": {"x": [1]}})";
    std::vector<std::string> errors;
    int id = Log::addListener([&](LogType type, std::string_view m) {
        if (type == LogType::Error) errors.emplace_back(m);
    });
    Log::setConsoleOutput(false);
    for (const char* name : {"missing.json", "broken.json", "faulty.json"}) {
        SCOPED_TRACE(name);
        // Cleared for each file, so that the count below means one message per load.
        errors.clear();
        PhysicsSettings s = PhysicsSettings::load((dir / name).string());
        EXPECT_EQ(s.gravity(), Vec2(0, -9.81f));
        // The defaults let unlisted layers meet, the opposite of a file that was read.
        EXPECT_TRUE(s.meets(0, 31));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(name), std::string::npos) << errors[0];
    }
    Log::setConsoleOutput(true);
    Log::removeListener(id);
}

// The game's own matrix: what the monsters, the player and the camera triggers rely on.
TEST(PhysicsSettings, ProjectMatrixGivesTheGameItsRules) {
    std::vector<std::string> errors;
    int id = Log::addListener([&](LogType type, std::string_view m) {
        if (type == LogType::Error) errors.emplace_back(m);
    });
    PhysicsSettings s = PhysicsSettings::load(std::string(GEMHOP_DATA_DIR) + "/physics/physics.json");
    // Removed before the first ASSERT, which leaves the test when it fails: the listener holds a
    // reference to the local errors.
    Log::removeListener(id);
    ASSERT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(s.gravity(), Vec2(0, -9.81f));

    // The names are tied to these numbers first, so a renumbered layer fails by name and not as a
    // puzzling pair further down.
    const int player = 8, blinking = 9, stompBox = 10, monster = 12, ground = 14, dead = 16, flying = 20;
    EXPECT_EQ(s.layerByName("Player"), player);
    EXPECT_EQ(s.layerByName("PlayerBlinking"), blinking);
    EXPECT_EQ(s.layerByName("StompBox"), stompBox);
    EXPECT_EQ(s.layerByName("Monster"), monster);
    EXPECT_EQ(s.layerByName("Ground"), ground);
    EXPECT_EQ(s.layerByName("Dead"), dead);
    EXPECT_EQ(s.layerByName("FlyingMonster"), flying);
    const int camera = s.layerByName("CameraTrigger");
    ASSERT_GE(camera, 0);

    // Active monsters meet the player; dead things meet none of the player's layers nor
    // the ground, but still meet the camera's triggers (dormant monsters wake, the
    // bottom shredder catches them).
    for (int m : {monster, flying}) {
        EXPECT_TRUE(s.meets(m, player)) << m;
        EXPECT_TRUE(s.meets(m, blinking)) << m;
        EXPECT_TRUE(s.meets(m, camera)) << m;
    }
    for (int p : {player, blinking, stompBox, ground}) EXPECT_FALSE(s.meets(dead, p)) << p;
    EXPECT_TRUE(s.meets(dead, camera));
    EXPECT_TRUE(s.meets(monster, ground));
}

}  // namespace
}  // namespace gemhop::platform
