#pragma once
// Runs jobs in forked copies of this process, a few at a time, and hands back what each one
// wrote. A copy starts with this process's memory as it is at the fork, so a job begins
// exactly where the parent's game stands: the parent is the snapshot, each copy a run from it.
//
// Made of: the running copies, each with the pipe it writes its result to. Life: start() forks
// (waiting for a free place first), wait() gathers finished copies; the destructor kills and
// reaps whatever still runs. A copy that outlives the timeout is killed and reported failed; a
// copy dies with its parent. Jobs run with the parent's single thread only (see
// LevelRun::prepareForFork), and leave with _exit, so nothing of the parent's is torn down
// twice.
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace gemhop::levels {

class ForkPool {
public:
    // Runs in the copy; writes its result to the descriptor.
    using Job = std::function<void(int fd)>;

    struct Done {
        int id = 0;
        std::string output;
        bool ok = false;      // the job returned and the copy exited normally
        std::string failure;  // why not
    };

    ForkPool(int jobs, double timeoutSeconds);
    ~ForkPool();
    ForkPool(const ForkPool&) = delete;
    ForkPool& operator=(const ForkPool&) = delete;

    // Starts the job in a copy and returns its id; while all places are taken it first waits,
    // keeping what finished meanwhile for the next wait().
    int start(Job job);
    // What finished since the last call; waits for at least one when some still run.
    std::vector<Done> wait();
    int running() const { return static_cast<int>(running_.size()); }
    int capacity() const { return jobs_; }

    // Runs one job in a copy and waits for it (the copy's result, or its failure).
    static Done runOnce(const Job& job, double timeoutSeconds);
    // Writes all of `data` to the descriptor; false when the reader has gone.
    static bool writeAll(int fd, const void* data, size_t size);

private:
    struct Copy {
        int id;
        pid_t pid;
        int fd;
        std::string output;
        double started;
    };
    void gather(int timeoutMs);
    void finish(size_t index, bool killed);

    int jobs_;
    double timeout_;
    int nextId_ = 1;
    std::vector<Copy> running_;
    std::vector<Done> finished_;
};

}  // namespace gemhop::levels
