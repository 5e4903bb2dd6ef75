/*
 * Routes calls written as class name, member name and arguments to the JavaClass object registered
 * under that name, and keeps a bounded record of them. Static calls name their class directly,
 * while a call on an object takes the class name and handle from the JavaObject it is given. The
 * registry and the record share one process-wide BridgeState without a lock, so callers must stay
 * on one thread.
 */
#include "platform/sdk/AndroidBridge.h"

#include <fmt/format.h>

#include <map>

namespace gemhop::platform {

namespace {

struct BridgeState {
    // The transparent comparison lets find take a string_view without building a std::string.
    std::map<std::string, std::shared_ptr<JavaClass>, std::less<>> classes;
    std::vector<AndroidBridge::Call> calls;
};

BridgeState& bridge() {
    static BridgeState s;
    return s;
}

// The reference is good while the class stays registered, since the map's shared_ptr is what this
// code holds it by.
JavaClass& lookUp(std::string_view className) {
    auto it = bridge().classes.find(className);
    if (it == bridge().classes.end()) throw JavaException(fmt::format("java.lang.ClassNotFoundException: {}", className));
    return *it->second;
}

// What the record keeps of a call is bounded: a run that calls in a loop must not grow without end.
constexpr size_t kMaxRecordedCalls = 1000;

void record(AndroidBridge::Call::Kind kind, std::string_view className, std::string_view member, const JavaArgs& args) {
    auto& calls = bridge().calls;
    // Call 1001 pushes out call 1, so the record holds the latest 1000.
    if (calls.size() >= kMaxRecordedCalls) calls.erase(calls.begin());
    calls.push_back({kind, std::string(className), std::string(member), args});
}

}  // namespace

std::string describeJavaValue(const JavaValue& value) {
    struct Describe {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int32_t i) const { return std::to_string(i); }
        // The suffix tells a Java long from an int: 5L against 5.
        std::string operator()(std::int64_t l) const { return std::to_string(l) + "L"; }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(const JavaObject& o) const { return fmt::format("{}@{}", o.className, o.handle); }
    };
    return std::visit(Describe{}, value);
}

std::string describeJavaArgs(const JavaArgs& args) {
    std::string out = "(";
    // The int 1 and the string a give (1, "a"), and an empty list gives ().
    for (size_t i = 0; i < args.size(); ++i) out += (i ? ", " : "") + describeJavaValue(args[i]);
    return out + ")";
}

JavaValue JavaClass::callStatic(std::string_view method, const JavaArgs& args) { throw noSuchMethod(method, args); }

JavaValue JavaClass::getStatic(std::string_view field) {
    throw JavaException(fmt::format("java.lang.NoSuchFieldError: {}.{}", name_, field));
}

JavaValue JavaClass::call(std::uint64_t, std::string_view method, const JavaArgs& args) {
    throw noSuchMethod(method, args);
}

// Returned, not thrown, so that a subclass can end a branch with a throw of its own and needs no
// return value there.
JavaException JavaClass::noSuchMethod(std::string_view method, const JavaArgs& args) const {
    return JavaException(fmt::format("java.lang.NoSuchMethodError: {}.{}{}", name_, method, describeJavaArgs(args)));
}

std::string AndroidBridge::Call::text() const {
    return className + "." + member + (kind == Kind::StaticField ? "" : describeJavaArgs(args));
}

JavaValue AndroidBridge::callStatic(std::string_view className, std::string_view method, const JavaArgs& args) {
    // Recorded before the lookup, so a call that ends in an exception still shows up in calls().
    record(Call::Kind::StaticMethod, className, method, args);
    return lookUp(className).callStatic(method, args);
}

JavaValue AndroidBridge::getStatic(std::string_view className, std::string_view field) {
    record(Call::Kind::StaticField, className, field, {});
    return lookUp(className).getStatic(field);
}

JavaValue AndroidBridge::call(const JavaValue& target, std::string_view method, const JavaArgs& args) {
    const auto* object = std::get_if<JavaObject>(&target);
    // Anything but an object ends here, a number as much as null. With no class name to file it
    // under, the attempt is not recorded.
    if (!object) throw JavaException(fmt::format("java.lang.NullPointerException: {} on a null reference", method));
    record(Call::Kind::Method, object->className, method, args);
    return lookUp(object->className).call(object->handle, method, args);
}

// Goes through getStatic, so it is recorded as a field read and throws if the holder class is not
// registered.
JavaValue AndroidBridge::currentActivity() { return getStatic(kActivityHolder, "currentActivity"); }

void AndroidBridge::registerClass(std::shared_ptr<JavaClass> javaClass) {
    if (!javaClass) return;
    std::string name = javaClass->name();
    bridge().classes[name] = std::move(javaClass);
}

void AndroidBridge::unregisterClass(std::string_view className) {
    auto it = bridge().classes.find(className);
    if (it != bridge().classes.end()) bridge().classes.erase(it);
}

// This is the live record, not a copy: the next bridge call may move or drop its entries, so copy
// what must outlast it.
const std::vector<AndroidBridge::Call>& AndroidBridge::calls() { return bridge().calls; }
void AndroidBridge::clearCalls() { bridge().calls.clear(); }

}  // namespace gemhop::platform
