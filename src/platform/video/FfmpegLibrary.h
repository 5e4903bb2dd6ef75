#pragma once
// FFmpeg's functions that the video decoder calls, looked up when the first video plays
// rather than linked: most runs never play one, and FFmpeg with the libraries it needs
// would cost every start ~20 MiB and their loading time.
//
// Made of: one pointer per function, typed from FFmpeg's own declarations, so a call reads
// as the plain call does (`ff.av_read_frame(...)`). Life: loaded once per run, on any thread,
// and never unloaded; a machine without FFmpeg's libraries gets an error text instead.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include <string>

namespace gemhop::platform {

// (library, function) for every function used.
#define GEMHOP_FFMPEG_FUNCTIONS(X)                                                                    \
    X(avutil, av_strerror) X(avutil, av_log_set_level) X(avutil, av_dict_set) X(avutil, av_dict_free) \
    X(avutil, av_frame_alloc) X(avutil, av_frame_free) X(avutil, av_frame_unref)                      \
    X(avcodec, av_packet_alloc) X(avcodec, av_packet_free) X(avcodec, av_packet_unref)                \
    X(avcodec, avcodec_alloc_context3) X(avcodec, avcodec_free_context)                               \
    X(avcodec, avcodec_parameters_to_context) X(avcodec, avcodec_open2) X(avcodec, avcodec_send_packet) \
    X(avcodec, avcodec_receive_frame) X(avcodec, avcodec_flush_buffers)                               \
    X(avformat, avformat_open_input) X(avformat, avformat_close_input)                                \
    X(avformat, avformat_find_stream_info) X(avformat, av_find_best_stream) X(avformat, av_read_frame) \
    X(avformat, av_seek_frame)                                                                        \
    X(swscale, sws_getCachedContext) X(swscale, sws_scale) X(swscale, sws_freeContext)

struct FfmpegLibrary {
#define GEMHOP_FFMPEG_POINTER(library, name) decltype(&::name) name = nullptr;
    GEMHOP_FFMPEG_FUNCTIONS(GEMHOP_FFMPEG_POINTER)
#undef GEMHOP_FFMPEG_POINTER

    // The loaded functions, or nullptr with the reason in `error` (the same for every call).
    static const FfmpegLibrary* load(std::string& error);
};

}  // namespace gemhop::platform
