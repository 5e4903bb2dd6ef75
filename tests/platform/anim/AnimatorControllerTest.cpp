/*
 * Checks how a JSON description turns into a controller, and how curves between keys are
 * evaluated. Descriptions are parsed straight from text in the first half, with an Assets object
 * at hand where sprite names must be resolved. The second half writes files to a temporary folder
 * and lets the loader installed in Assets find them by name. Faults are expected as a DataError
 * that carries the file, the path of the faulty field and a readable message, so changing the
 * wording or the order of the checks in the reader can break these tests.
 */
#include "platform/anim/AnimatorController.h"

#include "AnimTestKit.h"
#include "platform/core/Assets.h"
#include "platform/core/DataError.h"
#include "platform/render/Sprite.h"

#include <gtest/gtest.h>

#include <fstream>

namespace gemhop::platform {
namespace {

using json = nlohmann::json;
using Controller = AnimatorController;

TEST(AnimationCurve, InterpolatesHoldsAndClampsAtTheEnds) {
    AnimationCurve c;
    c.addKey(0.2f, {0, 0});
    c.addKey(0.6f, {1, 2}, /*hold=*/true);
    c.addKey(0.8f, {0, 0});
    c.addKey(0.8f, {5, 5});  // same time: a jump
    struct Case {
        float t;
        Vec2 expected;
    } cases[] = {
        {0.0f, {0, 0}},     {0.2f, {0, 0}},     {0.4f, {0.5f, 1}}, {0.6f, {1, 2}},
        {0.7f, {1, 2}},     {0.79f, {1, 2}},    {0.8f, {5, 5}},    {3.0f, {5, 5}},
    };
    // Interpolation in floats is not exact, so the two components are compared with a small
    // tolerance.
    for (auto& k : cases) {
        Vec2 v = c.evaluate(k.t);
        EXPECT_NEAR(v.x, k.expected.x, 1e-5f) << "t=" << k.t;
        EXPECT_NEAR(v.y, k.expected.y, 1e-5f) << "t=" << k.t;
    }
}

// One description uses the parameter types, track forms, event arguments and both kinds of
// transition list together, then the parsed result is checked piece by piece.
TEST(AnimatorController, ReadsAFullDescription) {
    json d = json::parse(R"({
        "parameters": {"isFadeIn": false, "walkSpeed": 0.5, "hit": "trigger", "ready": true},
        "entry": "hidden",
        "unscaledTime": true,
        "states": {
            "hidden": {"tracks": [{"type": "alpha", "keys": [[0, 0]]}]},
            "fade_in": {
                "tracks": [
                    {"type": "alpha", "keys": [[0, 0], [0.5, 1]]},
                    {"type": "scale", "target": "Label", "keys": [[0, 1], {"time": 0.25, "value": [2, 3], "hold": true}]},
                    {"type": "active", "target": "Label/Star", "keys": [[0, false], [0.3, true]]}
                ],
                "events": [{"time": "end", "operation": "FadeInCompleted"},
                           {"time": 0.1, "operation": "Ping", "argument": 2},
                           {"time": 0.2, "operation": "Ping", "argument": 2.5},
                           {"time": 0.3, "operation": "Ping", "argument": "x"}],
                "transitions": [{"to": "hidden", "when": [{"param": "isFadeIn", "equals": false}]}]
            },
            "walk": {"loop": true, "length": 0.4,
                     "transitions": [{"to": "hidden", "exitTime": 0.5, "when": [{"param": "walkSpeed", "less": 0.1}]}]}
        },
        "anyState": [{"to": "walk", "when": [{"param": "hit"}], "toSelf": true}]
    })");
    // No Assets are passed: the description has no sprite track, so there is no sprite name to
    // resolve.
    auto c = Controller::fromJson(d, "panel", "panel.json", nullptr);

    ASSERT_EQ(c->parameters().size(), 4u);
    // findParameter gives an index into parameters(), which has to be cast for the vector.
    const auto& walkSpeed = c->parameters()[static_cast<size_t>(c->findParameter("walkSpeed"))];
    EXPECT_EQ(walkSpeed.type, Controller::ParameterType::Float);
    EXPECT_FLOAT_EQ(walkSpeed.defaultValue, 0.5f);
    EXPECT_EQ(c->parameters()[static_cast<size_t>(c->findParameter("hit"))].type, Controller::ParameterType::Trigger);
    // Defaults are stored as floats whatever the type, so a bool that starts true reads 1.
    EXPECT_FLOAT_EQ(c->parameters()[static_cast<size_t>(c->findParameter("ready"))].defaultValue, 1.0f);
    // A hash and the name it was made from must lead to the same parameter, since callers may use
    // either.
    EXPECT_EQ(c->findParameter(Controller::hash("isFadeIn")), c->findParameter("isFadeIn"));
    EXPECT_TRUE(c->unscaledTime());

    EXPECT_EQ(c->states()[static_cast<size_t>(c->entryState())].name, "hidden");
    const auto& fadeIn = c->states()[static_cast<size_t>(c->findState("fade_in"))];
    // The tracks end at 0.5, 0.25 and 0.3, and the longest decides the length because the state
    // gives none itself.
    EXPECT_FLOAT_EQ(fadeIn.length, 0.5f);  // from its last key
    EXPECT_FALSE(fadeIn.loop);
    ASSERT_EQ(fadeIn.events.size(), 4u);   // sorted by time, "end" at the length
    EXPECT_FLOAT_EQ(fadeIn.events[0].time, 0.1f);
    // The JSON value picks the alternative held by the argument: 2 is an int, 2.5 a float, "x" a
    // string, and an event without an argument holds monostate. std::get throws if the reader
    // chose another one.
    EXPECT_EQ(std::get<int>(fadeIn.events[0].argument), 2);
    EXPECT_FLOAT_EQ(std::get<float>(fadeIn.events[1].argument), 2.5f);
    EXPECT_EQ(std::get<std::string>(fadeIn.events[2].argument), "x");
    // This event is written first in the description but comes last here, because "end" stands for
    // 0.5 when the events are sorted.
    EXPECT_EQ(fadeIn.events[3].operation, "FadeInCompleted");
    EXPECT_FLOAT_EQ(fadeIn.events[3].time, 0.5f);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(fadeIn.events[3].argument));

    // A scale given as one number is uniform; a key may hold; active tracks always hold.
    const auto& scale = fadeIn.tracks[1].curve;
    EXPECT_EQ(scale.keys()[0].value, (Vec2{1, 1}));
    EXPECT_TRUE(scale.keys()[1].hold);
    EXPECT_TRUE(fadeIn.tracks[2].curve.keys()[0].hold);

    // Alpha on the own object is one target, shared by both states that fade it.
    const auto& hidden = c->states()[static_cast<size_t>(c->findState("hidden"))];
    EXPECT_EQ(hidden.tracks[0].target, fadeIn.tracks[0].target);
    // The three are the own object's alpha, the scale of Label and the active flag of Label/Star.
    // The alpha is counted once although two states use it.
    EXPECT_EQ(c->targets().size(), 3u);
    EXPECT_EQ(c->targets()[static_cast<size_t>(fadeIn.tracks[2].target)].path, "Label/Star");

    const auto& walk = c->states()[static_cast<size_t>(c->findState("walk"))];
    EXPECT_TRUE(walk.loop);
    ASSERT_EQ(walk.transitions.size(), 1u);
    EXPECT_TRUE(walk.transitions[0].hasExitTime);
    // A number as exitTime is a fraction of the length and is kept as given: 0.5 stays 0.5, not
    // 0.2 s.
    EXPECT_FLOAT_EQ(walk.transitions[0].exitTime, 0.5f);
    EXPECT_EQ(walk.transitions[0].conditions[0].kind, Controller::ConditionKind::FloatLess);
    ASSERT_EQ(c->anyStateTransitions().size(), 1u);
    EXPECT_TRUE(c->anyStateTransitions()[0].toSelf);
    // The condition names just the parameter. That it is a trigger condition follows from the type
    // of "hit".
    EXPECT_EQ(c->anyStateTransitions()[0].conditions[0].kind, Controller::ConditionKind::Trigger);
}

TEST(AnimatorController, SpriteFramesTakeTheirOwnOrTheTracksDuration) {
    Assets assets;
    for (const char* n : {"a", "b", "c"}) {
        auto s = std::make_unique<Sprite>();
        s->name = n;
        assets.add<Sprite>(n, std::move(s));
    }
    json d = json::parse(R"({"states": {"spin": {"loop": true, "tracks": [
        {"type": "sprite", "frameDuration": 0.1, "frames": ["a", {"sprite": "b", "duration": 0.3}, "c"]}]}}})");
    auto c = Controller::fromJson(d, "spin", "spin.json", &assets);
    const auto& s = c->states()[0];
    EXPECT_FLOAT_EQ(s.length, 0.5f);
    const auto& frames = s.tracks[0].frames;
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_FLOAT_EQ(frames[1].start, 0.1f);
    EXPECT_FLOAT_EQ(frames[2].start, 0.4f);
    EXPECT_EQ(frames[1].sprite, assets.find<Sprite>("b"));
}

// Each faulty description names the file, where in it the fault is, and what it is.
TEST(AnimatorController, FaultsNameTheFileThePlaceAndTheProblem) {
    // A valid states block for the cases whose fault lies elsewhere, so that a missing state is
    // not reported first.
    const std::string ok = R"("states": {"a": {"length": 1}})";
    struct Case {
        std::string description;
        // The path to the faulty value, with list positions counted from 0. It is empty when the
        // fault belongs to the description as a whole.
        std::string field;
        std::string message;
    } cases[] = {
        {R"({"stats": {}})", "", "unknown key 'stats'"},
        {R"({})", "states", "at least one state"},
        {R"({"states": {"a": {}, "b": {}}})", "entry", "name the state to start in"},
        {R"({"entry": "c", "states": {"a": {}, "b": {}}})", "entry", "no state named 'c'"},
        {R"({"parameters": {"isFadeIn": "yes"}, )" + ok + "}", "parameters.isFadeIn", "expected a default value"},
        {R"({"states": {"a": {"lenght": 1}}})", "states.a", "unknown key 'lenght'"},
        {R"({"states": {"a": {"length": -1}}})", "states.a.length", "must not be negative"},
        {R"({"states": {"a": {"tracks": [{"type": "colour", "keys": [[0, 1]]}]}}})", "states.a.tracks[0].type",
         "unknown track type 'colour'"},
        {R"({"states": {"a": {"tracks": [{"type": "alpha", "keys": [[0, 0], [1, 1.5]]}]}}})",
         "states.a.tracks[0].keys[1][1]", "between 0 and 1"},
        {R"({"states": {"a": {"tracks": [{"type": "alpha", "keys": [[0.5, 0], [0.2, 1]]}]}}})",
         "states.a.tracks[0].keys[1]", "time order"},
        {R"({"states": {"a": {"tracks": [{"type": "offset", "keys": [[0, 1]]}]}}})", "states.a.tracks[0].keys[0][1]",
         "expected [x, y]"},
        {R"({"states": {"a": {"tracks": [{"type": "active", "keys": [[0, true]]}]}}})", "states.a.tracks[0].target",
         "give its path"},
        {R"({"states": {"a": {"tracks": [{"type": "alpha"}]}}})", "states.a.tracks[0].keys", "non-empty list of keys"},
        {R"({"states": {"a": {"length": 0.5, "events": [{"time": 0.7, "operation": "Ping"}]}}})", "states.a.length",
         "reach 0.7"},
        {R"({"states": {"a": {"events": [{"time": 0.1}]}}})", "states.a.events[0]", "needs an \"operation\""},
        {R"({"states": {"a": {"events": [{"time": 0.1, "operation": "Ping", "argument": [1]}]}}})",
         "states.a.events[0].argument", "expected a number, text or true/false"},
        {R"({"states": {"a": {"loop": true}}})", "states.a.loop", "length above 0"},
        {R"({"states": {"a": {"tracks": [{"type": "sprite", "frames": ["x"]}]}}})", "states.a.tracks[0].frames[0]",
         "\"frameDuration\", which is missing"},
        {R"({"states": {"a": {"tracks": [{"type": "sprite", "frameDuration": 0.1, "frames": ["ghost"]}]}}})",
         "states.a.tracks[0].frames[0]", "no sprite named 'ghost'"},
        {R"({"states": {"a": {"transitions": [{"to": "b", "exitTime": true}]}}})", "states.a.transitions[0].to",
         "no state named 'b'"},
        {R"({"states": {"a": {"transitions": [{"to": "a"}]}}})", "states.a.transitions[0]",
         "a condition or an exit time"},
        {R"({"parameters": {"go": false}, "states": {"a": {"transitions": [{"to": "a", "when": [{"param": "goo", "equals": true}]}]}}})",
         "states.a.transitions[0].when[0].param", "no parameter named 'goo'"},
        {R"({"parameters": {"go": false}, "states": {"a": {"transitions": [{"to": "a", "when": [{"param": "go", "greater": 1}]}]}}})",
         "states.a.transitions[0].when[0]", "is a bool"},
        {R"({"parameters": {"v": 0}, "states": {"a": {"transitions": [{"to": "a", "when": [{"param": "v", "equals": true}]}]}}})",
         "states.a.transitions[0].when[0]", "is a float"},
        {R"({"anyState": [{"to": "a"}], )" + ok + "}", "anyState[0]", "needs a condition"},
        {R"({"states": {"a": {"transitions": [{"to": "a", "exitTime": true, "toSelf": true}]}}})",
         "states.a.transitions[0]", "unknown key 'toSelf'"},
    };
    // With no sprites here, "ghost" cannot be found. The frame "x" cannot be found either, but its
    // missing duration is what gets reported, so that check has to come before the sprite lookup.
    Assets assets;  // no sprites at all
    for (auto& k : cases) {
        SCOPED_TRACE(k.description);
        try {
            Controller::fromJson(json::parse(k.description), "t", "data/anim/t.json", &assets);
            // Reached only if fromJson returned normally; without it a fault that goes unnoticed
            // would pass the test.
            ADD_FAILURE() << "loaded without an error";
        } catch (const DataError& e) {
            // File and field must match exactly, while the message needs to contain the given
            // part. The file also has to appear in what(), where someone reading a log will see
            // it.
            EXPECT_EQ(e.file(), "data/anim/t.json");
            EXPECT_EQ(e.field(), k.field);
            EXPECT_NE(std::string(e.what()).find(k.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("data/anim/t.json"), std::string::npos) << e.what();
        }
    }
}

// Gives each test its own folder to write controller files into and an Assets to install the
// loader in.
class ControllerFiles : public ::testing::Test {
protected:
    // An ofstream does not create folders, so the parent folders are made first. The stream is a
    // temporary and closes at the end of the statement, so the text is on disk before the loader
    // reads it.
    void write(const std::string& relative, const std::string& text) {
        auto p = dir.path() / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    animtest::TempDir dir;
    Assets assets;
};

TEST_F(ControllerFiles, TheLoaderFindsControllersByNameInAnyFolder) {
    write("ui/panel.json", R"({"states": {"shown": {"length": 0.5}}})");
    write("coin.json", R"({"states": {"spin": {"length": 1, "loop": true}}})");
    // The files are written before the loader is installed, so the tests do not depend on when it
    // looks through the folder.
    Controller::installLoader(assets, dir.path().string());

    Controller* panel = assets.find<Controller>("panel");
    ASSERT_NE(panel, nullptr);
    // The controller's name is the file name without its folder and extension, while file() keeps
    // the full path.
    EXPECT_EQ(panel->name(), "panel");
    EXPECT_EQ(panel->file(), (dir.path() / "ui/panel.json").string());
    EXPECT_EQ(assets.find<Controller>("panel"), panel);  // loaded once
    // A name may also include the folder. A name that does not exist, or that climbs out with
    // "..", gives null and no exception.
    EXPECT_NE(assets.find<Controller>("ui/panel"), nullptr);
    EXPECT_NE(assets.find<Controller>("coin"), nullptr);
    EXPECT_EQ(assets.find<Controller>("missing"), nullptr);
    EXPECT_EQ(assets.find<Controller>("../anim/coin"), nullptr);
}

// The three faults are text that is not JSON, valid JSON with a wrong type, and one name used in
// two folders. The loader is installed outside the try block, so the errors have to come from
// find().
TEST_F(ControllerFiles, FaultyFilesThrowDataErrorsNamingTheFile) {
    write("broken.json", R"({"states": {)");
    write("bad.json", R"({"states": {"a": {"loop": "yes"}}})");
    write("one/twin.json", R"({"states": {"a": {}}})");
    write("two/twin.json", R"({"states": {"a": {}}})");
    Controller::installLoader(assets, dir.path().string());

    struct Case {
        const char* name;
        std::string file, message;
    } cases[] = {
        {"broken", "broken.json", "not valid JSON"},
        {"bad", "bad.json", "expected true or false"},
        {"twin", "twin.json", "two controllers are named 'twin'"},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.name);
        try {
            assets.find<Controller>(k.name);
            ADD_FAILURE() << "no error";
        } catch (const DataError& e) {
            // The folder differs from run to run, so only the end of the path is looked for. For
            // the twins either of the two files may be the one named.
            EXPECT_NE(e.file().find(k.file), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(k.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace gemhop::platform
