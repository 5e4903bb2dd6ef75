#include "platform/services/AppServices.h"

#include <malloc.h>

#include <atomic>

namespace gemhop::platform {
namespace {
std::atomic<bool> quitFlag{false};
}

void AppServices::quit() { quitFlag.store(true, std::memory_order_relaxed); }
bool AppServices::quitRequested() { return quitFlag.load(std::memory_order_relaxed); }
void AppServices::resetQuit() { quitFlag.store(false, std::memory_order_relaxed); }

void AppServices::reclaimMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace gemhop::platform
