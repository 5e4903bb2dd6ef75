#pragma once
// Decodes one video file on a thread of its own (FFmpeg) into RGBA frames of a fixed size,
// each handed over when its time has come on a clock that the main loop moves on.
//
// Made of: the worker thread and three frame buffers of the output size, made when the file is
// opened: the worker decodes into its own, swaps it with the "ready" one when the frame is due,
// and the main loop swaps "ready" with the picture it shows (takeFrame). Frames change hands
// by swapping buffers, so once playing nothing is allocated per frame on either side.
//
// What is opened: ordinary files only, in the MP4 family of containers (no other demuxer or
// protocol is reachable, so a crafted file cannot make FFmpeg read other files or the network),
// at most kMaxSide pixels a side; pictures larger than kMaxOutput are scaled down for showing.
//
// Life: start() opens and decodes until stop() or the object's end; a fault ends it with an
// error text (failed()); with looping the file starts again at its end, otherwise it ends.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace gemhop::platform {

class VideoDecoder {
public:
    static constexpr int kMaxSide = 1920;
    static constexpr int kMaxOutput = 320;

    VideoDecoder() = default;
    ~VideoDecoder() { stop(); }
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    void start(std::filesystem::path path, bool looping);
    void stop();

    // The playback position in seconds; frames are handed over once it reaches their time.
    void setClock(double seconds);

    // Main loop. Opened: the size of the frames (0 until the file is open).
    bool opened() const { return opened_.load(); }
    int width() const { return width_; }
    int height() const { return height_; }
    // A newer frame than the last one taken is exchanged with `shown` (which must be
    // width × height × 4 bytes); false when there is none.
    bool takeFrame(std::vector<std::uint8_t>& shown);
    bool failed() const { return failed_.load(); }
    std::string error() const;
    // The end of a file that does not loop.
    bool ended() const { return ended_.load(); }
    // Frames decoded since start (for tests and measurements).
    int framesDecoded() const { return framesDecoded_.load(); }
    // Waits (at most `maxSeconds`) until every frame due at the clock has been handed over and
    // the worker waits for a later one, or the video has failed or ended. For runs whose frames
    // take no real time (headless), so they show the same pictures on any machine.
    bool waitUntilCaughtUp(double maxSeconds);

private:
    void run(std::filesystem::path path, bool looping);
    void fail(std::string error);
    // Waits until the clock reaches `seconds`; false when stopped meanwhile.
    bool waitUntilDue(double seconds);
    void publish();

    std::thread worker_;
    std::atomic<bool> stopping_{false}, opened_{false}, failed_{false}, ended_{false};
    std::atomic<int> framesDecoded_{0};
    int width_ = 0, height_ = 0;  // written before opened_ is set

    mutable std::mutex mutex_;
    std::condition_variable clockMoved_, caughtUp_;
    double clock_ = 0;              // guarded
    double waitingFor_ = -1;        // guarded: the time of the frame the worker waits for, or -1
    std::string error_;             // guarded
    bool fresh_ = false;            // guarded: ready_ holds a frame not yet taken
    std::vector<std::uint8_t> ready_;  // guarded
    std::vector<std::uint8_t> back_;   // the worker's
};

}  // namespace gemhop::platform
