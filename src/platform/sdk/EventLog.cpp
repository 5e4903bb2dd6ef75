/*
 * Writes text lines to a rotating file from a background thread. append() queues a line and raises
 * a flag under the mutex; run() wakes, takes the queue and hands each line to writeLine(), which
 * first rotates a file that would pass its limit. flush() takes a numbered ticket and sleeps until
 * the writer has served it. Once the thread runs, the descriptor and the size belong to it until
 * the destructor has joined it.
 */
#include "platform/sdk/EventLog.h"

#include "platform/services/Log.h"

#include <cerrno>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace gemhop::platform {

namespace {

std::string errorText(int error) { return std::strerror(error); }

// Retries only a call that a signal interrupted. A short write is returned as it is, so that a
// line is never continued by a second write().
ssize_t writeAll(int fd, const char* data, size_t size) {
    ssize_t n;
    do {
        n = ::write(fd, data, size);
    } while (n < 0 && errno == EINTR);
    return n;
}

}  // namespace

std::filesystem::path EventLog::rotatedPath(const std::filesystem::path& path, int n) {
    return path.string() + "." + std::to_string(n);
}

// options_ is declared before queue_, so the capacity is already set here. When the file is
// refused no thread starts, and append() and flush() return at once.
EventLog::EventLog(Options options) : options_(std::move(options)), queue_(options_.queueCapacity) {
    if (!openFile()) return;
    writer_ = std::thread([this] { run(); });
}

EventLog::~EventLog() {
    if (writer_.joinable()) {
        {
            // Set under the mutex so that the writer cannot test its condition, miss the notify
            // and sleep on. The join comes before the close because the writer still uses fd_ for
            // the queued lines.
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        writer_.join();
    }
    if (fd_ >= 0) ::close(fd_);
}

bool EventLog::openFile() {
    std::error_code ec;
    std::filesystem::create_directories(options_.path.parent_path(), ec);
    // Non-blocking so that a FIFO under the log's name cannot hang the game; refused below.
    int fd = ::open(options_.path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::error("Event log: cannot open {}: {}; events are not written", options_.path.string(), errorText(errno));
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        Log::error("Event log: {} is not a regular file; events are not written", options_.path.string());
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    fd_ = fd;
    writing_ = true;
    size_ = static_cast<std::uintmax_t>(st.st_size);
    cutHalfWrittenLine();
    return true;
}

// Every line ends with a newline; anything after the last one is a line that was never finished.
void EventLog::cutHalfWrittenLine() {
    if (size_ == 0) return;
    char last = 0;
    if (::pread(fd_, &last, 1, static_cast<off_t>(size_ - 1)) != 1 || last == '\n') return;
    std::vector<char> chunk(4096);
    std::uintmax_t end = size_, keep = 0;
    while (end > 0) {
        // Searches backwards in blocks: a 10000-byte file is read from 5904, then 1808, then 0. A
        // newline at index 100 of the first block gives keep = 5904 + 100 + 1 = 6005; with no
        // newline at all keep stays 0 and the file is emptied.
        std::uintmax_t start = end > chunk.size() ? end - chunk.size() : 0;
        ssize_t n = ::pread(fd_, chunk.data(), static_cast<size_t>(end - start), static_cast<off_t>(start));
        if (n <= 0) return;  // unreadable: leave the file as it is
        bool found = false;
        for (ssize_t i = n - 1; i >= 0; --i) {
            if (chunk[static_cast<size_t>(i)] == '\n') {
                keep = start + static_cast<std::uintmax_t>(i) + 1;
                found = true;
                break;
            }
        }
        if (found) break;
        end = start;
    }
    if (::ftruncate(fd_, static_cast<off_t>(keep)) != 0) return;
    Log::warning("Event log: {} ended in a half-written line of {} bytes; it was cut off", options_.path.string(),
                 size_ - keep);
    size_ = keep;
}

void EventLog::append(std::string line) {
    if (!writing_) return;
    queue_.push(std::move(line));
    {
        std::lock_guard lock(mutex_);
        signalled_ = true;
    }
    wake_.notify_one();
}

void EventLog::flush() {
    if (!writer_.joinable()) return;
    std::unique_lock lock(mutex_);
    std::uint64_t ticket = ++flushRequested_;
    signalled_ = true;
    wake_.notify_one();
    // One round can serve several callers: with tickets 3 and 4 waiting, the writer stores 4 and
    // both go on.
    flushed_.wait(lock, [&] { return flushServed_ >= ticket || stop_; });
}

void EventLog::run() {
    std::deque<std::string> batch;
    for (;;) {
        std::uint64_t ticket;
        bool stopping;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stop_ || signalled_; });
            // Cleared before the queue is taken, so a line pushed later raises it again and gets
            // another round. The ticket is read first too: lines appended before that flush() are
            // already queued.
            signalled_ = false;
            ticket = flushRequested_;
            stopping = stop_;
        }
        queue_.takeAll(batch);
        for (auto& line : batch) writeLine(line);
        batch.clear();
        {
            std::lock_guard lock(mutex_);
            flushServed_ = ticket;
        }
        flushed_.notify_all();
        if (stopping && queue_.size() == 0) return;
    }
}

void EventLog::writeLine(std::string& line) {
    if (fd_ < 0) return;
    line.push_back('\n');
    // The newline counts: at a limit of 100 with 90 bytes written, 10 more bytes fit and 11
    // rotate. An empty file takes a line of whatever length, since rotating would gain nothing.
    if (size_ > 0 && size_ + line.size() > options_.maxBytes) rotate();
    if (fd_ < 0) return;
    ssize_t n = writeAll(fd_, line.data(), line.size());
    if (n == static_cast<ssize_t>(line.size())) {
        size_ += line.size();
        ++written_;
        return;
    }
    int error = n < 0 ? errno : ENOSPC;
    if (n > 0 && ::ftruncate(fd_, static_cast<off_t>(size_)) != 0) {
        // The half line stays until the next open cuts it off.
    }
    reportOnce(writeErrorReported_, "Event log: cannot write " + options_.path.string() + ": " + errorText(error));
}

void EventLog::rotate() {
    // Another copy of the game may append to the same file: rotate by its real size.
    struct stat st {};
    if (::fstat(fd_, &st) == 0) size_ = static_cast<std::uintmax_t>(st.st_size);
    if (size_ == 0) return;
    std::error_code ec;
    // Starts at the oldest so that no rename replaces a file still to be moved: with two kept
    // files NAME.1 becomes NAME.2, then NAME becomes NAME.1. An error ends the loop for the same
    // reason.
    for (int n = options_.keptFiles; n >= 1 && !ec; --n) {
        auto from = n == 1 ? options_.path : rotatedPath(options_.path, n - 1);
        if (n == 1 || std::filesystem::exists(from, ec))
            std::filesystem::rename(from, rotatedPath(options_.path, n), ec);
    }
    if (options_.keptFiles < 1) std::filesystem::remove(options_.path, ec);
    if (ec) {
        reportOnce(rotateErrorReported_, "Event log: cannot rotate " + options_.path.string() + ": " + ec.message() +
                                             "; it grows past its limit");
        return;
    }
    // Lines appended meanwhile wait in the queue: the log stays open for them unless the new
    // file cannot be made.
    ::close(fd_);
    fd_ = -1;
    size_ = 0;
    if (!openFile()) writing_ = false;
}

void EventLog::reportOnce(bool& reported, const std::string& message) {
    if (reported) return;
    reported = true;
    Log::error(message);
}

}  // namespace gemhop::platform
