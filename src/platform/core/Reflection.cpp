/*
 * Keeps one process-wide table of component descriptions and answers lookups by name or by C++
 * type. insert() fills two maps: the one by name owns the entries, the one by type points into it.
 * The field, operation and isA queries start at a type and climb through base(), which looks up
 * the parent in the same table at each step, so the order in which types were registered does not
 * matter to them.
 */
#include "platform/core/Reflection.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <memory>

namespace gemhop::platform {
namespace {

struct Registry {
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName;
    std::map<std::type_index, TypeInfo*> byType;
};

// Built on first use, so registrations that run during static initialisation find the maps ready
// whichever source file comes first.
Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

TypeInfo& TypeRegistry::insert(TypeInfo info) {
    auto& r = registry();
    auto owned = std::make_unique<TypeInfo>(std::move(info));
    TypeInfo* raw = owned.get();
    r.byType[raw->type] = raw;
    r.byName[raw->name] = std::move(owned);
    return *raw;
}

const TypeInfo* TypeRegistry::find(std::string_view name) {
    auto& r = registry();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::find(std::type_index type) {
    auto& r = registry();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

// Null for an unknown name and for a type without a factory, which is how add() stores an abstract
// class.
std::unique_ptr<Component> TypeRegistry::create(std::string_view name) {
    const TypeInfo* t = find(name);
    if (!t || !t->factory) return nullptr;
    auto c = t->factory();
    c->setTypeInfo(t);
    c->setHooks(t->hooks);
    return c;
}

std::vector<const TypeInfo*> TypeRegistry::all() {
    std::vector<const TypeInfo*> out;
    for (auto& [name, t] : registry().byName) out.push_back(t.get());
    return out;
}

// void marks the top of a chain; a base type that was not registered also gives null and ends the
// climb there.
const TypeInfo* TypeInfo::base() const {
    return baseType == std::type_index(typeid(void)) ? nullptr : TypeRegistry::find(baseType);
}

// The search goes from derived to base, so a derived field hides a base field of the same name.
const FieldInfo* TypeInfo::findField(std::string_view n) const {
    for (const TypeInfo* t = this; t; t = t->base())
        for (auto& f : t->fields)
            if (f.name == n) return &f;
    return nullptr;
}

const OperationInfo* TypeInfo::findOperation(std::string_view n) const {
    for (const TypeInfo* t = this; t; t = t->base())
        for (auto& op : t->operations)
            if (op.name == n) return &op;
    return nullptr;
}

void TypeInfo::forEachField(const std::function<void(const FieldInfo&)>& fn) const {
    for (const TypeInfo* t = this; t; t = t->base())
        for (auto& f : t->fields) fn(f);
}

bool TypeInfo::isA(std::type_index other) const {
    for (const TypeInfo* t = this; t; t = t->base())
        if (t->type == other) return true;
    return false;
}

std::string reflect_detail::shortTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns malloc'ed memory, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && full ? full.get() : type.name();
    auto colon = name.rfind("::");
    // "gemhop::platform::RewardType" has its last "::" at 16, so the name starts at 18:
    // "RewardType".
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace gemhop::platform
