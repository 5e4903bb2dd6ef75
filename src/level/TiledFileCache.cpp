/*
 * Reads the file on each call and returns the stored document when the text is unchanged;
 * otherwise it parses and replaces the entry. The mutex guards only the map: documents are const
 * and shared, so a pointer already handed out survives its entry being replaced or cleared.
 */
#include "level/TiledFileCache.h"

#include "platform/core/DataError.h"
#include "platform/core/DataLoader.h"
#include "platform/services/RegularFile.h"

#include <filesystem>
#include <mutex>
#include <unordered_map>

namespace gemhop {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

struct Entry {
    std::string text;
    std::shared_ptr<const json> document;
};

std::mutex gMutex;
std::unordered_map<std::string, Entry> gFiles;  // by the file's normal absolute path

}  // namespace

std::shared_ptr<const json> TiledFileCache::read(const std::string& path) {
    std::string error;
    std::optional<std::string> text = platform::RegularFile::read(path, error);
    if (!text) throw platform::DataError(path, "", "", error);
    std::error_code ec;
    fs::path absolute = fs::absolute(fs::path(path), ec);
    std::string key = (ec ? fs::path(path) : absolute).lexically_normal().string();
    {
        std::lock_guard lock(gMutex);
        auto it = gFiles.find(key);
        if (it != gFiles.end() && it->second.text == *text) return it->second.document;
    }
    // Parsed outside the lock: another thread's reads need not wait for this one.
    auto document = std::make_shared<const json>(platform::DataLoader::parseJson(*text, path));
    std::lock_guard lock(gMutex);
    // Only a new path arriving when 256 are stored empties the map; a changed file already in it
    // just replaces its own entry.
    if (gFiles.size() >= kMaxFiles && !gFiles.count(key)) gFiles.clear();
    gFiles[key] = Entry{std::move(*text), document};
    return document;
}

}  // namespace gemhop
