#pragma once
// A file of text lines, one record a line, written by its own thread so that the game never
// waits for the disk.
//
// Made of: the open file, a bounded queue of lines (BoundedQueue: a full queue drops its oldest
// line and counts it) and the writer thread. Life: the constructor opens the file and starts the
// writer; append() hands a line over from any thread; flush() waits until every line appended
// before it is on disk; the destructor writes what is queued and stops.
//
// Why it looks like this:
// - Each line goes to the file in one write() on a file opened for appending, newline last, so
//   every newline-ended line in the file is a whole record, even if the game is killed mid-run.
//   At worst a kill or a power loss leaves the last record unfinished, without its newline:
//   that is not a line (readers skip it), and it is cut off when the file is next opened.
// - Only a regular file is written: a FIFO, a device or a folder under the log's name is
//   refused with an error (opening never blocks), and nothing is written.
// - Past `maxBytes` the file is rotated: NAME becomes NAME.1, NAME.1 becomes NAME.2 … up to
//   `keptFiles` old files; the oldest is replaced.
#include "platform/sdk/BoundedQueue.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace gemhop::platform {

class EventLog {
public:
    struct Options {
        std::filesystem::path path;
        std::uintmax_t maxBytes = 4u * 1024 * 1024;
        int keptFiles = 2;
        std::size_t queueCapacity = 4096;
    };

    explicit EventLog(Options options);
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // A line without its newline. Never waits for the disk; ignored when the file was refused.
    void append(std::string line);
    // Returns once every line appended before the call is written (or has failed to be).
    void flush();

    // The file is open and being written.
    bool writing() const { return writing_.load(); }
    const std::filesystem::path& path() const { return options_.path; }
    std::uint64_t dropped() const { return queue_.dropped(); }
    std::uint64_t written() const { return written_.load(); }

    // The path of the n-th old file (1 = the most recent).
    static std::filesystem::path rotatedPath(const std::filesystem::path& path, int n);

private:
    bool openFile();
    void cutHalfWrittenLine();
    void run();
    void writeLine(std::string& line);
    void rotate();
    void reportOnce(bool& reported, const std::string& message);

    Options options_;
    int fd_ = -1;  // the writer thread's, once it runs
    std::atomic<bool> writing_ = false;
    std::uintmax_t size_ = 0;
    BoundedQueue<std::string> queue_;
    std::atomic<std::uint64_t> written_ = 0;

    std::mutex mutex_;
    std::condition_variable wake_, flushed_;
    bool stop_ = false;
    bool signalled_ = false;
    std::uint64_t flushRequested_ = 0, flushServed_ = 0;
    bool writeErrorReported_ = false, rotateErrorReported_ = false;
    std::thread writer_;
};

}  // namespace gemhop::platform
