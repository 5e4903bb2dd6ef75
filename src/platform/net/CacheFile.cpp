/*
 * Turns arbitrary text into a single file name and replaces files by writing a temporary neighbour
 * and renaming it. write goes through create, write, flush, close and rename in that order, and a
 * failure after the temporary file exists deletes it. A process that dies midway leaves its
 * temporary file behind, which removeStaleParts later finds by the marker in its name and by its
 * age.
 */
#include "platform/net/CacheFile.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace gemhop::platform {

namespace fs = std::filesystem;

std::string CacheFile::safeName(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // '%' is not plain, so it becomes "%25" and cannot be confused with an escape made here.
        bool plain = std::isalnum(c) || c == '-' || c == '_' || (c == '.' && i > 0);
        // isalnum depends on the locale and may accept bytes above 127; this test escapes them
        // regardless.
        if (plain && c < 128) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
        if (out.size() > kMaxName) return {};
    }
    return out;
}

bool CacheFile::exists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool CacheFile::write(const fs::path& path, std::string_view bytes, std::string& error) {
    static std::atomic<unsigned> counter{0};
    std::error_code ec;
    fs::path folder = path.parent_path();
    if (!folder.empty()) {
        fs::create_directories(folder, ec);
        if (ec) {
            error = fmt::format("the folder {} cannot be made: {}", folder.string(), ec.message());
            return false;
        }
    }
    fs::path part = path;
    // The process id separates running games and the atomic counter separates threads and repeated
    // writes, so two writers of one path never share a temporary file.
    part += fmt::format("{}{}-{}", kPartMarker, ::getpid(), counter++);
    int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        error = fmt::format("{} cannot be made: {}", part.string(), std::strerror(errno));
        return false;
    }
    // The message is built first because close and unlink can change errno.
    auto fail = [&](const char* what) {
        error = fmt::format("{} {}: {}", part.string(), what, std::strerror(errno));
        ::close(fd);
        ::unlink(part.c_str());
        return false;
    };
    // A single call may take fewer bytes than asked, so the loop goes on from where it stopped.
    // Empty input skips it and yields an empty file.
    for (size_t done = 0; done < bytes.size();) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("cannot be written");
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) return fail("cannot be flushed");
    // Does not go through fail, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        error = fmt::format("{} cannot be closed: {}", part.string(), std::strerror(errno));
        ::unlink(part.c_str());
        return false;
    }
    if (::rename(part.c_str(), path.c_str()) != 0) {
        error = fmt::format("{} cannot replace {}: {}", part.string(), path.string(), std::strerror(errno));
        ::unlink(part.c_str());
        return false;
    }
    return true;
}

int CacheFile::removeStaleParts(const fs::path& folder, double olderThanSeconds) {
    std::error_code ec;
    int removed = 0;
    auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (p.filename().string().find(kPartMarker) == std::string::npos) continue;
        // Separate from ec, so trouble with one entry skips that entry instead of ending the loop.
        std::error_code e;
        if (!it->is_regular_file(e)) continue;
        auto age = std::chrono::duration<double>(now - it->last_write_time(e)).count();
        if (!e && age >= olderThanSeconds && fs::remove(p, e)) ++removed;
    }
    return removed;
}

}  // namespace gemhop::platform
