/*
 * Plays a video by joining a VideoDecoder to a texture and reporting faults to listeners.
 * Prepare() checks the URL and starts the decoder, and Play() lets the clock run. After that,
 * update() does the work on the main loop: it looks for a fault, makes the texture once the size
 * is known, moves the clock on and takes the newest picture. Faults from Prepare() and update()
 * both go through raise(), and failed_ then keeps update() idle until the next Prepare().
 */
#include "platform/video/VideoPlayer.h"

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/net/Url.h"
#include "platform/render/Texture.h"
#include "platform/services/Log.h"
#include "platform/ui/RawImage.h"
#include "platform/video/VideoDecoder.h"

#include <algorithm>

namespace gemhop::platform {

GEMHOP_COMPONENT(VideoPlayer, Component) {
    t.field("url", &VideoPlayer::url);
    t.field("isLooping", &VideoPlayer::isLooping);
    t.field("target", &VideoPlayer::target);
    t.operation("Prepare", &VideoPlayer::Prepare);
    t.operation("Play", &VideoPlayer::Play);
    t.operation("Stop", &VideoPlayer::Stop);
}

namespace {
// Far more than a frame of a small video takes to decode; only a stuck decoder waits this long.
constexpr double kHeadlessWaitSeconds = 2;
}  // namespace

// The engine is asked for only if one exists, and the answer is kept for the life of the player.
VideoPlayer::VideoPlayer() : waitForFrames_(Engine::exists() && Engine::current().config().headless) {}
// Defined here because the header only declares VideoDecoder, and unique_ptr needs the full type
// to delete it.
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Prepare() {
    // The same URL keeps its running decoder, so Play() after Prepare() does not open the file
    // twice. After a fault it is tried again.
    if (decoder_ && preparedUrl_ == url && !failed_) return;
    Stop();
    failed_ = false;
    lastError_.clear();
    // Must follow Stop(), which clears it.
    preparedUrl_ = url;
    std::filesystem::path path;
    std::string why;
    if (Url::scheme(url) != UrlScheme::File) {
        raise(url.empty() ? "no video URL" : "only file URLs can be played: " + url);
        return;
    }
    if (!Url::toPath(url, path, why)) {
        raise(why + ": " + url);
        return;
    }
    decoder_ = std::make_unique<VideoDecoder>();
    decoder_->start(path, isLooping);
}

void VideoPlayer::Play() {
    Prepare();
    if (failed_) return;
    playing_ = true;
}

// Waits for the worker to leave. The texture stays, so the last picture remains and a next video
// of the same size reuses it.
void VideoPlayer::Stop() {
    if (decoder_) decoder_->stop();
    decoder_.reset();
    preparedUrl_.clear();
    playing_ = false;
    clock_ = 0;
    framesShown_ = 0;
}

// Asks the decoder too, so a player whose object is hidden (no updates) still tells the truth.
bool VideoPlayer::isPlaying() const {
    return playing_ && !failed_ && decoder_ && !decoder_->failed() && !decoder_->ended();
}

bool VideoPlayer::isPrepared() const { return decoder_ && decoder_->opened() && !failed_; }

int VideoPlayer::addErrorListener(ErrorListener listener) {
    // Ids are not reused, so an old id cannot remove a newer listener.
    listeners_.push_back({nextListener_, std::move(listener)});
    return nextListener_++;
}

void VideoPlayer::removeErrorListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void VideoPlayer::removeAllErrorListeners() { listeners_.clear(); }

void VideoPlayer::raise(std::string message) {
    failed_ = true;
    playing_ = false;
    lastError_ = std::move(message);
    Log::warning("Video: {}", lastError_);
    // A listener may remove itself (or others) while being told.
    auto told = listeners_;
    // The loop walks the copy but checks the live list: a listener removed meanwhile is skipped,
    // and one added meanwhile hears only later faults.
    for (auto& l : told)
        if (std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& x) { return x.id == l.id; }))
            l.fn(*this, lastError_);
}

void VideoPlayer::update() {
    if (!decoder_ || failed_) return;
    // Lets the file open and its first picture arrive before the checks below.
    if (waitForFrames_) decoder_->waitUntilCaughtUp(kHeadlessWaitSeconds);
    if (decoder_->failed()) {
        std::string error = decoder_->error();
        decoder_->stop();
        raise(error);
        // Leaves at once, as a listener may have called Stop() or Play() and changed decoder_.
        return;
    }
    if (!decoder_->opened()) return;
    if (!texture_ || texture_->width() != decoder_->width() || texture_->height() != decoder_->height()) {
        const std::size_t bytes = static_cast<std::size_t>(decoder_->width()) * decoder_->height() * 4;
        texture_ = std::make_shared<Texture>(decoder_->width(), decoder_->height(), std::vector<std::uint8_t>(bytes, 0));
        // takeFrame() refuses a buffer of any other size.
        scratch_.assign(bytes, 0);
        RawImage* image = target ? target.get() : getComponent<RawImage>();
        if (image) image->setTexture(texture_);
    }
    if (playing_) {
        clock_ += Time::unscaledDeltaTime();
        decoder_->setClock(clock_);
        // The clock has just moved, so frames that are now due must arrive before one is taken.
        if (waitForFrames_) decoder_->waitUntilCaughtUp(kHeadlessWaitSeconds);
    }
    // Also done while not playing, so a prepared video shows its first picture; only frames taken
    // during play are counted.
    if (decoder_->takeFrame(scratch_)) {
        texture_->swapPixels(scratch_);
        if (playing_) ++framesShown_;
    }
    if (decoder_->ended()) playing_ = false;
}

void VideoPlayer::onDisable() { Stop(); }

void VideoPlayer::onDestroy() { Stop(); }

}  // namespace gemhop::platform
