/*
 * Forks copies of the process and collects their output through one pipe each. start enters a copy
 * in running_, gather polls the pipes and appends what arrives, and finish reaps a copy and moves
 * its result to finished_, where wait picks it up. The end of a pipe's data is the sign that the
 * job is over, so which process holds which pipe end open matters throughout.
 */
#include "ForkPool.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace gemhop::levels {

namespace {

double now() {
    // The steady clock keeps timeouts right when the system time is changed.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// In the copy: the job, then straight out (no destructors of the parent's objects).
[[noreturn]] void runInCopy(const ForkPool::Job& job, int fd, pid_t parent) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(4);  // the parent went before the line above took effect
    int code = 0;
    // An exception must not leave this function: it would unwind into the parent's code inside the
    // copy. It becomes exit code 3, which finish reports as a failure.
    try {
        job(fd);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "level tools: a forked run failed: %s\n", e.what());
        code = 3;
    } catch (...) {
        code = 3;
    }
    close(fd);
    _exit(code);
}

}  // namespace

// At least one place is needed, or start() would wait forever for a free one.
ForkPool::ForkPool(int jobs, double timeoutSeconds) : jobs_(std::max(1, jobs)), timeout_(timeoutSeconds) {}

ForkPool::~ForkPool() {
    for (auto& c : running_) {
        // Killed first, since waitpid would otherwise block until the job ended by itself.
        kill(c.pid, SIGKILL);
        close(c.fd);
        waitpid(c.pid, nullptr, 0);
    }
}

bool ForkPool::writeAll(int fd, const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        // A pipe may take only part of the data, so the rest is offered again from where the write
        // stopped.
        ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

int ForkPool::start(Job job) {
    while (running() >= jobs_) gather(-1);
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("cannot make a pipe for a forked run");
    // Text still buffered here would be duplicated into the copy and could be printed twice.
    std::fflush(nullptr);
    pid_t parent = getpid();
    pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        throw std::runtime_error("cannot fork a run of the level");
    }
    if (pid == 0) {
        close(fds[0]);
        // The read ends of the other copies' pipes are inherited too. Kept open here, they would
        // hide from those copies that the parent has gone.
        for (auto& c : running_) close(c.fd);
        runInCopy(job, fds[1], parent);
    }
    // While the parent held this end open, reading would never reach the end of the data.
    close(fds[1]);
    running_.push_back({nextId_, pid, fds[0], {}, now()});
    return nextId_++;
}

std::vector<ForkPool::Done> ForkPool::wait() {
    if (finished_.empty() && !running_.empty()) gather(-1);
    std::vector<Done> out;
    out.swap(finished_);
    return out;
}

void ForkPool::gather(int timeoutMs) {
    size_t before = finished_.size();
    while (finished_.size() == before && !running_.empty()) {
        std::vector<pollfd> fds;
        for (auto& c : running_) fds.push_back({c.fd, POLLIN, 0});
        // Wake up now and then to enforce the timeout.
        int wait = timeoutMs < 0 ? 250 : std::min(timeoutMs, 250);
        int n = poll(fds.data(), fds.size(), wait);
        if (n < 0 && errno != EINTR) throw std::runtime_error("poll failed while waiting for forked runs");
        double t = now();
        // Backwards, because finish() erases entry i: only entries already visited move, and fds
        // and running_ stay matched for the rest.
        for (size_t i = fds.size(); i-- > 0;) {
            Copy& c = running_[i];
            if (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) {
                char buffer[65536];
                // One read per round takes up to 65536 bytes, so 200000 bytes need at least four.
                // Zero bytes mean the copy has closed its end, and it is then reaped.
                ssize_t got = read(c.fd, buffer, sizeof buffer);
                if (got > 0) {
                    c.output.append(buffer, static_cast<size_t>(got));
                    continue;
                }
                if (got < 0 && errno == EINTR) continue;
                finish(i, false);
            } else if (timeout_ > 0 && t - c.started > timeout_) {
                finish(i, true);
            }
        }
        if (timeoutMs >= 0) break;
    }
}

void ForkPool::finish(size_t index, bool killed) {
    // Moved out before the erase, which invalidates the entry; the output gathered so far is
    // handed back even for a failed copy.
    Copy c = std::move(running_[index]);
    running_.erase(running_.begin() + static_cast<long>(index));
    if (killed) kill(c.pid, SIGKILL);
    close(c.fd);
    int status = 0;
    while (waitpid(c.pid, &status, 0) < 0 && errno == EINTR) {
    }
    Done d{c.id, std::move(c.output), false, {}};
    // Tested first, as a copy killed for its timeout would otherwise be reported as ended by a
    // signal.
    if (killed) d.failure = "took longer than " + std::to_string(static_cast<int>(timeout_)) + " s";
    else if (WIFEXITED(status) && WEXITSTATUS(status) == 0) d.ok = true;
    else if (WIFEXITED(status)) d.failure = "exited with code " + std::to_string(WEXITSTATUS(status));
    else if (WIFSIGNALED(status)) d.failure = "ended by signal " + std::to_string(WTERMSIG(status));
    finished_.push_back(std::move(d));
}

ForkPool::Done ForkPool::runOnce(const Job& job, double timeoutSeconds) {
    // A pool of its own holds just this job, so the first result is the one wanted, and it can be
    // used inside a copy as well.
    ForkPool pool(1, timeoutSeconds);
    pool.start(job);
    std::vector<Done> done;
    while (done.empty()) done = pool.wait();
    return done.front();
}

}  // namespace gemhop::levels
