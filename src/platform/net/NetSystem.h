#pragma once
// Plugs the web client into the frame loop: at the start of every frame (step 1) finished
// requests are handed over, so routines waiting for them resume in that frame's routine step.
// At exit the worker stops and running transfers are cancelled.
#include "platform/core/EngineSystem.h"
#include "platform/net/WebClient.h"

namespace gemhop::platform {

class Engine;

class NetSystem : public EngineSystem {
public:
    explicit NetSystem(Engine&) {}

    WebClient& client() { return client_; }

    void pollEvents() override { client_.poll(); }
    void shutdown() override { client_.stop(); }

private:
    WebClient client_;
};

}  // namespace gemhop::platform
