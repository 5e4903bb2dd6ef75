/*
 * Draws a known picture on a small headless canvas, has the screenshot code write it to a
 * temporary folder and reads the file back with stb_image, so scale, name and notice are checked
 * on real output. A second test forces the failure path. Both use the process-wide "screenshot"
 * notice, so each ends with it empty: one ticks it out, the other clears it.
 */
#include "platform/render/PlayerScreenshot.h"

#include "platform/render/GraphicsDevice.h"
#include "platform/services/SystemNotice.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <fstream>

namespace gemhop::platform {
namespace {

namespace fs = std::filesystem;

struct TempFolder {
    fs::path path;
    TempFolder() {
        // mkdtemp writes the final name over the X's, so it needs this writable string and not a
        // literal.
        std::string pattern = (fs::temp_directory_path() / "gemhop-shot-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // With an error code a failed removal is dropped; a throw out of a destructor would end
        // the whole test program.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

TEST(PlayerScreenshot, SavesTheCanvasInWholePixelsUnderAFreeNameAndSaysWhere) {
    std::string error;
    auto device = GraphicsDevice::openHeadless(24, 12, error);
    ASSERT_TRUE(device) << error;
    device->fillRect({0, 0, 24, 12}, Color{0, 0, 255, 255});
    device->fillRect({3, 2, 1, 1}, Color{255, 0, 0, 255});
    TempFolder dir;
    fs::path pictures = dir.path / "Pictures";  // made when missing

    PlayerScreenshot shot;
    fs::path first = shot.take(*device, pictures);
    fs::path second = shot.take(*device, pictures);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second) << "a second shot in the same second gets a name of its own";
    EXPECT_EQ(first.parent_path(), pictures);

    int w = 0, h = 0, n = 0;
    stbi_uc* pixels = stbi_load(first.c_str(), &w, &h, &n, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, 24 * PlayerScreenshot::kScale);
    EXPECT_EQ(h, 12 * PlayerScreenshot::kScale);
    auto at = [&](int x, int y) { return pixels + (static_cast<size_t>(y) * w + x) * 4; };
    const int k = PlayerScreenshot::kScale;
    // Canvas pixel (3, 2) becomes columns 3k to 4k - 1 and rows 2k to 3k - 1, so two opposite
    // corners are probed.
    for (auto [x, y] : {std::pair{3 * k, 2 * k}, std::pair{4 * k - 1, 3 * k - 1}}) EXPECT_EQ(at(x, y)[0], 255) << x << "," << y;
    EXPECT_EQ(at(4 * k, 2 * k)[0], 0) << "the red pixel ends where its square does";
    stbi_image_free(pixels);

    EXPECT_NE(SystemNotice::line("screenshot").find(second.filename().string()), std::string::npos);
    for (int i = 0; i < PlayerScreenshot::kNoticeFrames; ++i) shot.tick();
    EXPECT_EQ(SystemNotice::line("screenshot"), "");
}

TEST(PlayerScreenshot, AFolderThatCannotBeMadeIsSaidAndNothingIsSaved) {
    std::string error;
    auto device = GraphicsDevice::openHeadless(8, 8, error);
    ASSERT_TRUE(device) << error;
    TempFolder dir;
    // A plain file as parent makes creating the folder fail whatever the user's permissions.
    std::ofstream(dir.path / "file") << "x";
    PlayerScreenshot shot;
    EXPECT_TRUE(shot.take(*device, dir.path / "file" / "Pictures").empty());
    EXPECT_NE(SystemNotice::line("screenshot").find("could not be saved"), std::string::npos);
    SystemNotice::clearAll();
}

}  // namespace
}  // namespace gemhop::platform
