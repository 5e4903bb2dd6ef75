// How the window chooses between drawing in software and on the GPU: the player's choice,
// what an earlier start found, the machine's devices; and a windowed engine that keeps and
// corrects those findings in the store. SDL's dummy video driver has no accelerated
// renderer, so every accelerated try there ends in software.
#include "platform/core/Engine.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RendererChoice.h"
#include "platform/store/KeyValueStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <tuple>

using namespace gemhop::platform;
namespace fs = std::filesystem;

namespace {

using Kind = RendererChoice::Kind;

using TempDir = gemhop::testing::TempFolder;

// A device folder with the given files (e.g. "dri/renderD128").
void touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file).put('\n');
}

}  // namespace

TEST(RendererChoice, ThePlayerThenWhatWasFoundThenTheMachineDecide) {
    TempDir noGpu("gemhop-devices-none"), dri("gemhop-devices-dri"), nvidia("gemhop-devices-nvidia");
    touch(noGpu.path() / "null");
    touch(noGpu.path() / "dri" / "by-path");  // a DRM folder without a card is no GPU
    touch(dri.path() / "dri" / "renderD128");
    touch(nvidia.path() / "nvidiactl");
    struct Case {
        const char* what;
        const char* player;
        const char* found;
        const fs::path* devices;
        Kind kind;
        bool trial;
    };
    const Case cases[] = {
        {"no GPU device: software without a try", nullptr, nullptr, &noGpu.path(), Kind::Software, false},
        {"a DRM render node: a try", nullptr, nullptr, &dri.path(), Kind::Accelerated, true},
        {"the NVIDIA device: a try", nullptr, nullptr, &nvidia.path(), Kind::Accelerated, true},
        {"software was found: no try again", nullptr, "software", &dri.path(), Kind::Software, false},
        {"a GPU was found: checked again", nullptr, "accelerated", &noGpu.path(), Kind::Accelerated, true},
        {"the player's software", "software", "accelerated", &dri.path(), Kind::Software, false},
        {"the player's accelerated is kept whatever draws", "accelerated", "software", &noGpu.path(),
         Kind::Accelerated, false},
        {"words that are not a choice count as none", "fast", "gpu", &noGpu.path(), Kind::Software, false},
    };
    for (const Case& c : cases) {
        KeyValueStore store;
        if (c.player) store.setString(RendererChoice::kPlayerKey, c.player);
        if (c.found) store.setString(RendererChoice::kFoundKey, c.found);
        RendererChoice choice = RendererChoice::decide(store, *c.devices);
        EXPECT_EQ(choice.kind, c.kind) << c.what;
        EXPECT_EQ(choice.trial, c.trial) << c.what;
    }
}

TEST(RendererChoice, ChoicesAndFindingsAreKeptInTheStoreFile) {
    TempDir dir("gemhop-renderer-store");
    fs::path file = dir.path() / "store.db";
    {
        KeyValueStore store(file);
        RendererChoice::rememberFound(store, Kind::Accelerated);
        EXPECT_TRUE(RendererChoice::setPlayerChoice(store, "software"));
        EXPECT_FALSE(RendererChoice::setPlayerChoice(store, "vulkan")) << "not a choice";
    }
    {
        KeyValueStore store(file);  // as the next start reads it
        EXPECT_EQ(store.getString(RendererChoice::kPlayerKey), "software");
        EXPECT_EQ(store.getString(RendererChoice::kFoundKey), "accelerated");
        EXPECT_TRUE(RendererChoice::setPlayerChoice(store, "auto"));
    }
    KeyValueStore store(file);
    EXPECT_FALSE(store.hasKey(RendererChoice::kPlayerKey)) << "auto lets the machine decide again";
    EXPECT_FALSE(store.hasKey(RendererChoice::kFoundKey));
}

TEST(RendererChoice, AWindowCorrectsAGpuFoundEarlierAndKeepsThePlayersChoice) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);  // no display needed
    TempDir dir("gemhop-renderer-window");
    auto open = [&](const std::string& option, const char* found) {
        if (found) {
            KeyValueStore store(KeyValueStore::fileIn(dir.path()));
            store.setString(RendererChoice::kFoundKey, found);
        }
        EngineConfig config;
        config.headless = false;
        config.userDataDir = dir.path().string();
        config.renderer = option;
        Engine engine(config);
        auto* render = engine.system<RenderSystem>();
        EXPECT_TRUE(render && render->device() && render->device()->mode() == GraphicsDevice::Mode::Window);
        bool accelerated = render && render->device() && render->device()->accelerated();
        const KeyValueStore& store = KeyValueStore::instance();
        return std::tuple{accelerated, store.getString(RendererChoice::kPlayerKey),
                          store.getString(RendererChoice::kFoundKey)};
    };
    // A GPU found by an earlier start is gone: the try ends in software, and that is kept.
    EXPECT_EQ(open("", "accelerated"), std::tuple(false, std::string(), std::string("software")));
    // The player's choice is kept even where it cannot be had; it is no finding of the machine.
    EXPECT_EQ(open("accelerated", nullptr), std::tuple(false, std::string("accelerated"), std::string("software")));
    EXPECT_EQ(open("", nullptr), std::tuple(false, std::string("accelerated"), std::string("software")))
        << "kept for the next start";
    auto [accelerated, player, found] = open("auto", nullptr);
    EXPECT_FALSE(accelerated);
    EXPECT_EQ(player, "") << "auto forgets the player's choice";
    EXPECT_NE(found, "accelerated") << "and the machine decides again (no GPU here, or a try in software)";
}
