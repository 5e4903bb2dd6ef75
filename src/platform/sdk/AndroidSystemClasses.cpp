/*
 * Registers a small chain of Java classes whose answers come from AndroidSettings. The holder's
 * static field yields an activity, the activity yields a package manager, and that yields an
 * intent or null; the Play services class takes the same activity as its argument. The objects
 * passed along are just a class name and a handle, and the bridge uses the name to find the class
 * that answers the next call.
 */
#include "platform/sdk/AndroidSystemClasses.h"

#include "platform/sdk/AndroidBridge.h"
#include "platform/services/Platform.h"

#include <algorithm>
#include <memory>

namespace gemhop::platform {

namespace {

// Compares the exact class name; Java inheritance plays no part, so an object of a subclass would
// not match.
bool isObjectOf(const JavaValue& v, std::string_view className) {
    auto* o = std::get_if<JavaObject>(&v);
    return o && o->className == className;
}

class ActivityHolder : public JavaClass {
public:
    ActivityHolder() : JavaClass(AndroidBridge::kActivityHolder) {}
    JavaValue getStatic(std::string_view field) override {
        // There is one activity, so its handle is a fixed 1 and Activity::call ignores the handle
        // it gets.
        if (field == "currentActivity") return JavaObject{AndroidSystemClasses::kActivity, 1};
        return JavaClass::getStatic(field);
    }
};

class Activity : public JavaClass {
public:
    Activity() : JavaClass(AndroidSystemClasses::kActivity) {}
    JavaValue call(std::uint64_t, std::string_view method, const JavaArgs& args) override {
        if (method == "getPackageManager" && args.empty()) return JavaObject{AndroidSystemClasses::kPackageManager, 1};
        throw noSuchMethod(method, args);
    }
};

class PackageManager : public JavaClass {
public:
    explicit PackageManager(std::vector<std::string> installed)
        : JavaClass(AndroidSystemClasses::kPackageManager), installed_(std::move(installed)) {}
    JavaValue call(std::uint64_t, std::string_view method, const JavaArgs& args) override {
        // The size is tested before args[0] is read, and the type before std::get, which would
        // otherwise throw a C++ exception instead of the Java one.
        if (method != "getLaunchIntentForPackage" || args.size() != 1 || !std::holds_alternative<std::string>(args[0]))
            throw noSuchMethod(method, args);
        auto it = std::find(installed_.begin(), installed_.end(), std::get<std::string>(args[0]));
        if (it == installed_.end()) return std::monostate{};
        // The handle is the position in the list plus one: the second installed package gives 2. A
        // package listed twice gets the handle of its first entry.
        return JavaObject{AndroidSystemClasses::kIntent, static_cast<std::uint64_t>(it - installed_.begin()) + 1};
    }

private:
    std::vector<std::string> installed_;
};

class GoogleApiAvailability : public JavaClass {
public:
    explicit GoogleApiAvailability(std::int32_t result)
        : JavaClass(AndroidSystemClasses::kGoogleApiAvailability), result_(result) {}
    JavaValue callStatic(std::string_view method, const JavaArgs& args) override {
        if (method == "getInstance" && args.empty()) return JavaObject{name(), 1};
        throw noSuchMethod(method, args);
    }
    JavaValue call(std::uint64_t, std::string_view method, const JavaArgs& args) override {
        // A null or any other object as the argument counts as a signature mismatch and throws.
        if (method == "isGooglePlayServicesAvailable" && args.size() == 1 && isObjectOf(args[0], AndroidSystemClasses::kActivity))
            return result_;
        throw noSuchMethod(method, args);
    }

private:
    std::int32_t result_;
};

}  // namespace

void AndroidSystemClasses::install(const AndroidSettings& settings) {
    AndroidBridge::registerClass(std::make_shared<ActivityHolder>());
    AndroidBridge::registerClass(std::make_shared<Activity>());
    // The list is copied here, so later changes to the settings need another install, which
    // replaces the classes.
    AndroidBridge::registerClass(std::make_shared<PackageManager>(settings.installedPackages));
    // The plain base class is enough: an intent is tested for null, and any method called on it
    // throws NoSuchMethodError.
    AndroidBridge::registerClass(std::make_shared<JavaClass>(kIntent));
    AndroidBridge::registerClass(std::make_shared<GoogleApiAvailability>(settings.playServicesResult));
    Platform::simulate(settings.simulateAndroid ? std::optional(PlatformKind::Android) : std::nullopt);
}

void AndroidSystemClasses::uninstall() {
    // Must name each class that install registers, or that class would go on answering afterwards.
    for (const char* name : {AndroidBridge::kActivityHolder, kActivity, kPackageManager, kIntent, kGoogleApiAvailability})
        AndroidBridge::unregisterClass(name);
    Platform::simulate(std::nullopt);
}

}  // namespace gemhop::platform
