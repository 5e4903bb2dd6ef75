// Encodes PNG frames into a short MP4 video (MPEG-4 part 2, FFmpeg's own encoder), for the
// sample promotion feed: make_promotion_video OUT.mp4 FPS SCALE FRAME.png...
// Every frame is scaled up SCALE times, pixel for pixel, before encoding, so the blocks of the
// compression do not smear single pixels of the art.
#include <stb_image.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Returns the exit code, so that main can report and leave in one statement.
int fail(const std::string& message) {
    std::fprintf(stderr, "make_promotion_video: %s\n", message.c_str());
    return 1;
}

// Dividing the target position by the scale finds its source pixel. With w = 2 and scale = 3,
// target (4, 3) reads source (1, 1): bytes from offset 12 go to offset (3 * 6 + 4) * 4 = 88.
std::vector<unsigned char> scaled(const unsigned char* rgba, int w, int h, int scale) {
    std::vector<unsigned char> out(static_cast<size_t>(w) * scale * h * scale * 4);
    for (int y = 0; y < h * scale; ++y)
        for (int x = 0; x < w * scale; ++x)
            for (int c = 0; c < 4; ++c)
                out[(static_cast<size_t>(y) * w * scale + x) * 4 + c] = rgba[(static_cast<size_t>(y / scale) * w + x / scale) * 4 + c];
    return out;
}

// Writes out every packet the encoder has ready. EAGAIN (it wants another frame) and EOF (it is
// fully flushed) both mean success, so this serves after each frame and at the end.
bool drain(AVCodecContext* codec, AVFormatContext* format, AVStream* stream, AVPacket* packet) {
    while (true) {
        int r = avcodec_receive_packet(codec, packet);
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
        if (r < 0) return false;
        // The encoder counts in frames, but the muxer may have chosen a finer time base for the
        // stream. With 1/10 and 1/10240, time 3 becomes 3072.
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        if (av_interleaved_write_frame(format, packet) < 0) return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) return fail("usage: make_promotion_video OUT.mp4 FPS SCALE FRAME.png...");
    const char* out = argv[1];
    // atoi gives 0 for text that is no number, which the range check then refuses.
    int fps = std::atoi(argv[2]), scale = std::atoi(argv[3]);
    if (fps < 1 || fps > 60 || scale < 1 || scale > 8) return fail("FPS must be 1 to 60 and SCALE 1 to 8");
    int width = 0, height = 0;
    std::vector<std::vector<unsigned char>> frames;
    for (int i = 4; i < argc; ++i) {
        int w, h, n;
        // The last argument asks for four channels whatever the file holds, as `scaled` expects.
        unsigned char* pixels = stbi_load(argv[i], &w, &h, &n, 4);
        if (!pixels) return fail(std::string(argv[i]) + " is not a picture");
        if (frames.empty()) {
            width = w * scale;
            height = h * scale;
        } else if (w * scale != width || h * scale != height) {
            stbi_image_free(pixels);
            return fail(std::string(argv[i]) + " is not the size of the first frame");
        }
        frames.push_back(scaled(pixels, w, h, scale));
        stbi_image_free(pixels);
    }
    // YUV420P stores colour at half the width and height. A picture 15 pixels wide fails at scale
    // 3 (45) but passes at scale 2 (30).
    if (width % 2 || height % 2) return fail("the scaled frames must have an even width and height");

    AVFormatContext* format = nullptr;
    if (avformat_alloc_output_context2(&format, nullptr, "mp4", out) < 0) return fail("no MP4 muxer");
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!encoder) return fail("no MPEG-4 encoder");
    AVStream* stream = avformat_new_stream(format, nullptr);
    AVCodecContext* codec = avcodec_alloc_context3(encoder);
    codec->width = width;
    codec->height = height;
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is one frame, so a frame's index can serve as its time: at 10 FPS, frame 25 is
    // shown at 2.5 seconds.
    codec->time_base = AVRational{1, fps};
    codec->framerate = AVRational{fps, 1};
    // Asks for a key frame about once a second.
    codec->gop_size = fps;
    codec->bit_rate = 400000;
    codec->thread_count = 1;
    // The same bytes every time the tool runs.
    codec->flags |= AV_CODEC_FLAG_BITEXACT;
    format->flags |= AVFMT_FLAG_BITEXACT;
    // MP4 keeps the encoder's setup data in the file's header instead of in the stream. The flag
    // has to be set before the encoder is opened.
    if (format->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(codec, encoder, nullptr) < 0) return fail("the encoder does not start");
    // Has to follow avcodec_open2, which fills in the setup data copied here.
    avcodec_parameters_from_context(stream->codecpar, codec);
    // Only a wish: writing the header may change it, which is why `drain` reads the stream's value
    // each time.
    stream->time_base = codec->time_base;
    if (avio_open(&format->pb, out, AVIO_FLAG_WRITE) < 0) return fail(std::string("cannot write ") + out);
    AVDictionary* options = nullptr;
    av_dict_set(&options, "fflags", "bitexact", 0);
    if (avformat_write_header(format, &options) < 0) return fail("the header cannot be written");
    av_dict_free(&options);

    // The size stays the same, so only the pixel format changes.
    SwsContext* convert = sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, AV_PIX_FMT_YUV420P, SWS_POINT,
                                         nullptr, nullptr, nullptr);
    AVFrame* frame = av_frame_alloc();
    frame->format = codec->pix_fmt;
    frame->width = width;
    frame->height = height;
    av_frame_get_buffer(frame, 0);
    AVPacket* packet = av_packet_alloc();
    for (size_t i = 0; i < frames.size(); ++i) {
        // The encoder may still hold the previous picture's buffer; this gives the frame one of
        // its own before it is overwritten.
        av_frame_make_writable(frame);
        const uint8_t* planes[1] = {frames[i].data()};
        int strides[1] = {width * 4};
        sws_scale(convert, planes, strides, 0, height, frame->data, frame->linesize);
        frame->pts = static_cast<int64_t>(i);
        if (avcodec_send_frame(codec, frame) < 0 || !drain(codec, format, stream, packet)) return fail("encoding failed");
    }
    // A null frame tells the encoder that no more will come, so the next drain fetches the packets
    // it held back.
    avcodec_send_frame(codec, nullptr);
    if (!drain(codec, format, stream, packet)) return fail("encoding failed");
    // Completes the file with the index of its packets, so it must come after the last packet and
    // before the file is closed.
    av_write_trailer(format);
    avio_closep(&format->pb);
    av_packet_free(&packet);
    av_frame_free(&frame);
    sws_freeContext(convert);
    avcodec_free_context(&codec);
    avformat_free_context(format);
    return 0;
}
