#pragma once
// Reading and appending to files that must be ordinary files: data files, replays, logs.
// A pipe, a device or a folder where such a file should be is refused with a message
// instead of hanging the game on open or reading without end; a file larger than the
// reader's limit is refused as well. Errors are plain text ("is not a regular file").
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace gemhop::platform {

class RegularFile {
public:
    // Far above any data file we ship (the largest is a few hundred KB).
    static constexpr std::size_t kDataLimit = std::size_t{16} << 20;

    // The whole file; nothing, with `error` saying why, when it cannot be opened, is not a
    // regular file, is larger than `limit` bytes or a read fails.
    static std::optional<std::string> read(const std::filesystem::path& path, std::string& error,
                                           std::size_t limit = kDataLimit);

    // Appends `text` to the file, creating it if absent; false, with `error`, when the path is
    // not a regular file or the write fails (a partly written line is possible then).
    static bool append(const std::filesystem::path& path, std::string_view text, std::string& error);
};

}  // namespace gemhop::platform
