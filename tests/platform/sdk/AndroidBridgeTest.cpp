// The Android bridge stand-in: the Android classes answering from configuration, the errors Java
// would raise, and the record of calls.
#include "platform/sdk/AndroidBridge.h"
#include "platform/sdk/AndroidSystemClasses.h"
#include "platform/services/Platform.h"

#include <gtest/gtest.h>

using namespace gemhop::platform;

namespace {

// Installs the simulated Android classes for the length of one test. The bridge is reached through
// static functions, so its state outlives a test unless it is taken down; the destructor does that
// even when an ASSERT returns early.
struct Installed {
    explicit Installed(const AndroidSettings& settings) {
        AndroidSystemClasses::install(settings);
        // Empties the record so that the counts and indexes a test checks start from zero.
        AndroidBridge::clearCalls();
    }
    ~Installed() { AndroidSystemClasses::uninstall(); }
};

// The installed-app test as the promotion code makes it: activity, package manager, launch intent.
bool launchable(const std::string& package) {
    // Adds three entries to the record of calls: fetching the activity, getPackageManager and
    // getLaunchIntentForPackage.
    auto manager = AndroidBridge::call(AndroidBridge::currentActivity(), "getPackageManager");
    // A monostate stands for Java's null, the answer for a package that is not installed.
    return !std::holds_alternative<std::monostate>(AndroidBridge::call(manager, "getLaunchIntentForPackage", {package}));
}

TEST(AndroidBridge, AnswersTheInstalledAppTestAndTheServicesCheckFromConfiguration) {
    AndroidSettings settings;
    settings.simulateAndroid = true;
    settings.playServicesResult = 1;
    settings.installedPackages = {"com.example.runner"};
    Installed android(settings);
    EXPECT_EQ(Platform::kind(), PlatformKind::Android);
    EXPECT_TRUE(launchable("com.example.runner"));
    EXPECT_FALSE(launchable("com.example.other"));
    auto availability = AndroidBridge::callStatic(AndroidSystemClasses::kGoogleApiAvailability, "getInstance");
    auto result = AndroidBridge::call(availability, "isGooglePlayServicesAvailable", {AndroidBridge::currentActivity()});
    // The comparison covers the type held as well as the number, so the setting must come back as
    // a 32-bit integer.
    EXPECT_EQ(result, JavaValue(std::int32_t{1}));
    // Two launchable checks make three entries each, and getInstance, currentActivity and the
    // availability call make three more: 6 + 3 = 9. Index 2 is therefore the last call of the
    // first check.
    ASSERT_EQ(AndroidBridge::calls().size(), 9u);
    EXPECT_EQ(AndroidBridge::calls()[2].text(),
              "android.content.pm.PackageManager.getLaunchIntentForPackage(\"com.example.runner\")");
}

TEST(AndroidBridge, JavaErrorsForWhatIsNotThere) {
    // With default settings the platform stays Linux, yet the classes are installed all the same.
    // That is why the second case reports a missing method and not a missing class.
    Installed android({});
    EXPECT_EQ(Platform::kind(), PlatformKind::LinuxDesktop);
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* message;
    };
    std::vector<Case> cases = {
        {"unknown class", [] { AndroidBridge::callStatic("com.example.Missing", "run"); },
         "java.lang.ClassNotFoundException: com.example.Missing"},
        {"unknown method", [] { AndroidBridge::callStatic(AndroidSystemClasses::kGoogleApiAvailability, "getOther"); },
         "java.lang.NoSuchMethodError: com.google.android.gms.common.GoogleApiAvailability.getOther()"},
        {"wrong argument type",
         [] { AndroidBridge::call(JavaObject{AndroidSystemClasses::kPackageManager, 1}, "getLaunchIntentForPackage", {std::int32_t{5}}); },
         "java.lang.NoSuchMethodError: android.content.pm.PackageManager.getLaunchIntentForPackage(5)"},
        {"unknown field", [] { AndroidBridge::getStatic(AndroidBridge::kActivityHolder, "other"); },
         "java.lang.NoSuchFieldError: com.gemhop.app.GameActivity.other"},
        {"call on null", [] { AndroidBridge::call(JavaValue{}, "getPackageManager"); },
         "java.lang.NullPointerException: getPackageManager on a null reference"},
    };
    for (auto& c : cases) {
        // ADD_FAILURE is reached only when the call returns normally. The whole text is compared,
        // so the class, the method and the printed arguments all count, as in the (5) for a number
        // passed where a package name belongs.
        try {
            c.call();
            ADD_FAILURE() << c.what << ": no exception";
        } catch (const JavaException& e) {
            EXPECT_STREQ(e.what(), c.message) << c.what;
        }
    }
}

}  // namespace
