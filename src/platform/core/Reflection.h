/*
 * Turns component classes into TypeInfo entries that can be searched and driven at run time.
 * GEMHOP_COMPONENT makes a static initialiser call TypeRegistry::add, which stores the entry and
 * then runs the block after the macro with a TypeBuilder that appends fields and operations to it.
 * The closures appended there keep a pointer to member and cast the Component they are given to
 * the registered class without a check. An entry must therefore be used only on components of that
 * class or of one derived from it.
 */
#pragma once
// The component registry: every component type is registered once with its name,
// base type, factory, fields (read from data, written to dumps) and operations
// callable by name with zero or one argument.
//
//     GEMHOP_COMPONENT(Monster, Component) {
//         t.field("speed", &Monster::speed);
//         t.operation("Disable", &Monster::Disable);
//     }
#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Object.h"
#include "platform/core/Value.h"

#include <functional>
#include <stdexcept>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace gemhop::platform {

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const json&, LoadContext&)> read;
    std::function<json(const Component&)> write;
    // What the field holds, for tools that write data: {"kind": "bool" | "int" | "float" |
    // "string" | "enum" | "object" | "list" | "value"}, an enum with its "enum" type name and
    // its "choices" ([name, value] pairs).
    std::function<json()> describe;
};

struct OperationInfo {
    std::string name;
    std::function<bool(Component&, const Value&)> call;  // false when the argument does not fit
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::type_index baseType = typeid(void);
    // Empty for an abstract type, so test it before calling.
    std::function<std::unique_ptr<Component>()> factory;
    ComponentHooks hooks;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const TypeInfo* base() const;
    // Own fields first, then the base types'.
    const FieldInfo* findField(std::string_view name) const;
    const OperationInfo* findOperation(std::string_view name) const;
    // Same order as findField, but nothing is hidden: if a derived and a base type both have a
    // field "speed", fn gets both.
    void forEachField(const std::function<void(const FieldInfo&)>& fn) const;
    // True for the type itself as well as for its registered bases.
    bool isA(std::type_index other) const;
};

template <class T>
class TypeBuilder;

class TypeRegistry {
public:
    template <class T, class Base>
    static bool add(const char* name, void (*reflect)(TypeBuilder<T>&));

    static const TypeInfo* find(std::string_view name);
    static const TypeInfo* find(std::type_index type);
    template <class T>
    static const TypeInfo* find() { return find(std::type_index(typeid(T))); }
    static std::unique_ptr<Component> create(std::string_view name);
    // Sorted by name, since it walks the map by name. The registry keeps ownership of the entries.
    static std::vector<const TypeInfo*> all();

private:
    static TypeInfo& insert(TypeInfo info);
};

namespace reflect_detail {
// The type's own name without its namespaces and classes ("RewardType").
std::string shortTypeName(const std::type_info& type);

// Compile-time tests for describeField: false in general, true for the specialisation that follows
// each.
template <class M>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class M>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};

// The first matching branch wins, so bool has to come before the integers: std::is_integral is
// true for bool as well. An enum field compiles only if EnumNames has a names list for it.
template <class M>
json describeField() {
    if constexpr (std::is_same_v<M, bool>) {
        return {{"kind", "bool"}};
    } else if constexpr (std::is_enum_v<M>) {
        json choices = json::array();
        for (auto& [name, value] : EnumNames<M>::names) choices.push_back({name, value});
        return {{"kind", "enum"}, {"enum", shortTypeName(typeid(M))}, {"choices", choices}};
    } else if constexpr (std::is_integral_v<M>) {
        return {{"kind", "int"}};
    } else if constexpr (std::is_floating_point_v<M>) {
        return {{"kind", "float"}};
    } else if constexpr (std::is_same_v<M, std::string>) {
        return {{"kind", "string"}};
    } else if constexpr (IsRef<M>::value) {
        return {{"kind", "object"}};
    } else if constexpr (IsList<M>::value) {
        return {{"kind", "list"}};
    } else {
        return {{"kind", "value"}};  // vectors, colours, layer masks, assets: written as JSON
    }
}

// Converts a Value to an operation's parameter type; when the held kind does not fit it returns
// false and leaves out untouched. Numbers cross between int and float: a float 2.7 reaches an int
// parameter as 2, and an int 3 reaches a float parameter as 3.0. An int also fits a bool
// parameter, 0 being false, but a bool does not fit a number.
template <class A>
bool toArgument(const Value& v, A& out) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, bool>) {
        if (auto* b = std::get_if<bool>(&v)) { out = *b; return true; }
        if (auto* i = std::get_if<int>(&v)) { out = *i != 0; return true; }
        return false;
    } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
        if (auto* i = std::get_if<int>(&v)) { out = static_cast<D>(*i); return true; }
        if (auto* f = std::get_if<float>(&v)) { out = static_cast<D>(static_cast<int>(*f)); return true; }
        return false;
    } else if constexpr (std::is_floating_point_v<D>) {
        if (auto* f = std::get_if<float>(&v)) { out = *f; return true; }
        if (auto* i = std::get_if<int>(&v)) { out = static_cast<D>(*i); return true; }
        return false;
    } else if constexpr (std::is_same_v<D, std::string>) {
        if (auto* s = std::get_if<std::string>(&v)) { out = *s; return true; }
        return false;
    } else if constexpr (std::is_same_v<D, Object*>) {
        if (auto* o = std::get_if<Object*>(&v)) { out = *o; return true; }
        // An empty Value passes as a null object; the other parameter types reject it.
        if (std::holds_alternative<std::monostate>(v)) { out = nullptr; return true; }
        return false;
    } else {
        // The condition depends on D, so it fails only when an unsupported type really reaches
        // this branch.
        static_assert(sizeof(D) == 0, "unsupported operation argument type");
    }
}
}  // namespace reflect_detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // The member may belong to a base class of T. A reserved name, "comment" included, throws;
    // under GEMHOP_COMPONENT that happens during static initialisation, where an uncaught
    // exception terminates the program.
    template <class M, class C>
    TypeBuilder& field(const char* name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        // In data "type" names the component and "enabled" is its flag: a field cannot use them.
        if (std::string_view(name) == "type" || std::string_view(name) == "enabled" || std::string_view(name) == "comment")
            throw std::logic_error(info_.name + ": a field cannot be named '" + name + "'");
        info_.fields.push_back(FieldInfo{
            name,
            [member](Component& c, const json& j, LoadContext& ctx) {
                FieldCodec<M>::read(static_cast<T&>(c).*member, j, ctx);
            },
            [member](const Component& c) { return FieldCodec<M>::write(static_cast<const T&>(c).*member); },
            &reflect_detail::describeField<M>});
        return *this;
    }

    // An operation with no argument, or with one; the return value is ignored.
    template <class R, class C>
    TypeBuilder& operation(const char* name, R (C::*method)()) {
        // The Value is ignored, so a call with an argument also succeeds.
        info_.operations.push_back(OperationInfo{name, [method](Component& c, const Value&) {
                                                     (static_cast<T&>(c).*method)();
                                                     return true;
                                                 }});
        return *this;
    }
    template <class R, class C, class A>
    TypeBuilder& operation(const char* name, R (C::*method)(A)) {
        info_.operations.push_back(OperationInfo{name, [method](Component& c, const Value& v) {
                                                     // Decayed to a plain local, so a method taking const
                                                     // std::string& has a string to refer to during the
                                                     // call.
                                                     std::decay_t<A> arg{};
                                                     // A misfit returns before the method runs, leaving
                                                     // the component as it was.
                                                     if (!reflect_detail::toArgument(v, arg)) return false;
                                                     (static_cast<T&>(c).*method)(arg);
                                                     return true;
                                                 }});
        return *this;
    }

private:
    // Under add() this is the registry's own entry, so what the builder appends is visible to
    // lookups directly.
    TypeInfo& info_;
};

// The entry is stored before reflect runs, because the builder has to write into the stored one
// and not into the local that was moved away. The result is always true and exists to initialise
// the macro's static flag.
template <class T, class Base>
bool TypeRegistry::add(const char* name, void (*reflect)(TypeBuilder<T>&)) {
    static_assert(std::is_base_of_v<Component, T>);
    TypeInfo info;
    info.name = name;
    info.type = typeid(T);
    // A type named as its own base becomes the top of its chain. Stored as given, base() would
    // return the same entry again and the loops that climb would not end.
    info.baseType = std::is_same_v<T, Base> ? std::type_index(typeid(void)) : std::type_index(typeid(Base));
    // make_unique<T> does not compile for an abstract class, so the factory is left empty there.
    if constexpr (!std::is_abstract_v<T>)
        info.factory = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    info.hooks = ComponentHooks::of<T>();
    TypeInfo& stored = insert(std::move(info));
    TypeBuilder<T> builder(stored);
    if (reflect) reflect(builder);
    return true;
}

// Saves the path of the object that holds the component. A reference whose target is gone is
// written as null, just like an empty one.
template <class T>
json FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>>::write(const Ref<T>& v) {
    return v ? json(objectPathOf(&v->object())) : json(nullptr);
}

// Null both for a missing object and for an object without a T.
template <class T>
T* FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>>::findTyped(Object* o) {
    return o ? o->getComponent<T>() : nullptr;
}

}  // namespace gemhop::platform

// The first line declares the function so that the flag's initialiser can take its address; the
// last line is an open function header that the braces after the macro complete. Type is pasted
// into identifiers and stored as the registered name, so it must be a plain name without "::".
// GEMHOP_COMPONENT(Monster, Component) defines gemhopReflect_Monster and registers "Monster".
#define GEMHOP_COMPONENT(Type, Base)                                                               \
    static void gemhopReflect_##Type(::gemhop::platform::TypeBuilder<Type>& t);                    \
    [[maybe_unused]] static const bool gemhopRegistered_##Type =                                   \
        ::gemhop::platform::TypeRegistry::add<Type, Base>(#Type, &gemhopReflect_##Type);          \
    static void gemhopReflect_##Type([[maybe_unused]] ::gemhop::platform::TypeBuilder<Type>& t)
