#include "platform/render/RendererChoice.h"

#include "platform/services/Log.h"
#include "platform/store/KeyValueStore.h"

#include <system_error>

namespace gemhop::platform {

namespace fs = std::filesystem;

std::optional<RendererChoice::Kind> RendererChoice::parse(std::string_view word) {
    if (word == "software") return Kind::Software;
    if (word == "accelerated") return Kind::Accelerated;
    return std::nullopt;
}

const char* RendererChoice::name(Kind kind) { return kind == Kind::Software ? "software" : "accelerated"; }

bool RendererChoice::machineHasGpu(const fs::path& devices) {
#ifdef __linux__
    std::error_code ec;
    if (fs::exists(devices / "nvidiactl", ec)) return true;
    for (fs::directory_iterator it(devices / "dri", ec), end; !ec && it != end; it.increment(ec)) {
        std::string file = it->path().filename().string();
        if (file.starts_with("card") || file.starts_with("renderD")) return true;
    }
    return false;
#else
    (void)devices;
    return true;  // no cheap look elsewhere: the trial decides
#endif
}

RendererChoice RendererChoice::decide(const KeyValueStore& store, const fs::path& devices) {
    // A value that is not one of the two words (an older or edited store) counts as none.
    if (auto player = parse(store.getString(kPlayerKey))) return {*player, false};
    // What a start found is still checked: a GPU renderer that has become a software one
    // (a driver gone) is dropped again and the finding corrected.
    if (auto found = parse(store.getString(kFoundKey))) return {*found, *found == Kind::Accelerated};
    if (!machineHasGpu(devices)) return {Kind::Software, false};
    return {Kind::Accelerated, true};
}

bool RendererChoice::setPlayerChoice(KeyValueStore& store, std::string_view choice) {
    if (choice == "auto") {
        store.deleteKey(kPlayerKey);
        store.deleteKey(kFoundKey);
    } else if (auto kind = parse(choice)) {
        store.setString(kPlayerKey, name(*kind));
    } else {
        return false;
    }
    store.flush();
    return true;
}

void RendererChoice::rememberFound(KeyValueStore& store, Kind found) {
    if (store.getString(kFoundKey) == name(found)) return;
    store.setString(kFoundKey, name(found));
    if (!store.flush()) Log::warning("What the window draws with could not be remembered; the next start looks again");
}

}  // namespace gemhop::platform
