#pragma once
// The Android classes the game asks about, standing in on the desktop and answering from
// configuration: the app's activity and its package manager (is another app installed?) and
// Google Play services' availability check. The configuration can also make the game believe
// it runs on Android, so that a test can play "services missing" or "app installed".
//
//   com.gemhop.app.GameActivity    static field currentActivity -> the activity
//   android.app.Activity           getPackageManager() -> the package manager
//   android.content.pm.PackageManager  getLaunchIntentForPackage(String) -> an Intent, or null
//                                      when the package is not installed
//   com.google.android.gms.common.GoogleApiAvailability
//                                  static getInstance() -> the availability object
//                                  isGooglePlayServicesAvailable(Activity) -> int (0 = usable)
#include <cstdint>
#include <string>
#include <vector>

namespace gemhop::platform {

struct AndroidSettings {
    bool simulateAndroid = false;
    std::int32_t playServicesResult = 0;  // 0 usable; 1 missing, 2 update required, 3 disabled, 9 invalid …
    std::vector<std::string> installedPackages;
};

class AndroidSystemClasses {
public:
    static constexpr const char* kActivity = "android.app.Activity";
    static constexpr const char* kPackageManager = "android.content.pm.PackageManager";
    static constexpr const char* kIntent = "android.content.Intent";
    static constexpr const char* kGoogleApiAvailability = "com.google.android.gms.common.GoogleApiAvailability";

    // Registers the classes with these answers and sets the platform kind to match.
    static void install(const AndroidSettings& settings);
    // Removes them and goes back to the desktop.
    static void uninstall();
};

}  // namespace gemhop::platform
