#pragma once
// Where the promotion's downloaded pictures and videos are kept, under the persistent data
// directory:
//
//   Apps/<id>.png            an app's icon
//   Apps/video<id>.mp4       an app's video
//   AppsPromotion/<id>.png   the start popup's large picture
//
// The id comes from the downloaded list, so it is turned into a file name that cannot leave
// its folder first (CacheFile::safeName: "a/b" becomes "a%2Fb", "../x" becomes "%2E.%2Fx"); an
// id with no such name (empty or far too long) has no cache file, and its pictures are then
// always fetched from their URLs. A cached file is read back through the same web requests as
// a download, by its file URL. Files are written whole or not at all (a temporary name, then a
// rename), so a game killed during a write never leaves a half file that counts as cached.
#include <filesystem>
#include <string>
#include <string_view>

namespace gemhop {

class PromotionCache {
public:
    enum class Kind { Icon, Video, FullImage };

    // The cache file's path; empty when the id has no file name.
    static std::filesystem::path PathOf(Kind kind, std::string_view id);
    // "file://" + the path, escaped; empty when the id has no file name.
    static std::string UrlOf(Kind kind, std::string_view id);
    static bool IsCached(Kind kind, std::string_view id);
    // Writes the bytes in place of any older file; false, with the reason, when it could not.
    static bool Store(Kind kind, std::string_view id, std::string_view bytes, std::string& error);
    // Removes temporary files of writes that never finished (older than a minute).
    static void RemoveUnfinished();
};

}  // namespace gemhop
