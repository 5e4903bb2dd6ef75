/*
 * Decodes one video on a worker thread and gives the main loop each picture when its time comes.
 * start() launches run(), which opens and checks the file, then repeats a cycle: read a packet,
 * decode, convert to RGBA in back_, wait in waitUntilDue(), swap the picture into ready_ with
 * publish(). The main loop moves the cycle on with setClock() and collects pictures with
 * takeFrame(). One mutex guards the clock, the error text and ready_; the state flags are atomic.
 * A fault passes through fail() and ends the worker.
 */
#include "platform/video/VideoDecoder.h"

#include "platform/video/FfmpegLibrary.h"

#include <fmt/format.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>

namespace gemhop::platform {

namespace {

std::string averror(const FfmpegLibrary& ff, int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    ff.av_strerror(code, text, sizeof text);
    return text;
}

// FFmpeg's objects, freed together whatever way the worker leaves.
struct Decoding {
    // Declared first because the initialisers of packet and frame below call through it.
    const FfmpegLibrary& ff;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = ff.av_packet_alloc();
    AVFrame* frame = ff.av_frame_alloc();
    // These calls accept pointers that are still null, so run() can return at any step without
    // cleaning up itself.
    ~Decoding() {
        ff.av_frame_free(&frame);
        ff.av_packet_free(&packet);
        ff.sws_freeContext(scaler);
        ff.avcodec_free_context(&codec);
        ff.avformat_close_input(&format);
    }
};

// Fits (w, h) into kMaxOutput a side, keeping its shape.
void outputSize(int w, int h, int& ow, int& oh) {
    // 1280x720 has side 1280 and becomes 320x180. A very flat 1920x4 would give a height of 4 *
    // 320 / 1920 = 0, so each side is kept at 1 or more.
    int side = std::max(w, h);
    if (side <= VideoDecoder::kMaxOutput) {
        ow = w;
        oh = h;
        return;
    }
    ow = std::max(1, w * VideoDecoder::kMaxOutput / side);
    oh = std::max(1, h * VideoDecoder::kMaxOutput / side);
}

}  // namespace

void VideoDecoder::start(std::filesystem::path path, bool looping) {
    stop();
    // Cleared only after stop() has joined the old worker, which could otherwise miss its order to
    // leave.
    stopping_ = false;
    opened_ = failed_ = ended_ = false;
    framesDecoded_ = 0;
    {
        std::lock_guard lock(mutex_);
        clock_ = 0;
        error_.clear();
        fresh_ = false;
    }
    worker_ = std::thread([this, path = std::move(path), looping] { run(path, looping); });
}

// Returns once the worker has left, so it can take as long as the step in progress. Calling it
// again, or before any start(), does no harm because only a joinable thread is joined.
void VideoDecoder::stop() {
    stopping_ = true;
    clockMoved_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void VideoDecoder::setClock(double seconds) {
    {
        std::lock_guard lock(mutex_);
        clock_ = seconds;
    }
    clockMoved_.notify_one();
}

bool VideoDecoder::takeFrame(std::vector<std::uint8_t>& shown) {
    std::lock_guard lock(mutex_);
    // The size must match because the buffers trade places: `shown` becomes ready_ and later
    // back_, into which the worker writes a whole picture.
    if (!fresh_ || shown.size() != ready_.size()) return false;
    shown.swap(ready_);
    fresh_ = false;
    return true;
}

std::string VideoDecoder::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

void VideoDecoder::fail(std::string error) {
    {
        std::lock_guard lock(mutex_);
        error_ = std::move(error);
        // Set under the same lock as the text, so a caller that sees failed() and then asks for
        // error() gets the message.
        failed_ = true;
    }
    caughtUp_.notify_all();
}

bool VideoDecoder::waitUntilDue(double seconds) {
    std::unique_lock lock(mutex_);
    // Tells waitUntilCaughtUp() which frame is pending. The wait below also wakes every 20 ms,
    // since stop() sets its flag without the lock and its notification could fall between the
    // check and the wait.
    waitingFor_ = seconds;
    if (clock_ < seconds) caughtUp_.notify_all();
    while (!stopping_ && clock_ < seconds) clockMoved_.wait_for(lock, std::chrono::milliseconds(20));
    waitingFor_ = -1;
    return !stopping_;
}

bool VideoDecoder::waitUntilCaughtUp(double maxSeconds) {
    std::unique_lock lock(mutex_);
    // With the clock at 0.04 and the worker waiting for 0.08, it has caught up. Once the clock
    // moves to 0.10 that is no longer true, until the worker publishes 0.08 and waits for a frame
    // later than 0.10. The result is false when the time runs out first.
    return caughtUp_.wait_for(lock, std::chrono::duration<double>(maxSeconds), [this] {
        return failed_ || ended_ || stopping_ || !worker_.joinable() || (waitingFor_ >= 0 && waitingFor_ > clock_);
    });
}

// A ready frame that nobody took is replaced, so a slow main loop skips pictures and gets the
// newest one.
void VideoDecoder::publish() {
    std::lock_guard lock(mutex_);
    ready_.swap(back_);
    fresh_ = true;
    framesDecoded_.fetch_add(1);
}

void VideoDecoder::run(std::filesystem::path path, bool looping) {
    struct stat st {};
    // Directories, pipes and devices are turned away before FFmpeg opens anything.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        fail(fmt::format("{} is not a video file that can be read", path.string()));
        return;
    }
    std::string missing;
    const FfmpegLibrary* library = FfmpegLibrary::load(missing);
    if (!library) return fail(fmt::format("videos cannot be played on this machine: {}", missing));
    const FfmpegLibrary& ff = *library;
    Decoding d{ff};
    if (!d.packet || !d.frame) return fail("out of memory");
    AVDictionary* options = nullptr;
    ff.av_dict_set(&options, "protocol_whitelist", "file", 0);
    ff.av_dict_set(&options, "format_whitelist", "mov,mp4,m4a,3gp,3g2,mj2", 0);
    int r = ff.avformat_open_input(&d.format, path.c_str(), nullptr, &options);
    // Opening leaves the options it did not use in the dictionary, so it is freed on success and
    // failure alike.
    ff.av_dict_free(&options);
    if (r < 0) return fail(fmt::format("{} cannot be opened as a video: {}", path.string(), averror(ff, r)));
    if ((r = ff.avformat_find_stream_info(d.format, nullptr)) < 0)
        return fail(fmt::format("{} holds no readable streams: {}", path.string(), averror(ff, r)));
    const AVCodec* codec = nullptr;
    int stream = ff.av_find_best_stream(d.format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (stream < 0 || !codec) return fail(fmt::format("{} holds no video that can be decoded", path.string()));
    AVCodecParameters* parameters = d.format->streams[stream]->codecpar;
    if (parameters->width <= 0 || parameters->height <= 0 || parameters->width > kMaxSide ||
        parameters->height > kMaxSide)
        return fail(fmt::format("{}: a {}x{} video is not shown (at most {} a side)", path.string(),
                                parameters->width, parameters->height, kMaxSide));
    d.codec = ff.avcodec_alloc_context3(codec);
    if (!d.codec || ff.avcodec_parameters_to_context(d.codec, parameters) < 0) return fail("out of memory");
    // Decoding stays on this worker, with no further threads from FFmpeg.
    d.codec->thread_count = 1;
    if ((r = ff.avcodec_open2(d.codec, codec, nullptr)) < 0)
        return fail(fmt::format("{}: the {} decoder cannot start: {}", path.string(), codec->name, averror(ff, r)));

    outputSize(parameters->width, parameters->height, width_, height_);
    size_t bytes = static_cast<size_t>(width_) * height_ * 4;
    // No lock here: only the worker touches back_, while takeFrame() can reach ready_.
    back_.assign(bytes, 0);
    {
        std::lock_guard lock(mutex_);
        ready_.assign(bytes, 0);
    }
    opened_ = true;

    AVRational timeBase = d.format->streams[stream]->time_base;
    // Times run on across loops. If the last frame is at 3.96 s and frames last 0.04 s, the next
    // round starts at 4.00 s, so the clock never has to go back. 1/25 s serves until two frames
    // have shown the real spacing.
    double loopStart = 0, lastTime = 0, frameLength = 1.0 / 25;
    bool draining = false;
    while (!stopping_) {
        if (!draining) {
            r = ff.av_read_frame(d.format, d.packet);
            if (r == AVERROR_EOF) {
                draining = true;
                // An empty packet makes the decoder give out the frames it still holds, then
                // report the end.
                ff.avcodec_send_packet(d.codec, nullptr);
            } else if (r < 0) {
                return fail(fmt::format("{} cannot be read: {}", path.string(), averror(ff, r)));
            } else {
                bool ours = d.packet->stream_index == stream;
                int sent = ours ? ff.avcodec_send_packet(d.codec, d.packet) : 0;
                ff.av_packet_unref(d.packet);
                if (sent < 0 && sent != AVERROR(EAGAIN))
                    return fail(fmt::format("{}: the video is broken: {}", path.string(), averror(ff, sent)));
                // Packets of other streams, such as sound, bring no new picture.
                if (!ours) continue;
            }
        }
        while (!stopping_) {
            r = ff.avcodec_receive_frame(d.codec, d.frame);
            // The decoder needs another packet before it can give a frame.
            if (r == AVERROR(EAGAIN)) break;
            if (r == AVERROR_EOF) {
                if (!looping) {
                    {
                        std::lock_guard lock(mutex_);
                        ended_ = true;
                    }
                    caughtUp_.notify_all();
                    return;
                }
                // Again from the start, continuing the timeline.
                loopStart = lastTime + frameLength;
                draining = false;
                // After draining, the decoder takes new packets only once it has been flushed.
                ff.avcodec_flush_buffers(d.codec);
                if ((r = ff.av_seek_frame(d.format, stream, 0, AVSEEK_FLAG_BACKWARD)) < 0)
                    return fail(fmt::format("{} cannot start again: {}", path.string(), averror(ff, r)));
                break;
            }
            if (r < 0) return fail(fmt::format("{}: the video is broken: {}", path.string(), averror(ff, r)));
            if (d.frame->width > kMaxSide || d.frame->height > kMaxSide) return fail("the video changed its size");
            // The context is reused while size and format stay the same. A picture that changes
            // size within the limit is still scaled to the fixed output size.
            d.scaler = ff.sws_getCachedContext(d.scaler, d.frame->width, d.frame->height,
                                            static_cast<AVPixelFormat>(d.frame->format), width_, height_,
                                            AV_PIX_FMT_RGBA, SWS_POINT, nullptr, nullptr, nullptr);
            if (!d.scaler) return fail(fmt::format("{}: its pictures cannot be converted", path.string()));
            // RGBA is one packed plane, 4 bytes a pixel. The address is taken anew for each frame
            // because publish() swaps the buffers.
            std::uint8_t* planes[4] = {back_.data(), nullptr, nullptr, nullptr};
            int strides[4] = {width_ * 4, 0, 0, 0};
            ff.sws_scale(d.scaler, d.frame->data, d.frame->linesize, 0, d.frame->height, planes, strides);
            std::int64_t ts = d.frame->best_effort_timestamp;
            // A frame without a timestamp is placed one frame length after the one before.
            double t = ts == AV_NOPTS_VALUE ? lastTime - loopStart + frameLength : ts * av_q2d(timeBase);
            if (t + loopStart > lastTime && lastTime > 0) frameLength = std::clamp(t + loopStart - lastTime, 0.005, 1.0);
            lastTime = t + loopStart;
            // Gives the picture's memory back before a wait that may be long.
            ff.av_frame_unref(d.frame);
            if (!waitUntilDue(lastTime)) return;
            publish();
        }
    }
}

}  // namespace gemhop::platform
