#pragma once
// One fetch of a URL (http, https or file), made in the background and handed to the main
// loop when it has finished. A routine waits for it and then reads the result:
//
//     auto request = WebRequest::get(url, WebContent::Picture);
//     co_await WebRequest::untilDone(request);
//     if (!request->error().empty()) …             // refused, failed, too big, not a picture
//     use(request->picture());                     // or request->bytes()
//
// Made of: what was asked (URL, limits, whether a picture is wanted) and, once done, the
// result: an error text (empty on success), the bytes, the HTTP status and the decoded
// picture. Life: shared by whoever waits for it and the client that runs it; the result is
// written once, on the main loop (WebClient::poll), and never changes after.
#include "platform/core/Routine.h"
#include "platform/net/Picture.h"

#include <cstddef>
#include <memory>
#include <string>

namespace gemhop::platform {

struct WebLimits {
    static constexpr std::size_t kPictureBytes = std::size_t{4} << 20;
    static constexpr std::size_t kVideoBytes = std::size_t{32} << 20;
    static constexpr std::size_t kTextBytes = std::size_t{1} << 20;

    std::size_t maxBytes = kPictureBytes;  // more is refused
    double timeoutSeconds = 30;            // the whole transfer
    double connectTimeoutSeconds = 10;
    int maxRedirects = 5;

    static WebLimits picture() { return {}; }
    static WebLimits video() { return {kVideoBytes}; }
    static WebLimits text() { return {kTextBytes}; }
};

enum class WebContent { Bytes, Picture };

class WebRequest {
public:
    WebRequest(std::string url, WebContent content, WebLimits limits)
        : url_(std::move(url)), content_(content), limits_(limits) {}

    // Starts a fetch on the running engine's web client. Without one (no engine) the request is
    // done at once with an error.
    static std::shared_ptr<WebRequest> get(std::string url, WebContent content = WebContent::Bytes,
                                           WebLimits limits = {});

    const std::string& url() const { return url_; }
    WebContent content() const { return content_; }
    const WebLimits& limits() const { return limits_; }

    bool isDone() const { return done_; }
    bool succeeded() const { return done_ && error_.empty(); }
    // Empty on success; otherwise why nothing came ("HTTP 404", "timed out after 30 s"…).
    const std::string& error() const { return error_; }
    const std::string& bytes() const { return bytes_; }
    // Decoded on the worker when a picture was asked for; empty otherwise.
    const Picture& picture() const { return picture_; }
    Picture takePicture() { return std::move(picture_); }
    // The HTTP status of the last response; 0 for files and when no answer came.
    long status() const { return status_; }

    // co_await request->untilDone(): resumes on the main loop once the result is in.
    static WaitUntil untilDone(std::shared_ptr<WebRequest> request) {
        return WaitUntil{[request = std::move(request)] { return request->isDone(); }};
    }

    // The client's side: the result, set once.
    void finish(std::string error, std::string bytes, Picture picture, long status);

private:
    std::string url_;
    WebContent content_;
    WebLimits limits_;
    bool done_ = false;
    std::string error_;
    std::string bytes_;
    Picture picture_;
    long status_ = 0;
};

}  // namespace gemhop::platform
