#pragma once
// What the game may ask about the platform it runs on: its kind and the app's package
// identifier (which the store links of the rating buttons are built from).
#include <optional>
#include <string>
#include <string_view>

namespace gemhop::platform {

enum class PlatformKind { LinuxDesktop, Android };

class Platform {
public:
    // This build is the desktop one, unless the Android stand-ins were configured to make the
    // game believe it runs on Android (tests of the Android paths).
    static PlatformKind kind();
    static void simulate(std::optional<PlatformKind> kind);
    static const char* kindName(PlatformKind kind);

    // A setting; "com.gemhop.game" until set. Only letters, digits, '_' and '.' make a valid
    // identifier: anything else is refused with a warning and the old one stays.
    static const std::string& packageIdentifier();
    static bool setPackageIdentifier(std::string_view id);
};

}  // namespace gemhop::platform
