/*
 * Holds two process-wide settings, the simulated platform kind and the package identifier, each in
 * a function-local static that is built on first use. A new identifier is stored only after
 * validIdentifier() accepts it. packageIdentifier() returns a reference to the setting itself, so
 * a later change shows through it.
 */
#include "platform/services/Platform.h"

#include "platform/services/Log.h"

namespace gemhop::platform {
namespace {

std::string& identifier() {
    static std::string id = "com.gemhop.game";
    return id;
}

// "com.gemhop.game" passes; "com.gemhop-game" fails at the hyphen, and ".game" at its leading dot.
// Spelled-out ranges keep the locale out of the decision.
bool validIdentifier(std::string_view id) {
    if (id.empty() || id.size() > 255 || id.front() == '.' || id.back() == '.') return false;
    for (char c : id) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
        if (!ok) return false;
    }
    return true;
}

std::optional<PlatformKind>& simulated() {
    static std::optional<PlatformKind> kind;
    return kind;
}

}  // namespace

PlatformKind Platform::kind() { return simulated().value_or(PlatformKind::LinuxDesktop); }

void Platform::simulate(std::optional<PlatformKind> kind) { simulated() = kind; }

const char* Platform::kindName(PlatformKind kind) {
    switch (kind) {
        case PlatformKind::LinuxDesktop: return "LinuxDesktop";
        case PlatformKind::Android: return "Android";
    }
    return "LinuxDesktop";
}

const std::string& Platform::packageIdentifier() { return identifier(); }

bool Platform::setPackageIdentifier(std::string_view id) {
    if (!validIdentifier(id)) {
        Log::warning("Platform: '{}' is not a package identifier; keeping '{}'", id, identifier());
        return false;
    }
    identifier() = std::string(id);
    return true;
}

}  // namespace gemhop::platform
