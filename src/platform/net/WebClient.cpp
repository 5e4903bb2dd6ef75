/*
 * Fetches URLs away from the main loop and brings the results back to it. A request becomes a job,
 * queued under the mutex for one worker thread, which reads files directly and drives the HTTP
 * transfers through a shared curl multi handle. Ended jobs go into a second queue, and polling on
 * the main loop moves their results into the waiting requests. The queues pass a job from thread
 * to thread, so its own fields need no lock. Stopping joins the worker before freeing the multi
 * handle, then hands over what was cancelled.
 */
#include "platform/net/WebClient.h"

#include "platform/net/CurlLibrary.h"
#include "platform/net/Url.h"
#include "platform/services/RegularFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace gemhop::platform {

struct WebClient::Job {
    std::string url;
    WebContent content = WebContent::Bytes;
    WebLimits limits;
    // The result: written by the worker, read by the main loop after the hand-over.
    std::string error, bytes;
    Picture picture;
    long status = 0;
    bool tooLarge = false;
    CURL* easy = nullptr;
    char curlError[CURL_ERROR_SIZE] = {};
};

namespace {

// Uses MiB only when nothing is lost: 4194304 becomes "4 MiB", while 5000000 stays "5000000
// bytes".
std::string sizeText(std::size_t bytes) {
    if (bytes >= (std::size_t{1} << 20) && bytes % (std::size_t{1} << 20) == 0) return fmt::format("{} MiB", bytes >> 20);
    return fmt::format("{} bytes", bytes);
}

// Called by libcurl for each piece of the body. The total is tested before appending, so `bytes`
// never grows past maxBytes: with a limit of 10 and 8 held, a piece of 2 is taken and one of 3
// ends the transfer. tooLarge tells finishTransfer() that this write error came from the limit.
size_t receive(char* data, size_t size, size_t count, void* context) {
    auto* job = static_cast<WebClient::Job*>(context);
    size_t n = size * count;
    if (job->bytes.size() + n > job->limits.maxBytes) {
        job->tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    job->bytes.append(data, n);
    return n;
}

// A picture is decoded here, on the worker, so the main loop only takes the pixels.
void decodeIfPicture(WebClient::Job& job) {
    if (!job.error.empty() || job.content != WebContent::Picture) return;
    std::string why;
    if (!Picture::decode(job.bytes, job.picture, why)) {
        job.error = why;
        job.bytes.clear();  // a failed request hands over nothing
    }
}

void readFile(WebClient::Job& job) {
    std::filesystem::path path;
    std::string why;
    if (!Url::toPath(job.url, path, why)) {
        job.error = why;
        return;
    }
    auto text = RegularFile::read(path, why, job.limits.maxBytes);
    if (!text) {
        job.error = fmt::format("{} {}", path.string(), why);
        return;
    }
    job.bytes = std::move(*text);
    decodeIfPicture(job);
}

CURL* makeTransfer(const CurlLibrary& curl, WebClient::Job& job) {
    CURL* easy = curl.curl_easy_init();
    if (!easy) return nullptr;
    // Never below 1 ms, since libcurl does not take a timeout of 0 as an immediate one: 0 s gives
    // 1, 2.5 s gives 2500.
    auto ms = [](double seconds) { return static_cast<long>(std::max(1.0, seconds * 1000.0)); };
    curl.curl_easy_setopt(easy, CURLOPT_URL, job.url.c_str());
    curl.curl_easy_setopt(easy, CURLOPT_PRIVATE, &job);
    curl.curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, job.curlError);
    curl.curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    // To libcurl -1 means unlimited redirects, so a negative count becomes 0, which follows none.
    curl.curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, job.limits.maxRedirects)));
    curl.curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, ms(job.limits.timeoutSeconds));
    curl.curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, ms(job.limits.connectTimeoutSeconds));
    curl.curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.limits.maxBytes));
    curl.curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
    curl.curl_easy_setopt(easy, CURLOPT_WRITEDATA, &job);
    curl.curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl.curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl.curl_easy_setopt(easy, CURLOPT_USERAGENT, "Gemhop/1.0");
    return easy;
}

// Turns the curl outcome into the job's error text. It must run while the easy handle still
// exists, as the status is read from it. To curl a 404 is a completed transfer, so statuses from
// 400 up are made errors here.
void finishTransfer(const CurlLibrary& curl, WebClient::Job& job, CURLcode code) {
    curl.curl_easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &job.status);
    switch (code) {
        case CURLE_OK:
            if (job.status >= 400) job.error = fmt::format("HTTP {}", job.status);
            break;
        case CURLE_WRITE_ERROR:
        case CURLE_FILESIZE_EXCEEDED:
            job.error = job.tooLarge || code == CURLE_FILESIZE_EXCEEDED
                            ? fmt::format("the answer is larger than {}", sizeText(job.limits.maxBytes))
                            : std::string(curl.curl_easy_strerror(code));
            break;
        case CURLE_OPERATION_TIMEDOUT:
            job.error = fmt::format("timed out after {} s", job.limits.timeoutSeconds);
            break;
        case CURLE_TOO_MANY_REDIRECTS:
            job.error = fmt::format("more than {} redirects", job.limits.maxRedirects);
            break;
        case CURLE_UNSUPPORTED_PROTOCOL:
            job.error = "redirected to a scheme other than http or https";
            break;
        default:
            // The buffer starts zeroed, so an empty first character means libcurl wrote no detail
            // and the general text for the code is used.
            job.error = job.curlError[0] ? std::string(job.curlError) : std::string(curl.curl_easy_strerror(code));
    }
    if (!job.error.empty()) job.bytes.clear();
    decodeIfPicture(job);
}

}  // namespace

WebClient::~WebClient() { stop(); }

std::shared_ptr<WebRequest> WebClient::get(std::string url, WebContent content, WebLimits limits) {
    auto request = std::make_shared<WebRequest>(url, content, limits);
    if (url.empty()) {
        request->finish("no URL", {}, {}, 0);
        return request;
    }
    UrlScheme scheme = Url::scheme(url);
    if (scheme == UrlScheme::Unsupported) {
        request->finish("only http, https and file URLs can be fetched", {}, {}, 0);
        return request;
    }
    if (scheme != UrlScheme::File) {
        std::string why;
        if (!CurlLibrary::load(why)) {
            request->finish("downloads cannot be made on this machine: " + why, {}, {}, 0);
            return request;
        }
    }
    auto job = std::make_shared<Job>();
    job->url = std::move(url);
    job->content = content;
    job->limits = limits;
    {
        std::lock_guard lock(mutex_);
        // Checked under the same lock as the push: stop() either comes later and finds the job
        // queued, or came first and the request is refused here.
        if (stopping_) {
            request->finish("cancelled", {}, {}, 0);
            return request;
        }
        toStart_.push_back(job);
        wakeWorker();
    }
    inFlight_.emplace_back(std::move(job), request);
    if (!worker_.joinable()) startWorker();
    return request;
}

// The worker sleeps in curl_multi_poll once there is a multi handle and on startSignal_ before
// that, so both are woken. A wakeup sent while it is busy makes its next curl_multi_poll return at
// once.
void WebClient::wakeWorker() {
    if (multi_) curl_->curl_multi_wakeup(static_cast<CURLM*>(multi_));
    startSignal_.notify_all();
}

void WebClient::startWorker() {
    worker_ = std::thread([this] { run(); });
}

// Whether a transfer can start: libcurl loaded and the multi handle made (with the first
// transfer: a client that only reads files never loads libcurl); otherwise the job gets the reason.
bool WebClient::readyForTransfers(Job& job) {
    // wakeWorker() reads multi_ from the main loop, so it is written under the lock. After a
    // failure multi_ stays null and the next job tries again.
    std::lock_guard lock(mutex_);
    std::string why;
    if (!curl_) curl_ = CurlLibrary::load(why);
    if (curl_ && !multi_) multi_ = curl_->curl_multi_init();
    if (multi_) return true;
    job.error = curl_ ? "the transfer could not be started" : "downloads cannot be made on this machine: " + why;
    return false;
}

// One round takes the new jobs, drives the transfers, publishes the finished ones and sleeps for
// up to 250 ms. `transfers` keeps the running jobs alive, because the curl options point into
// them.
void WebClient::run() {
    std::vector<std::shared_ptr<Job>> transfers;
    auto publish = [this](std::shared_ptr<Job> job) {
        std::lock_guard lock(mutex_);
        finished_.push_back(std::move(job));
        finishedSignal_.notify_all();
    };
    while (true) {
        std::deque<std::shared_ptr<Job>> incoming;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            incoming.swap(toStart_);
        }
        for (auto& job : incoming) {
            if (Url::scheme(job->url) == UrlScheme::File) {
                readFile(*job);
                publish(job);
                continue;
            }
            if (!readyForTransfers(*job)) {
                publish(job);
                continue;
            }
            auto* multi = static_cast<CURLM*>(multi_);
            job->easy = makeTransfer(*curl_, *job);
            if (!job->easy || curl_->curl_multi_add_handle(multi, job->easy) != CURLM_OK) {
                job->error = "the transfer could not be started";
                if (job->easy) curl_->curl_easy_cleanup(job->easy);
                job->easy = nullptr;
                publish(job);
                continue;
            }
            transfers.push_back(job);
        }
        if (!multi_) {
            // Only files so far: wait for the next request without libcurl.
            std::unique_lock lock(mutex_);
            startSignal_.wait_for(lock, std::chrono::milliseconds(250),
                                  [this] { return stopping_ || !toStart_.empty(); });
            continue;
        }
        auto* multi = static_cast<CURLM*>(multi_);
        int running = 0;
        curl_->curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_->curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto it = std::find_if(transfers.begin(), transfers.end(),
                                   [&](auto& j) { return j->easy == message->easy_handle; });
            if (it == transfers.end()) continue;
            std::shared_ptr<Job> job = *it;
            transfers.erase(it);
            // The result is read before the handle is removed, since the message does not survive
            // curl_multi_remove_handle.
            finishTransfer(*curl_, *job, message->data.result);
            curl_->curl_multi_remove_handle(multi, job->easy);
            curl_->curl_easy_cleanup(job->easy);
            job->easy = nullptr;
            publish(job);
        }
        curl_->curl_multi_poll(multi, nullptr, 0, 250, nullptr);
    }
    // After stop(), jobs still queued and transfers cut short are both published as cancelled. The
    // easy handles are removed and freed here, because stop() cleans up the multi handle once this
    // thread has ended.
    std::deque<std::shared_ptr<Job>> never;
    {
        std::lock_guard lock(mutex_);
        never.swap(toStart_);
    }
    for (auto& job : transfers) {
        curl_->curl_multi_remove_handle(static_cast<CURLM*>(multi_), job->easy);
        curl_->curl_easy_cleanup(job->easy);
        job->easy = nullptr;
        never.push_back(job);
    }
    for (auto& job : never) {
        job->error = "cancelled";
        job->bytes.clear();
        publish(job);
    }
}

// Requests are finished after the lock is released, so the worker can go on publishing meanwhile.
// Jobs are matched by pointer, which keeps two requests for the same URL apart.
int WebClient::poll() {
    std::deque<std::shared_ptr<Job>> done;
    {
        std::lock_guard lock(mutex_);
        done.swap(finished_);
    }
    int handed = 0;
    for (auto& job : done) {
        auto it = std::find_if(inFlight_.begin(), inFlight_.end(), [&](auto& p) { return p.first == job; });
        if (it == inFlight_.end()) continue;
        it->second->finish(std::move(job->error), std::move(job->bytes), std::move(job->picture), job->status);
        inFlight_.erase(it);
        ++handed;
    }
    return handed;
}

bool WebClient::waitAll(double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (true) {
        poll();
        if (inFlight_.empty()) return true;
        std::unique_lock lock(mutex_);
        // Testing finished_ under the lock catches a job published since poll(). On a timeout the
        // requests go on running, and a later poll() can still hand them over.
        if (!finishedSignal_.wait_until(lock, deadline, [this] { return !finished_.empty(); })) return false;
    }
}

void WebClient::stop() {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        stopping_ = true;
        wakeWorker();
    }
    // Joined without the lock, because the worker needs it to publish its cancelled jobs.
    if (worker_.joinable()) worker_.join();
    {
        std::lock_guard lock(mutex_);
        if (multi_) curl_->curl_multi_cleanup(static_cast<CURLM*>(multi_));
        multi_ = nullptr;
        // Never started: nothing ran them.
        for (auto& job : toStart_) {
            job->error = "cancelled";
            finished_.push_back(job);
        }
        toStart_.clear();
    }
    // Hands over the cancelled jobs now, as no later poll() is certain; without it their waiters
    // might never see them done.
    poll();
}

}  // namespace gemhop::platform
