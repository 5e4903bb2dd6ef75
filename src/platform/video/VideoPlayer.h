#pragma once
// A video shown on a RawImage (`target`, else the one on its own object): the platform's video
// player (URL, prepare, play, is playing, an error event). The file is decoded on a worker thread (VideoDecoder);
// every frame the newest decoded picture is handed to the texture the RawImage draws.
//
// Made of: the URL, whether it loops, the decoder and the texture of the frame shown. Only
// "file://" URLs of ordinary files play (a promotion video is always played from the download
// cache); any other URL, a missing file or one that cannot be decoded raises the error event.
//
// Life: Prepare() opens the file and decodes the first picture; Play() prepares if needed and
// then moves the playback clock on by the real frame time, so a paused or slowed game does not
// slow the video. Stop(), disabling the component or leaving the active hierarchy ends the
// decoding. In a headless run, whose frames take no real time, each frame waits for the
// decoder to catch up with the playback clock, so the pictures shown repeat exactly.
// isPlaying() is true from Play() until Stop(), an error or the end of a video that
// does not loop. Error listeners are called on the main loop, once per fault, with the player
// and the message.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gemhop::platform {

class RawImage;
class Texture;
class VideoDecoder;

class VideoPlayer : public Component {
public:
    using ErrorListener = std::function<void(VideoPlayer& source, const std::string& message)>;

    std::string url;
    bool isLooping = true;
    Ref<RawImage> target;

    VideoPlayer();
    ~VideoPlayer() override;

    void Prepare();
    void Play();
    void Stop();
    bool isPlaying() const;
    bool isPrepared() const;
    // The last fault, empty while none.
    const std::string& lastError() const { return lastError_; }
    // Frames shown since Play(); for tests and measurements.
    int framesShown() const { return framesShown_; }
    const Texture* texture() const { return texture_.get(); }

    int addErrorListener(ErrorListener listener);
    void removeErrorListener(int id);
    void removeAllErrorListeners();

    void update() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void raise(std::string message);

    std::unique_ptr<VideoDecoder> decoder_;
    std::shared_ptr<Texture> texture_;
    std::vector<std::uint8_t> scratch_;
    struct Listener {
        int id;
        ErrorListener fn;
    };
    std::vector<Listener> listeners_;
    int nextListener_ = 1;
    std::string preparedUrl_;
    std::string lastError_;
    double clock_ = 0;
    bool playing_ = false;
    bool failed_ = false;
    bool waitForFrames_ = false;
    int framesShown_ = 0;
};

}  // namespace gemhop::platform
