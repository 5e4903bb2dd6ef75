#pragma once
// Files of the download cache: names made from outside text, and writes that a killed or
// crashed game can never leave half done.
//
// A name is built only from characters that cannot leave the cache folder: letters, digits,
// '-', '_' and '.' stay as they are; every other byte (a '/', a '\', a NUL, a space, '%',
// anything beyond ASCII) and a leading '.' become "%XX". "a/b" is "a%2Fb" and "../../x" is
// "%2E.%2F..%2Fx", names without a '/' that stay inside the folder; different texts give different names.
//
// A file is written under a temporary name beside its final one ("<name>.part-<pid>-<n>"),
// flushed to disk, then renamed over the final name in one step: the final name holds either
// the old file or the whole new one, never a part.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace gemhop::platform {

class CacheFile {
public:
    // Longer names are refused: with their ending they must fit a file name (255 bytes).
    static constexpr std::size_t kMaxName = 200;
    static constexpr const char* kPartMarker = ".part-";

    // The file-name form of `text`; empty when `text` is empty or its name would be too long.
    static std::string safeName(std::string_view text);

    // Writes `bytes` to `path` as described above, making its folder (and parents) first.
    // False, with `error`, when anything fails; then the final name is as it was.
    static bool write(const std::filesystem::path& path, std::string_view bytes, std::string& error);

    // Whether `path` is an ordinary file (a folder or a device of that name is not a cached file).
    static bool exists(const std::filesystem::path& path);

    // Removes temporary files in `folder` left by writes that never finished and are older than
    // `olderThanSeconds`; returns how many went.
    static int removeStaleParts(const std::filesystem::path& folder, double olderThanSeconds);
};

}  // namespace gemhop::platform
