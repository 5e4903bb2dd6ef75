/*
 * Keeps a second game off a data folder with a non-blocking flock. acquire() opens the file, tries
 * the lock and, on success, writes its process id there and stores the descriptor in fd_. The lock
 * hangs on that open descriptor, not on the file's existence or content.
 */
#include "platform/services/InstanceLock.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace gemhop::platform {

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);  // closing drops the lock
}

InstanceLock::Result InstanceLock::acquire(const std::filesystem::path& file, std::string& detail) {
    detail.clear();
    if (fd_ >= 0) return Result::Acquired;
    // O_CLOEXEC keeps programs started by the game from inheriting the descriptor, and the lock
    // with it. O_NOFOLLOW refuses a symbolic link as the last part of the path.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd < 0) {
        detail = fmt::format("{} cannot be opened: {}", file.string(), std::strerror(errno));
        return Result::Unknown;
    }
    int rc;
    do rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // Saved at once, because later calls such as close may change errno.
        int error = errno;
        if (error == EWOULDBLOCK) {
            char text[32] = {};
            // One byte stays unread so that the text ends in a zero for strtol.
            ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
            long pid = n > 0 ? std::strtol(text, nullptr, 10) : 0;
            detail = pid > 0 ? fmt::format("process {}", pid) : std::string("another process");
            ::close(fd);
            return Result::Held;
        }
        detail = fmt::format("{} cannot be locked: {}", file.string(), std::strerror(error));
        ::close(fd);
        return Result::Unknown;
    }
    // Who holds it, for the message the next one gets. A full disk may refuse this; the lock
    // holds all the same.
    std::string pid = fmt::format("{}\n", ::getpid());
    if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, pid.data(), pid.size(), 0);
    fd_ = fd;
    return Result::Acquired;
}

}  // namespace gemhop::platform
