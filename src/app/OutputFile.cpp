/*
 * Puts a run's output in place through a partly written file that is renamed at the end. open must
 * succeed before writeOutput, which fills writePath and then calls commit. The temporary_ flag
 * ties the steps together: open sets it, commit clears it, and the destructor deletes the file
 * only while it is still set.
 */
#include "app/OutputFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace gemhop::app {

namespace fs = std::filesystem;

namespace {

// The path with links and dots resolved, as far as it exists.
fs::path realPath(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(fs::absolute(path, ec), ec);
    return ec ? fs::path(path).lexically_normal() : p;
}

}  // namespace

std::string OutputFile::clashWith(const std::string& output, const std::vector<std::string>& protect) {
    fs::path out = realPath(output);
    for (const std::string& other : protect) {
        std::error_code ec;
        // The second test catches names whose resolved paths differ; with ec passed, a missing
        // file gives false instead of throwing.
        if (realPath(other) == out || fs::equivalent(output, other, ec)) return other;
    }
    return {};
}

OutputFile::~OutputFile() {
    if (temporary_ && !writePath_.empty()) ::unlink(writePath_.c_str());
}

bool OutputFile::open(std::string& error) {
    resolved_ = realPath(target_);
    std::error_code ec;
    auto status = fs::status(resolved_, ec);
    if (!ec && fs::exists(status) && !fs::is_regular_file(status)) {
        if (fs::is_directory(status)) {
            error = target_ + " is a folder";
            return false;
        }
        writePath_ = target_;  // a pipe or a device: written as it is
        return true;
    }
    // Kept in the target's own folder, because a rename cannot cross file systems.
    std::string pattern = resolved_.string() + ".partial-XXXXXX";
    // mkstemp fills in the X's in place and creates the file readable by its owner only, hence the
    // wider mode set next.
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        error = target_ + " cannot be written: " + std::strerror(errno);
        return false;
    }
    ::fchmod(fd, 0644);
    ::close(fd);
    writePath_ = pattern;
    temporary_ = true;
    return true;
}

bool OutputFile::commit(std::string& error) {
    if (!temporary_) return true;
    std::error_code ec;
    fs::rename(writePath_, resolved_, ec);
    if (ec) {
        error = target_ + " cannot be written: " + ec.message();
        return false;
    }
    temporary_ = false;
    return true;
}

bool writeOutput(OutputFile& file, const std::string& text, std::string& error) {
    {
        // The inner block closes the stream before commit renames the file.
        std::ofstream out(file.writePath(), std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            error = file.target() + " cannot be written: " + std::strerror(errno);
            return false;
        }
    }
    return file.commit(error);
}

}  // namespace gemhop::app
