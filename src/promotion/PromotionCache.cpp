/*
 * Maps a kind and an id to one file under the data directory and leaves the disk work to
 * CacheFile. PathOf is the single place where names are made; UrlOf, IsCached and Store build on
 * it and treat its empty path as an id that cannot be cached. The class holds no state of its own.
 */
#include "promotion/PromotionCache.h"

#include "platform/net/CacheFile.h"
#include "platform/net/Url.h"
#include "platform/services/DataDirectory.h"

namespace gemhop {

using platform::CacheFile;

namespace {

constexpr const char* kIcons = "Apps";
constexpr const char* kPictures = "AppsPromotion";
constexpr double kUnfinishedAge = 60;

}  // namespace

std::filesystem::path PromotionCache::PathOf(Kind kind, std::string_view id) {
    std::string name = CacheFile::safeName(id);
    // Without this return, ids that have no name would all share the file ".png".
    if (name.empty()) return {};
    std::filesystem::path dir = platform::DataDirectory::path();
    switch (kind) {
        case Kind::Icon: return dir / kIcons / (name + ".png");
        case Kind::Video: return dir / kIcons / ("video" + name + ".mp4");
        case Kind::FullImage: return dir / kPictures / (name + ".png");
    }
    return {};
}

std::string PromotionCache::UrlOf(Kind kind, std::string_view id) {
    std::filesystem::path path = PathOf(kind, id);
    return path.empty() ? std::string() : platform::Url::fromPath(path);
}

bool PromotionCache::IsCached(Kind kind, std::string_view id) {
    std::filesystem::path path = PathOf(kind, id);
    return !path.empty() && CacheFile::exists(path);
}

bool PromotionCache::Store(Kind kind, std::string_view id, std::string_view bytes, std::string& error) {
    std::filesystem::path path = PathOf(kind, id);
    if (path.empty()) {
        error = "the id \"" + std::string(id) + "\" cannot name a cache file";
        return false;
    }
    return CacheFile::write(path, bytes, error);
}

void PromotionCache::RemoveUnfinished() {
    std::filesystem::path dir = platform::DataDirectory::path();
    // The age limit, in seconds, spares the temporary file of a write still under way.
    CacheFile::removeStaleParts(dir / kIcons, kUnfinishedAge);
    CacheFile::removeStaleParts(dir / kPictures, kUnfinishedAge);
}

}  // namespace gemhop
