/*
 * Starts a fetch through the running engine's web client and keeps its result; with no client, the
 * caller still gets a request, already finished with an error.
 */
#include "platform/net/WebRequest.h"

#include "platform/core/Engine.h"
#include "platform/net/NetSystem.h"

namespace gemhop::platform {

std::shared_ptr<WebRequest> WebRequest::get(std::string url, WebContent content, WebLimits limits) {
    NetSystem* net = Engine::exists() ? Engine::current().system<NetSystem>() : nullptr;
    if (net) return net->client().get(std::move(url), content, limits);
    auto request = std::make_shared<WebRequest>(std::move(url), content, limits);
    request->finish("there is no web client running", {}, {}, 0);
    return request;
}

void WebRequest::finish(std::string error, std::string bytes, Picture picture, long status) {
    // The first result stands; a second call cannot replace what readers may already have seen.
    if (done_) return;
    done_ = true;
    error_ = std::move(error);
    bytes_ = std::move(bytes);
    picture_ = std::move(picture);
    status_ = status;
}

}  // namespace gemhop::platform
