/*
 * Turns one request into a PNG on disk and a timed on-screen notice. take() settles the folder,
 * picks a free name, has the device write its canvas, and reports success or failure through
 * SystemNotice under one source key. Its countdown is shared with tick(), which clears that notice
 * later, so the notice stays up unless tick() keeps being called.
 */
#include "platform/render/PlayerScreenshot.h"

#include "platform/render/GraphicsDevice.h"
#include "platform/services/Log.h"
#include "platform/services/SystemNotice.h"
#include "platform/services/UserFolders.h"

#include <fmt/format.h>

#include <ctime>
#include <system_error>

namespace gemhop::platform {

namespace fs = std::filesystem;

namespace {
constexpr const char* kSource = "screenshot";

std::string timeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}
}  // namespace

fs::path PlayerScreenshot::freeName(const fs::path& folder, const std::string& stamp) {
    std::error_code ec;
    fs::path name = folder / ("gemhop-" + stamp + ".png");
    // A second shot within the same second finds the plain name taken and gets "-2". If exists()
    // fails it returns false, which ends the search with the current name.
    for (int n = 2; fs::exists(name, ec) && n < 1000; ++n) name = folder / fmt::format("gemhop-{}-{}.png", stamp, n);
    return name;
}

fs::path PlayerScreenshot::take(GraphicsDevice& device, fs::path folder) {
    if (folder.empty()) folder = UserFolders::pictures();
    // Set before any outcome is known, so failure notices expire as well.
    noticeFramesLeft_ = kNoticeFrames;
    if (folder.empty()) {
        SystemNotice::set(kSource, "No pictures folder is known: the screenshot was not saved");
        return {};
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    fs::path file = freeName(folder, timeStamp());
    if (ec || !device.saveCanvasPng(file.string(), kScale)) {
        Log::warning("The screenshot could not be saved in {}{}", folder.string(), ec ? ": " + ec.message() : "");
        SystemNotice::set(kSource, "The screenshot could not be saved in " + folder.filename().string());
        return {};
    }
    Log::info("Screenshot saved as {}", file.string());
    SystemNotice::set(kSource, "Screenshot saved: " + (folder.filename() / file.filename()).string());
    return file;
}

void PlayerScreenshot::tick() {
    // The first test stops the count at zero, so clear() runs once per countdown.
    if (noticeFramesLeft_ > 0 && --noticeFramesLeft_ == 0) SystemNotice::clear(kSource);
}

}  // namespace gemhop::platform
