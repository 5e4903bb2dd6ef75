// Building objects and scenes from data: templates on templates, references, spawning,
// and the errors a bad file gets.
#include "platform/core/DataError.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/core/Template.h"
#include "platform/services/Log.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace gemhop::platform;
using gemhop::testing::Harness;
using gemhop::testing::HarnessOptions;

namespace {

// Loads scenes and templates from JSON files and checks both the objects that come out and the
// errors that bad files produce. Probe is the component the data describes; its registered fields
// cover numbers, text, an enum, references and a list, and tests read them back after loading or
// spawning. Failing loads report through the log, so those tests attach a listener for the
// duration of the call and search the message it caught. Most tests read the fixture directory,
// while the long template chain writes its own files to a temporary one.
enum class Kind { Slow = 0, Fast = 1 };

class Probe : public Component {
public:
    float speed = 0;
    int count = 0;
    std::string label;
    Kind kind = Kind::Slow;
    Ref<Object> marker;
    Ref<Object> target;
    Ref<Probe> buddy;
    std::vector<Vec2> points;
    // Not registered as a field: awake fills it in, which lets a test see where the object stood
    // at that moment.
    Vec3 positionAtAwake;
    void awake() override { positionAtAwake = transform().position(); }
};

// The names given here are the keys used in the data, and they reappear in error messages as
// "Probe.count" and the like.
GEMHOP_COMPONENT(Probe, Component) {
    t.field("speed", &Probe::speed);
    t.field("count", &Probe::count);
    t.field("label", &Probe::label);
    t.field("kind", &Probe::kind);
    t.field("marker", &Probe::marker);
    t.field("target", &Probe::target);
    t.field("buddy", &Probe::buddy);
    t.field("points", &Probe::points);
}

// The value itself is not read. Initialising it fills the name table before the tests run, so that
// "Fast" in a file becomes Kind::Fast and is written back as "Fast" in a snapshot.
const bool kKindNames = [] {
    EnumNames<Kind>::names = {{"Slow", 0}, {"Fast", 1}};
    return true;
}();

HarnessOptions fixtureData() {
    HarnessOptions o;
    o.dataPath = std::string(GEMHOP_TEST_DIR) + "/platform/core/fixtures";
    return o;
}

TEST(Loader, TemplatesBuildOnTemplatesAndOverridesMatchByTypeAndName) {
    Harness h(fixtureData());
    ASSERT_TRUE(h.loadScene("level"));
    Object* big = h.find("Big");
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->tag(), "Enemy");
    EXPECT_EQ(big->layer(), 12);
    EXPECT_EQ(big->transform().localScale(), (Vec3{2, 2, 1}));
    EXPECT_EQ(big->transform().position(), (Vec3{3, 1, 0}));

    auto probes = big->getComponents<Probe>();
    // Asserted, not just expected, because the checks below index up to probes[2].
    ASSERT_EQ(probes.size(), 3u);
    // first Probe: from the base, count from BigWalker, target and points from the scene
    EXPECT_EQ(probes[0]->speed, 2.0f);
    EXPECT_EQ(probes[0]->count, 5);
    EXPECT_EQ(probes[0]->kind, Kind::Fast);
    EXPECT_EQ(probes[0]->target.get(), h.find("Camera/Activator"));
    EXPECT_EQ(probes[0]->points, (std::vector<Vec2>{{1, 2}, {3, 4}}));
    // the marker reference resolves inside this copy, not in the other walker
    EXPECT_EQ(probes[0]->marker.get(), big->findChild("Marker"));
    EXPECT_EQ(probes[1]->speed, 1.5f);
    EXPECT_EQ(probes[2]->label, "third");

    EXPECT_EQ(big->findChild("Marker")->transform().localPosition(), (Vec3{0, 1, 0}));
    EXPECT_NE(big->findChild("Hat"), nullptr);
    // Goes through findChild, which returns a child even when it is inactive.
    EXPECT_FALSE(big->findChild("Eyes")->activeSelf());

    Object* plain = h.find("Plain");
    // The other half of the marker check: two walkers in one scene each point to their own child.
    EXPECT_EQ(plain->getComponent<Probe>()->marker.get(), plain->findChild("Marker"));
}

TEST(Loader, SpawningATemplatePlacesItBeforeItsAwake) {
    Harness h(fixtureData());
    h.buildScene("empty", [](Scene&) {});
    Object* copy = h.scene().instantiate("Walker", {4, 2, 0}, 90);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->activeInHierarchy());
    // Awake runs during instantiate, so this holds only if the position is applied first; moving
    // the copy afterwards would leave the template's own position here.
    EXPECT_EQ(copy->getComponent<Probe>()->positionAtAwake, (Vec3{4, 2, 0}));
    EXPECT_FLOAT_EQ(copy->transform().rotation(), 90);
    Object* second = h.scene().instantiate("Walker", {0, 0, 0});
    // References inside a template are resolved again for each copy and are not shared between
    // copies.
    EXPECT_NE(second->getComponent<Probe>()->marker.get(), copy->getComponent<Probe>()->marker.get());
    // An unknown name gives null, not an exception.
    EXPECT_EQ(h.scene().instantiate("NoSuchTemplate", {}), nullptr);
}

TEST(Loader, AChildFromAnotherTemplateReplacesTheBaseChildAndPlainOverridesMerge) {
    Harness h(fixtureData());
    ASSERT_TRUE(h.loadScene("ships"));
    // The path must exist in the scene, since the result of find is used without a check.
    auto probes = [&](const char* path) { return h.find(path)->getComponents<Probe>(); };
    EXPECT_EQ(probes("Plain/Weapon").size(), 2u);          // the Walker's two
    ASSERT_EQ(probes("Refitted/Weapon").size(), 1u);       // only the Marker's
    EXPECT_EQ(probes("Refitted/Weapon")[0]->label, "marker");
    EXPECT_EQ(h.find("Refitted/Weapon")->findChild("Eyes"), nullptr);
    ASSERT_EQ(probes("Tuned/Weapon").size(), 2u);          // merged into the Walker's
    EXPECT_EQ(probes("Tuned/Weapon")[0]->count, 9);
    // The override changed only the count, so the speed of 2 from the Walker has to survive the
    // merge.
    EXPECT_EQ(probes("Tuned/Weapon")[0]->speed, 2.0f);
}

TEST(Loader, SpawningABrokenTemplateByNameLogsAndReturnsNothing) {
    Harness h(fixtureData());
    h.buildScene("empty", [](Scene&) {});
    std::string message;
    // The listener writes to a local by reference, so it must be removed before that local goes
    // out of scope. It keeps the last error only.
    int id = Log::addListener([&](LogType t, std::string_view m) {
        if (t == LogType::Error) message = m;
    });
    Object* copy = nullptr;
    // The assignment sits inside the macro so that one call yields both the no-throw check and the
    // returned pointer.
    EXPECT_NO_THROW(copy = h.scene().instantiate("Broken", {0, 0, 0}));
    Log::removeListener(id);
    EXPECT_EQ(copy, nullptr);
    EXPECT_NE(message.find("Broken.json"), std::string::npos) << message;
}

// One row per broken scene. The file, path, field and words are each searched for as a substring
// of the logged error, so a row need not repeat the whole message.
struct BadCase {
    const char* scene;
    // Not necessarily the file of the scene that was loaded: the circle case expects the template
    // LoopA.json.
    const char* file;        // the file the message names
    const char* objectPath;  // expected in the message
    const char* field;
    const char* words;
};

// GoogleTest finds this by argument lookup and prints the scene name for a failing case; without
// it the struct would be shown as raw bytes.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.scene; }

class LoaderErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(LoaderErrors, NameFileObjectAndFieldAndLoadNothing) {
    const BadCase& c = GetParam();
    Harness h(fixtureData());
    // A scene that is already running, so the test can tell a load that failed cleanly from one
    // that tore down the old scene first.
    h.buildScene("before", [](Scene& s) { s.createObject("survivor"); });
    std::string message;
    int id = Log::addListener([&](LogType t, std::string_view m) {
        if (t == LogType::Error) message = m;
    });
    EXPECT_FALSE(h.loadScene(c.scene));
    Log::removeListener(id);
    EXPECT_NE(message.find(c.file), std::string::npos) << message;
    EXPECT_NE(message.find(c.objectPath), std::string::npos) << message;
    EXPECT_NE(message.find(c.field), std::string::npos) << message;
    EXPECT_NE(message.find(c.words), std::string::npos) << message;
    // nothing of the bad scene arrived, and the running scene stays
    EXPECT_EQ(h.find("A"), nullptr);
    EXPECT_NE(h.find("survivor"), nullptr);
    EXPECT_EQ(h.engine().scenes().activeName(), "before");
}

// The two range cases use 4294967296, which is 2^32: cut down to 32 bits it would become 0, a
// valid layer and count, so the check has to happen before narrowing. The last argument names each
// case after its scene, so scene names must be unique and consist of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoaderErrors,
    ::testing::Values(BadCase{"bad_unknown_type", "bad_unknown_type.json", "B/C", "components[0]", "unknown component type 'Nope'"},
                      BadCase{"bad_unknown_field", "bad_unknown_field.json", "A", "Probe.sped", "no field 'sped'"},
                      BadCase{"bad_wrong_type", "bad_wrong_type.json", "A", "Probe.count", "expected an integer"},
                      BadCase{"bad_missing_ref", "bad_missing_ref.json", "A", "Probe.target", "no object at path 'Nowhere/Else'"},
                      BadCase{"bad_component_ref", "bad_component_ref.json", "A", "Probe.buddy", "no component of the wanted type"},
                      BadCase{"bad_enum", "bad_enum.json", "A", "Probe.kind", "unknown value 'Sideways'"},
                      BadCase{"bad_json", "bad_json.json", "", "", "not valid JSON"},
                      BadCase{"bad_missing_template", "bad_missing_template.json", "A", "template", "no template named 'Ghost'"},
                      BadCase{"bad_circle", "LoopA.json", "", "template", "circle"},
                      BadCase{"bad_layer_range", "bad_layer_range.json", "A", "layer", "expected a layer number 0..31, got 4294967296"},
                      BadCase{"bad_int_range", "bad_int_range.json", "A", "Probe.count", "the integer 4294967296 is out of range"},
                      BadCase{"bad_deep", "bad_deep.json", "", "", "nested more than 100 levels deep"}),
    [](const auto& info) { return std::string(info.param.scene); });

// A chain of templates each building on the next, longer than any real one, is an error and
// not a descent until the stack runs out.
TEST(Loader, ATooLongChainOfTemplatesIsAnError) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's directory.
    fs::path data = fs::temp_directory_path() / ("gemhop-chain-" + std::to_string(::getpid()));
    fs::create_directories(data / "templates");
    fs::create_directories(data / "scenes");
    const int links = 2000;
    for (int i = 0; i < links; ++i) {
        std::ofstream out(data / "templates" / ("Link" + std::to_string(i) + ".json"));
        // Link0 builds on Link1 and so on up to Link1999, which is empty. The chain therefore ends
        // and is no circle, so the error has to come from its length.
        if (i + 1 < links) out << R"({ "template": "Link)" << i + 1 << R"(" })";
        else out << "{}";
    }
    // The unnamed stream is destroyed at the end of this statement, so the file is flushed and
    // closed before the scene is loaded.
    std::ofstream(data / "scenes" / "chain.json") << R"({ "objects": [ { "name": "A", "template": "Link0" } ] })";
    HarnessOptions o;
    o.dataPath = data.string();
    std::string message;
    {
        // The inner scope destroys the harness before its data directory is removed.
        Harness h(o);
        int id = Log::addListener([&](LogType t, std::string_view m) {
            if (t == LogType::Error) message = m;
        });
        EXPECT_FALSE(h.loadScene("chain"));
        Log::removeListener(id);
    }
    EXPECT_NE(message.find("more than 32 templates build on each other"), std::string::npos) << message;
    fs::remove_all(data);
}

TEST(Loader, DumpWritesRegisteredFields) {
    Harness h(fixtureData());
    ASSERT_TRUE(h.loadScene("level"));
    auto snapshot = h.engine().snapshot();
    EXPECT_EQ(snapshot["scene"]["name"], "level");
    // Without this flag the test would pass when "Big" is absent from the snapshot and the loop
    // checks nothing.
    bool found = false;
    for (auto& o : snapshot["objects"]) {
        if (o["path"] != "Big") continue;
        found = true;
        EXPECT_EQ(o["components"][0]["type"], "Probe");
        EXPECT_EQ(o["components"][0]["count"], 5);
        EXPECT_EQ(o["components"][0]["kind"], "Fast");
        // A reference is written as the path of its target, the same form that finds the object in
        // a scene.
        EXPECT_EQ(o["components"][0]["target"], "Camera/Activator");
    }
    EXPECT_TRUE(found);
}

}  // namespace
