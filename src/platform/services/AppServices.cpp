#include "platform/services/AppServices.h"

#include <malloc.h>
#include <signal.h>

#include <atomic>

namespace gemhop::platform {
namespace {

std::atomic<bool> quitFlag{false};
// Written by the signal handler: a lock-free atomic is safe there.
std::atomic<int> stopSignalNumber{0};
static_assert(std::atomic<int>::is_always_lock_free);

void onStopSignal(int signal) {
    int none = 0;
    stopSignalNumber.compare_exchange_strong(none, signal);
}

}  // namespace

void AppServices::quit() { quitFlag.store(true, std::memory_order_relaxed); }
bool AppServices::quitRequested() {
    return quitFlag.load(std::memory_order_relaxed) || stopSignalNumber.load(std::memory_order_relaxed) != 0;
}
void AppServices::resetQuit() { quitFlag.store(false, std::memory_order_relaxed); }

void AppServices::quitOnStopSignals() {
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // a write or a wait in progress carries on
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

int AppServices::stopSignal() { return stopSignalNumber.load(std::memory_order_relaxed); }

void AppServices::reclaimMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace gemhop::platform
