/*
 * Turns a type's encoded name into readable text, then cuts that down to its last part by tracking
 * bracket depth.
 */
#include "framework/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace gemhop {

std::string TypeName::full(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so std::free must release it; on failure the
    // raw name is returned.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string TypeName::simple(const std::type_info& type) {
    std::string name = full(type);
    // The last "::" outside template arguments and parentheses ("(anonymous namespace)::X").
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == '<' || c == '(') ++depth;
        else if (c == '>' || c == ')') --depth;
        else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            // For "gemhop::Pool<gemhop::Coin>" start becomes 8 and the inner "::" is passed over
            // at depth 1, giving "Pool<gemhop::Coin>".
            start = i + 2;
            ++i;
        }
    }
    return name.substr(start);
}

}  // namespace gemhop
