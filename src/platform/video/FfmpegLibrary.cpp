#include "platform/video/FfmpegLibrary.h"

#include "platform/services/SharedLibrary.h"

namespace gemhop::platform {

// The file names of the versions the game was built against.
#define GEMHOP_SONAME(name, major) "lib" name ".so." AV_STRINGIFY(major)

const FfmpegLibrary* FfmpegLibrary::load(std::string& error) {
    return SharedLibrary::loadOnce<FfmpegLibrary>(
        [](FfmpegLibrary& ff, std::string& why) {
            auto avutil = SharedLibrary::open(GEMHOP_SONAME("avutil", LIBAVUTIL_VERSION_MAJOR), why);
            auto avcodec = avutil ? SharedLibrary::open(GEMHOP_SONAME("avcodec", LIBAVCODEC_VERSION_MAJOR), why)
                                  : std::nullopt;
            auto avformat = avcodec ? SharedLibrary::open(GEMHOP_SONAME("avformat", LIBAVFORMAT_VERSION_MAJOR), why)
                                    : std::nullopt;
            auto swscale = avformat ? SharedLibrary::open(GEMHOP_SONAME("swscale", LIBSWSCALE_VERSION_MAJOR), why)
                                    : std::nullopt;
            if (!swscale) return false;
            bool found = true;
#define GEMHOP_FFMPEG_FIND(library, name) found = library->find(ff.name, #name, why) && found;
            GEMHOP_FFMPEG_FUNCTIONS(GEMHOP_FFMPEG_FIND)
#undef GEMHOP_FFMPEG_FIND
            // FFmpeg would print its own complaints about a broken file on stderr; ours say it once.
            if (found) ff.av_log_set_level(AV_LOG_QUIET);
            return found;
        },
        error);
}

#undef GEMHOP_SONAME

}  // namespace gemhop::platform
