/*
 * Parses the art file, picks the icon's frame and turns exceptions into an error string with an
 * empty result.
 */
#include "platform/render/AppIcon.h"

#include "platform/render/ArtParser.h"
#include "platform/render/ImageFile.h"

#include <algorithm>
#include <exception>

namespace gemhop::platform {

std::optional<AppIcon> AppIcon::load(const std::filesystem::path& art, int scale, std::string& error) {
    // Zero and negative scales count as 1; a 16 pixel frame at scale 3 becomes 48.
    scale = std::max(scale, 1);
    try {
        ArtSheet sheet = ArtParser::parseFile(art.string());
        for (const auto& sprite : sheet.sprites) {
            // A sprite without frames is passed over like a wrong name, which keeps front() valid.
            if (sprite.name != "app_icon" || sprite.frames.empty()) continue;
            const auto& frame = sprite.frames.front();
            AppIcon icon;
            icon.width = frame.width * scale;
            icon.height = frame.height * scale;
            icon.rgba = ImageFile::scaledUp(frame.rgba, frame.width, frame.height, scale);
            return icon;
        }
        error = art.string() + " has no sprite app_icon";
    } catch (const std::exception& e) {
        error = e.what();
    }
    return std::nullopt;
}

}  // namespace gemhop::platform
