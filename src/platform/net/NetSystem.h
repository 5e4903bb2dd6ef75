#pragma once
// Plugs the web client into the frame loop: at the start of every frame (step 1) finished
// requests are handed over, so routines waiting for them resume in that frame's routine step.
// At exit the worker stops and running transfers are cancelled.
//
// A headless run, whose frames take no real time, waits there instead for every running
// request to finish (each ends by its own time limit at the latest): a request made in one
// frame is answered in the next, whatever the machine's speed, so such runs repeat exactly.
#include "platform/core/EngineSystem.h"
#include "platform/net/WebClient.h"

namespace gemhop::platform {

class Engine;

class NetSystem : public EngineSystem {
public:
    explicit NetSystem(Engine& engine);

    WebClient& client() { return client_; }

    void pollEvents() override;
    void shutdown() override { client_.stop(); }

private:
    WebClient client_;
    bool waitForAnswers_ = false;
};

}  // namespace gemhop::platform
