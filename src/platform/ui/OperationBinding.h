#pragma once
// A call of an operation by name, set up in data: what a button click, a press
// or release of an on-screen control, or a slider's change does.
//
//     {"target": "LevelManager", "operation": "PauseGame"}
//     {"target": "Dialogs/Skins", "component": "SkinsDialog", "operation": "Select", "argument": 2}
//     {"operation": "Hide"}                       (no target: the widget's own object)
//
// The target is an object path, resolved when the data is loaded (a missing object
// or an object none of whose components has the operation fails the load). The call
// goes to every component of the target that has the operation, or only to the named
// component type. With no argument a slider passes its value.
#include "platform/core/FieldCodec.h"
#include "platform/core/Ref.h"
#include "platform/core/Value.h"

#include <string>

namespace gemhop::platform {

class Object;

struct OperationBinding {
    Ref<Object> target;
    bool hasTarget = false;  // false: the widget's own object
    std::string path;        // the target's path as given, for messages
    std::string component;   // a component type name, or empty for every component
    std::string operation;
    Value argument;          // monostate: none

    // Calls the operation; `self` is the widget's object, `value` the argument used when the
    // binding has none. False (and a logged warning) when nothing received the call.
    bool invoke(Object& self, const Value& value = {}) const;
    // Whether `object` has a component that would receive the call.
    bool receivesOn(const Object& object) const;
};

// A JSON value as an operation argument: null, true/false, integers, numbers, text.
Value valueFromJson(const json& j);
json valueToJson(const Value& v);

template <>
struct FieldCodec<OperationBinding> {
    static void read(OperationBinding& v, const json& j, LoadContext& ctx);
    static json write(const OperationBinding& v);
};

}  // namespace gemhop::platform
