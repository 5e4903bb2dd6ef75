#include "platform/ui/OperationBinding.h"

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/services/Log.h"

namespace gemhop::platform {

namespace {
bool matches(const OperationBinding& b, const Component& c) {
    if (c.destroyed() || !c.hasOperation(b.operation)) return false;
    return b.component.empty() || c.typeName() == b.component;
}
}  // namespace

bool OperationBinding::receivesOn(const Object& object) const {
    for (auto& c : object.components())
        if (matches(*this, *c)) return true;
    return false;
}

bool OperationBinding::invoke(Object& self, const Value& value) const {
    Object* o = hasTarget ? target.get() : &self;
    if (!o) {
        Log::warning("'{}' of '{}': the object '{}' is gone", operation, self.path(), path);
        return false;
    }
    const Value& arg = std::holds_alternative<std::monostate>(argument) ? value : argument;
    bool received = false;
    // Copy the list: an operation may add or remove components.
    std::vector<Component*> receivers;
    for (auto& c : o->components())
        if (matches(*this, *c)) receivers.push_back(c.get());
    for (Component* c : receivers) received |= c->callOperation(operation, arg);
    if (receivers.empty())
        Log::warning("'{}' of '{}': no component of '{}' has that operation", operation, self.path(), o->path());
    return received;
}

Value valueFromJson(const json& j) {
    if (j.is_null()) return std::monostate{};
    if (j.is_boolean()) return j.get<bool>();
    if (j.is_number_integer()) return j.get<int>();
    if (j.is_number()) return j.get<float>();
    if (j.is_string()) return j.get<std::string>();
    throw FieldError("an argument is null, true or false, a number or text");
}

json valueToJson(const Value& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* i = std::get_if<int>(&v)) return *i;
    if (auto* f = std::get_if<float>(&v)) return *f;
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* o = std::get_if<Object*>(&v)) return *o ? json(objectPathOf(*o)) : json(nullptr);
    return nullptr;
}

void FieldCodec<OperationBinding>::read(OperationBinding& v, const json& j, LoadContext& ctx) {
    if (!j.is_object()) throw FieldError("expected {\"target\": path, \"operation\": name}");
    for (auto& [key, value] : j.items())
        if (key != "target" && key != "component" && key != "operation" && key != "argument")
            throw FieldError("unknown key '" + key + "' (target, component, operation, argument)");
    if (!j.contains("operation") || !j["operation"].is_string() || j["operation"].get<std::string>().empty())
        throw FieldError("an operation name is needed");
    v = OperationBinding{};
    v.operation = j["operation"].get<std::string>();
    if (j.contains("component")) {
        if (!j["component"].is_string()) throw FieldError("'component' is a type name");
        v.component = j["component"].get<std::string>();
        if (!TypeRegistry::find(v.component)) throw FieldError("no component type named '" + v.component + "'");
    }
    if (j.contains("argument")) v.argument = valueFromJson(j["argument"]);
    if (j.contains("target") && !j["target"].is_null()) {
        if (!j["target"].is_string()) throw FieldError("'target' is an object path");
        v.path = j["target"].get<std::string>();
        v.hasTarget = true;
        ctx.deferReference(v.path, [&v](Object* o) {
            if (!v.receivesOn(*o))
                throw FieldError("no component of '" + v.path + "' has the operation '" + v.operation + "'" +
                                 (v.component.empty() ? "" : " (in " + v.component + ")"));
            v.target = Ref<Object>(o);
        });
    }
}

json FieldCodec<OperationBinding>::write(const OperationBinding& v) {
    json j;
    if (v.hasTarget) j["target"] = v.target ? json(objectPathOf(v.target.get())) : json(v.path);
    if (!v.component.empty()) j["component"] = v.component;
    j["operation"] = v.operation;
    if (!std::holds_alternative<std::monostate>(v.argument)) j["argument"] = valueToJson(v.argument);
    return j;
}

}  // namespace gemhop::platform
