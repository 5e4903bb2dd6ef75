// Reading the simulated networks' configuration: every fault names its key, nothing is
// guessed, and the values for headless runs replace the others only there.
#include "platform/sdk/AdNetworkConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace gemhop::platform;
using nlohmann::json;

// Each document holds exactly one fault, and parse must return nothing and put the dotted path of
// the faulty key into the error. Only a part of the message is compared, so "expected one of"
// leaves the list of allowed words free to grow.
TEST(AdNetworkConfig, AFaultNamesTheKeyAndNothingIsRead) {
    struct Case {
        const char* document;
        const char* error;
    };
    // The numbers lie just outside their ranges: a fill of 1.5 against 0 to 1, a latency of -1
    // against 0 to 3600. The last two cases fault the top level itself, where there is no longer
    // path to name.
    for (Case c : {
             Case{R"({"admob": {"interstitial": {"fil": 1}}})", "admob.interstitial: unknown key 'fil'"},
             Case{R"({"admob": {"rewarded": {"fill": 1.5}}})", "admob.rewarded.fill: expected a share from 0 to 1"},
             Case{R"({"vanta": {"interstitial": {"latency": -1}}})", "vanta.interstitial.latency: expected 0 to 3600 seconds"},
             Case{R"({"vanta": {"rewarded": {"outcome": "maybe"}}})", "vanta.rewarded.outcome: expected one of"},
             Case{R"({"admob": {"interstitial": {"headless": {"closeAfter": "soon"}}}})",
                  "admob.interstitial.headless.closeAfter: expected a number"},
             Case{R"({"admob": {"banner": {"error": {"code": "x"}}}})", "admob.banner.error.code: expected a whole number"},
             Case{R"({"vanta": {"placements": {"PimoInter": "video"}}})", "vanta.placements.PimoInter: expected"},
             Case{R"({"third": {}})", "unknown key 'third'"},
             Case{R"([1, 2])", "expected an object"},
         }) {
        SCOPED_TRACE(c.document);
        std::string error;
        // Headless is false here, yet the case with closeAfter inside a headless block must still
        // fail: that block is checked even in a run that would not use it.
        EXPECT_FALSE(AdNetworkConfig::parse(json::parse(c.document), false, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(AdNetworkConfig, HeadlessValuesReplaceTheOthersOnlyInHeadlessRuns) {
    auto document = json::parse(R"({"vanta": {"placements": {"PimoReward": "rewarded"},
        "rewarded": {"fill": 0.25, "outcome": "user", "videoLength": 9,
                     "headless": {"outcome": "skip", "videoLength": 0}}}})");
    std::string error;
    // One document is parsed twice with only the flag changed, so any difference between w and h
    // comes from the headless block.
    auto windowed = AdNetworkConfig::parse(document, false, error);
    auto headless = AdNetworkConfig::parse(document, true, error);
    ASSERT_TRUE(windowed && headless) << error;
    const auto& w = windowed->network(AdNetwork::Vanta).kind(AdKind::Rewarded);
    const auto& h = headless->network(AdNetwork::Vanta).kind(AdKind::Rewarded);
    EXPECT_EQ(w.outcome, AdOutcome::User);
    EXPECT_EQ(w.videoLength, 9);
    EXPECT_EQ(h.outcome, AdOutcome::Skip);
    EXPECT_EQ(h.videoLength, 0);
    // The headless block names outcome and videoLength only, so the fill of 0.25 comes through
    // from the enclosing object: the block is merged key by key, not swapped in whole.
    EXPECT_EQ(h.fill, 0.25) << "what headless does not name stays";
    EXPECT_EQ(headless->network(AdNetwork::Vanta).placements.at("PimoReward"), AdKind::Rewarded);
    // The document has no admob entry at all, and the network can still be asked for, with a fill
    // of 1.
    EXPECT_EQ(windowed->network(AdNetwork::AdMob).kind(AdKind::Interstitial).fill, 1) << "defaults";
}

TEST(AdNetworkConfig, FilesThatCannotBeUsedSayWhy) {
    // The process id keeps test processes running at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("gemhop-ads-config-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of its statement, so the text is in the file before
    // the path is returned and loaded.
    auto write = [&](const char* name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    };
    struct Case {
        std::string path;
        const char* error;
    };
    // The 70 KiB of spaces would not parse as JSON either; expecting the size message fixes the
    // order, size check before parsing.
    for (const Case& c : {Case{(dir / "missing.json").string(), "cannot be opened"},
                          Case{dir.string(), "is not a regular file"},
                          Case{write("broken.json", "{\"admob\": "), "not valid JSON"},
                          Case{write("huge.json", std::string(70 * 1024, ' ')), "is larger than"},
                          Case{write("typo.json", R"({"admob": {"initLatancy": 1}})"), "unknown key 'initLatancy'"}}) {
        SCOPED_TRACE(c.path);
        std::string error;
        EXPECT_FALSE(AdNetworkConfig::load(c.path, false, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // This holds for the unknown key too, so load has to add the path to errors that are about
        // the content.
        EXPECT_NE(error.find(c.path), std::string::npos) << "names the file";
    }
    std::string error;
    auto fine = AdNetworkConfig::load(write("fine.json", R"({"admob": {"initFails": true}})"), false, error);
    ASSERT_TRUE(fine) << error;
    EXPECT_TRUE(fine->network(AdNetwork::AdMob).initFails);
    std::filesystem::remove_all(dir);
}

TEST(AdNetworkConfig, TheShippedConfigurationsRead) {
    for (const char* name : {"networks.json", "always-fill.json", "first-never-fills.json"}) {
        SCOPED_TRACE(name);
        std::string error;
        // Both modes are loaded, since a headless block could spoil a file for one of them.
        for (bool headless : {false, true})
            EXPECT_TRUE(AdNetworkConfig::load(std::string(GEMHOP_DATA_DIR) + "/ads/" + name, headless, error)) << error;
    }
}
