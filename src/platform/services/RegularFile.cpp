/*
 * Reads and appends through raw descriptors, once the path has proved to be an ordinary file. Both
 * operations start with openRegular(), which opens first and then examines the open descriptor, so
 * the check and the transfer concern the same file even if the path is replaced in between. A
 * Descriptor on the stack closes it on every return. Errors leave out the path, so the caller has
 * to name the file.
 */
#include "platform/services/RegularFile.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace gemhop::platform {
namespace {

// Closes the descriptor when it goes.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

std::string sizeText(std::size_t bytes) {
    // Only whole mebibytes are shortened: 16777216 gives "16 MiB", 1500000 gives "1500000 bytes".
    if (bytes >= (std::size_t{1} << 20) && bytes % (std::size_t{1} << 20) == 0) return fmt::format("{} MiB", bytes >> 20);
    return fmt::format("{} bytes", bytes);
}

// Opens without waiting (a pipe with no writer would block an ordinary open) and checks that
// the path is an ordinary file.
bool openRegular(const std::filesystem::path& path, int flags, Descriptor& out, std::string& error) {
    // The mode 0644 matters only when `flags` holds O_CREAT. O_NOCTTY keeps a terminal at this
    // path from becoming the controlling one before the type check refuses it.
    out.fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
    if (out.fd < 0) {
        error = fmt::format("cannot be opened: {}", std::strerror(errno));
        return false;
    }
    struct stat st {};
    if (::fstat(out.fd, &st) != 0) {
        error = fmt::format("cannot be read: {}", std::strerror(errno));
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = "is not a regular file";
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> RegularFile::read(const std::filesystem::path& path, std::string& error, std::size_t limit) {
    error.clear();
    Descriptor file;
    if (!openRegular(path, O_RDONLY, file, error)) return std::nullopt;
    struct stat st {};
    ::fstat(file.fd, &st);
    // Refuses an oversized file before memory is reserved for it. A file of exactly `limit` bytes
    // passes.
    if (st.st_size > 0 && static_cast<std::uintmax_t>(st.st_size) > limit) {
        error = fmt::format("is larger than {}", sizeText(limit));
        return std::nullopt;
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        // A signal interrupted the call before any data came; the read is simply tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = fmt::format("cannot be read: {}", std::strerror(errno));
            return std::nullopt;
        }
        if (n == 0) break;
        // The size said at open is not trusted: the file may grow while it is read.
        if (text.size() + static_cast<std::size_t>(n) > limit) {
            error = fmt::format("is larger than {}", sizeText(limit));
            return std::nullopt;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

bool RegularFile::append(const std::filesystem::path& path, std::string_view text, std::string& error) {
    error.clear();
    Descriptor file;
    // O_APPEND puts each write at the file's current end, even if another process has added to it
    // meanwhile.
    if (!openRegular(path, O_WRONLY | O_APPEND | O_CREAT, file, error)) return false;
    while (!text.empty()) {
        ssize_t n = ::write(file.fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = fmt::format("cannot be written: {}", std::strerror(errno));
            return false;
        }
        // write may take fewer bytes than offered, so the loop goes on with the rest.
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace gemhop::platform
