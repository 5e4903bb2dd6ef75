#pragma once
// The editor's shared files as the map reader sees them: object templates, tilesets kept in
// their own files and the project, each parsed once for the whole run. A level's map names
// about fifteen templates, every one of them naming the objects tileset, and the same few
// files serve every level, so parsing them again for each map read is wasted work.
//
// Process-wide, safe to use from several threads. Each read still reads the file's bytes
// and compares them with the text it was parsed from (cheap next to parsing), so a file
// saved in the editor between two loads is parsed again: the cache never answers with an
// old version. A file that cannot be read or parsed is not kept and throws DataError naming
// it, as DataLoader::readJsonFile does. The cache holds a bounded number of files; past
// that it starts again empty.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <memory>
#include <string>

namespace gemhop {

class TiledFileCache {
public:
    // Far more than the editor files the data folder has (about sixty).
    static constexpr std::size_t kMaxFiles = 256;

    // The JSON document in the file at `path`, shared and never changed.
    static std::shared_ptr<const nlohmann::json> read(const std::string& path);
};

}  // namespace gemhop
