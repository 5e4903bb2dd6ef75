#pragma once
// The screenshot a player takes with F12 in a window: the canvas at four times its size (whole
// pixels, so the art stays sharp) saved as gemhop-DATE-TIME.png in the user's pictures folder.
// A system notice says where it went, or why it could not be saved, for three seconds.
#include <filesystem>
#include <string>

namespace gemhop::platform {

class GraphicsDevice;

class PlayerScreenshot {
public:
    static constexpr int kScale = 4;
    static constexpr int kNoticeFrames = 180;

    // Saves the device's canvas into `folder` (the pictures folder when empty) and shows the
    // notice; the saved file, or empty when nothing was saved.
    std::filesystem::path take(GraphicsDevice& device, std::filesystem::path folder = {});

    // Called once a frame: takes the notice down when its time is up.
    void tick();

    // A name in `folder` not taken yet: gemhop-YYYYMMDD-HHMMSS.png, then -2, -3…
    static std::filesystem::path freeName(const std::filesystem::path& folder, const std::string& stamp);

private:
    int noticeFramesLeft_ = 0;
};

}  // namespace gemhop::platform
