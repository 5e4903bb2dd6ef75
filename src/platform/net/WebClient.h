#pragma once
// Runs web requests on a worker thread of its own: libcurl for http and https (all transfers
// at once, through one multi handle; libcurl is opened with the first such request, and
// without it they fail with the reason), ordinary-file reads for file URLs. Finished requests wait
// in a queue until the main loop calls poll(), which hands each result to its request, so
// whatever waits for a request resumes on the main loop.
//
// What a request may do: only http, https and file URLs; redirects only to http or https and
// at most `maxRedirects` of them; at most `maxBytes` (a larger answer is refused, whether its
// size is announced or not); at most `timeoutSeconds` in all; answers of 400 and above are
// errors. File URLs name ordinary files on this machine (a pipe or device is refused).
//
// Made of: the worker thread, the queue of requests to start and the queue of finished ones.
// Life: the worker starts with the first request and stops (cancelling transfers) with stop()
// or the client's end; a request still running then finishes with the error "cancelled".
#include "platform/net/WebRequest.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace gemhop::platform {

struct CurlLibrary;

class WebClient {
public:
    WebClient() = default;
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    std::shared_ptr<WebRequest> get(std::string url, WebContent content = WebContent::Bytes, WebLimits limits = {});

    // Main loop: hands finished results to their requests; returns how many.
    int poll();
    // Polls until no request is running or `seconds` have passed; true when none is left.
    // For tests and tools: the game itself never blocks on a request.
    bool waitAll(double seconds);
    // Requests started and not yet handed over.
    std::size_t pending() const { return inFlight_.size(); }

    void stop();

    struct Job;

private:
    void run();
    void startWorker();
    void wakeWorker();  // under the lock
    bool readyForTransfers(Job& job);

    std::vector<std::pair<std::shared_ptr<Job>, std::shared_ptr<WebRequest>>> inFlight_;  // main loop only

    mutable std::mutex mutex_;
    std::condition_variable finishedSignal_;
    std::deque<std::shared_ptr<Job>> toStart_;   // guarded
    std::deque<std::shared_ptr<Job>> finished_;  // guarded
    bool stopping_ = false;                      // guarded
    std::condition_variable startSignal_;        // wakes a worker that has no multi handle yet
    const CurlLibrary* curl_ = nullptr;          // guarded; loaded with the first http or https request
    void* multi_ = nullptr;                      // guarded; the worker's curl multi handle, woken under the lock
    std::thread worker_;
};

}  // namespace gemhop::platform
