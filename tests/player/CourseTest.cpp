// A small course played with the keyboard through the real level rig: steps that need a
// jump, a pit that kills, and a wall that no jump clears (fixtures/course.tmj).
#include "level/TiledLevelFormat.h"
#include "PlayerWorld.h"

#include <functional>

using namespace gemhop;
using namespace gemhop::testing;
using States = LevelManager::GameStates;

namespace {

class Course {
public:
    Harness h;
    LevelManager* lm = nullptr;
    PlayerController* player = nullptr;

    Course() {
        h.buildScene("course", [](Scene& s) {
            auto common = DataLoader::readJsonFile(std::string(GEMHOP_DATA_DIR) + "/scenes/common_level.json");
            std::string path = std::string(GEMHOP_TEST_DIR) + "/player/fixtures/course.tmj";
            auto document = TiledLevelFormat::toSceneDocument(path, common);
            s.adopt(DataLoader(s.engine()).buildScene(document, path));
        });
        lm = h.scene().findObjectOfType<LevelManager>();
        player = h.scene().findObjectOfType<PlayerController>();
        for (int i = 0; i < 600 && lm && lm->gameState != States::InGame; ++i) h.step();
    }
    float x() const { return player->transform().position().x; }
    float feet() const { return player->transform().position().y; }

    // Holds right; presses jump for `hold` frames each time the character passes one of
    // `jumpAt` (world x); stops at `until` or after `maxFrames`.
    void run(std::initializer_list<float> jumpAt, std::function<bool()> until, int maxFrames = 600, int hold = 24) {
        std::vector<float> marks(jumpAt);
        size_t next = 0;
        int release = -1;
        h.keyDown(Key::Right);
        for (int i = 0; i < maxFrames && !until(); ++i) {
            if (next < marks.size() && x() >= marks[next]) {
                h.keyDown(Key::Space);
                release = i + hold;
                ++next;
            }
            if (i == release) h.keyUp(Key::Space);
            h.step();
        }
    }
};

}  // namespace

TEST(PlayerCourse, ARunnerIsStoppedByAOneTileStep) {
    Course c;
    ASSERT_EQ(c.lm->gameState, States::InGame);
    c.run({}, [] { return false; }, 180);
    EXPECT_NEAR(c.x(), 10 - 0.375f, 0.01f);  // the body's right edge against the step
    EXPECT_NEAR(c.feet(), 2, 1e-3f);
}

TEST(PlayerCourse, JumpsOverTheStepsAndThePitAndIsStoppedByTheWall) {
    Course c;
    ASSERT_EQ(c.lm->gameState, States::InGame);
    c.run({8.5f, 19.0f, 32.0f}, [] { return false; }, 420);
    EXPECT_FALSE(c.player->isDying);
    EXPECT_EQ(c.lm->gameState, States::InGame);
    EXPECT_NEAR(c.x(), 34 - 0.375f, 0.01f);
    EXPECT_NEAR(c.feet(), 2, 1e-3f);
    // The camera followed and never let the character back past the left edge.
    EXPECT_GT(c.player->mainCam->transform().position().x, 20);
}

TEST(PlayerCourse, RunningIntoThePitKills) {
    Course c;
    ASSERT_EQ(c.lm->gameState, States::InGame);
    c.run({8.5f}, [&] { return c.player->isDying; });
    EXPECT_TRUE(c.player->isDying);
    EXPECT_EQ(c.lm->gameState, States::Dying);
    EXPECT_GT(c.x(), 20);
    EXPECT_LT(c.x(), 23);
}
