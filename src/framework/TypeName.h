#pragma once
// Readable names of C++ types for messages and for objects named after a type:
// the full name with its namespaces ("gemhop::IngameConsole") and the simple name
// without them ("IngameConsole").
#include <string>
#include <typeinfo>

namespace gemhop {

class TypeName {
public:
    static std::string full(const std::type_info& type);
    // The full name with every namespace or enclosing class in front of the last part
    // removed; template arguments are kept as written ("Pool<gemhop::Coin>").
    static std::string simple(const std::type_info& type);

    template <class T>
    static std::string fullOf() { return full(typeid(T)); }
    template <class T>
    static std::string simpleOf() { return simple(typeid(T)); }
};

}  // namespace gemhop
