// The map checker on broken maps (fixtures/maps): each fault is reported once, with the
// object's name and the field, and the healthy objects beside them are not.
#include "MapCheck.h"

#include "support/Harness.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace gemhop;
namespace fs = std::filesystem;

namespace {

std::string mapFixture(const std::string& name) {
    return (fs::path(GEMHOP_TEST_DIR) / "tools" / "fixtures" / "maps" / (name + ".tmj")).string();
}

// One problem the checker must report. The object is matched as a prefix of the reported name, the
// field exactly, and the message by a part of it.
struct Expected {
    const char* object;
    const char* field;
    const char* says;  // part of the message
};

// Boots an engine, checks the one map and compares the result in both directions: the equal count
// rules out extra reports, such as one on a healthy object, and the loop then looks for each
// expected problem in whatever order they came.
void expectProblems(const std::string& map, const std::vector<Expected>& expected) {
    gemhop::testing::Harness h;
    auto problems = maps::MapCheck(h.engine()).check(map);
    std::string all;
    for (auto& p : problems) all += p.text() + "\n";
    // Puts the full list of reported problems beside any failure below, including a wrong count.
    SCOPED_TRACE(all);
    ASSERT_EQ(problems.size(), expected.size());
    for (const Expected& e : expected) {
        bool found = false;
        for (auto& p : problems)
            found |= p.map == map && p.object.rfind(e.object, 0) == 0 && p.field == e.field &&
                     p.message.find(e.says) != std::string::npos;
        EXPECT_TRUE(found) << e.object << " / " << e.field << " / " << e.says;
    }
}

TEST(MapCheck, ReportsEachBrokenObjectWithItsNameAndField) {
    // An empty field matches only a problem reported without one, as for an object in the wrong
    // place.
    expectProblems(mapFixture("broken"), {
                                          {"Misspelt", "template", "Pengiun"},
                                          {"Slow/Monster", "Penguin.MoveSpeeed", "no field"},
                                          {"Rich", "CollectableCoin.CoinScoreValue", "expected an integer"},
                                          {"Faraway", "", "outside the map"},
                                          {"Buried", "", "inside solid ground"},
                                      });
}

TEST(MapCheck, AReferenceToNoObjectIsTheMapsProblem) {
    // The problem is expected under Flag, which holds the reference, since object 42 has no name
    // to report.
    expectProblems(mapFixture("dangling"), {{"Flag", "WinningFlag.fixCameraPos", "map object 42 which does not exist"}});
}

}  // namespace
