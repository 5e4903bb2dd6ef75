#pragma once
// One running game per data folder. Two games on one folder would each hold the progress in
// memory and write it back over the other's (each spends 25 of 1,000 gems; the store ends at
// 975), so the second is refused while the first runs.
//
// Made of: an open lock file in the data folder with an advisory lock (flock) on it. Life:
// acquire() takes the lock and keeps it until the object goes; the system drops it when the
// process ends in any way, so a crash leaves no stale lock behind.
#include <filesystem>
#include <string>

namespace gemhop::platform {

class InstanceLock {
public:
    enum class Result {
        Acquired,  // this process is the only game on the folder
        Held,      // another process holds the lock; `holder` says which, when it is known
        Unknown,   // no lock file could be made (a read-only or full folder): nothing is known
    };

    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes the lock on `file` (created if missing). `detail` says who holds it (Held) or
    // why none could be taken (Unknown).
    Result acquire(const std::filesystem::path& file, std::string& detail);

private:
    int fd_ = -1;
};

}  // namespace gemhop::platform
