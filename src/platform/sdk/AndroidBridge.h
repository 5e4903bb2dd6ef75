#pragma once
// Our stand-in for the bridge to the Java side of an Android app: static calls and field reads
// on a class named in full, and calls on the objects they return, with the argument shapes
// Java would see. On the desktop the Java classes are stand-ins registered here (JavaClass):
// the few Android classes the game asks about answer from configuration (AndroidSystemClasses),
// the notification plug-in is our own (PushNotificationManager).
//
// Made of: the registered classes by name and the record of every call made. Life:
// process-wide; the engine registers the stand-ins when it starts and removes them at exit.
// Used from the main loop only.
//
// A class that is not registered throws java.lang.ClassNotFoundException; a method or field
// a class does not have, or arguments that do not fit its signature, throw
// java.lang.NoSuchMethodError or NoSuchFieldError, as the real bridge does.
#include "platform/sdk/JavaValue.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gemhop::platform {

// One Java class on the desktop. The defaults throw what Java would for a missing member.
class JavaClass {
public:
    explicit JavaClass(std::string name) : name_(std::move(name)) {}
    virtual ~JavaClass() = default;
    const std::string& name() const { return name_; }

    virtual JavaValue callStatic(std::string_view method, const JavaArgs& args);
    virtual JavaValue getStatic(std::string_view field);
    // A call on an object of this class; `handle` tells which one.
    virtual JavaValue call(std::uint64_t handle, std::string_view method, const JavaArgs& args);

protected:
    // The exception for a method this class does not have with these arguments.
    JavaException noSuchMethod(std::string_view method, const JavaArgs& args) const;

private:
    std::string name_;
};

class AndroidBridge {
public:
    struct Call {
        enum class Kind { StaticMethod, StaticField, Method };
        Kind kind = Kind::StaticMethod;
        std::string className;
        std::string member;
        JavaArgs args;
        std::string text() const;  // "Class.method(args)", "Class.field"
    };

    static JavaValue callStatic(std::string_view className, std::string_view method, const JavaArgs& args = {});
    static JavaValue getStatic(std::string_view className, std::string_view field);
    static JavaValue call(const JavaValue& target, std::string_view method, const JavaArgs& args = {});
    // The app's current activity, as the app's player class publishes it.
    static JavaValue currentActivity();

    static constexpr const char* kActivityHolder = "com.gemhop.app.GameActivity";

    // Registers (or replaces) the class under its name.
    static void registerClass(std::shared_ptr<JavaClass> javaClass);
    static void unregisterClass(std::string_view className);

    // Every call and field read since the last clear, oldest first.
    static const std::vector<Call>& calls();
    static void clearCalls();
};

}  // namespace gemhop::platform
