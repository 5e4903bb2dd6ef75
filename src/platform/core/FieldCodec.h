/*
 * Converts fields between JSON and C++ values, with the codec picked at compile time from the
 * field's type. A read checks the kind of JSON value it was given and throws FieldError on a
 * mismatch; the list codec calls the codec of its element type and adds the item index to errors
 * passing through. Plain values are set immediately and asset names are looked up during the read,
 * but object and component paths go to LoadContext::deferReference, to be resolved once all
 * objects exist.
 */
#pragma once
// Reading fields from data (JSON) and writing them back (for dumps), by C++ type.
#include "platform/core/Assets.h"
#include "platform/core/DataError.h"
#include "platform/core/LoadContext.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace gemhop::platform {

using json = nlohmann::json;
class Object;
class Component;

// Needs Object only as a forward declaration, so code that includes this header can get an
// object's path without Object.h.
std::string objectPathOf(const Object* object);

// Names for enum values read from data; without names an enum reads as an integer.
template <class E>
struct EnumNames {
    // Each enum type gets its own list. Its order matters when two names share a value: a read
    // accepts either, a write gives the first.
    static inline std::vector<std::pair<std::string, int>> names;
};

// The primary template has no body, so a field type without a codec fails to compile. The second
// parameter lets enable_if pick specialisations for whole families such as integers or enums.
template <class T, class = void>
struct FieldCodec;

namespace codec_detail {
inline float number(const json& j) {
    if (!j.is_number()) throw FieldError("expected a number, got " + std::string(j.type_name()));
    return j.get<float>();
}
// The fallback stands in only for a missing element; one that is present but not a number still
// throws.
inline float component(const json& j, size_t i, float fallback) {
    return i < j.size() ? number(j[i]) : fallback;
}
// Whether an integer JSON value fits T, compared without wrapping (4294967296 is not 0).
template <class T>
bool fits(const json& j) {
    using Limits = std::numeric_limits<T>;
    // Unsigned values are handled first, because one above the int64 maximum would turn negative
    // in the signed path below.
    if (j.is_number_unsigned()) return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max());
    if (!j.is_number_integer()) return false;
    std::int64_t v = j.get<std::int64_t>();
    // For an 8-bit signed T, -129 fails against the minimum of -128; an unsigned T refuses every
    // negative value.
    if (v < 0) return Limits::is_signed && v >= static_cast<std::int64_t>(Limits::min());
    return static_cast<std::uint64_t>(v) <= static_cast<std::uint64_t>(Limits::max());
}
template <class T>
T integer(const json& j) {
    // A value written as 3.0 is refused too, since the JSON library stores it as floating point.
    if (!j.is_number_integer()) throw FieldError("expected an integer, got " + std::string(j.type_name()));
    if (!fits<T>(j))
        throw FieldError("the integer " + j.dump() + " is out of range (" + std::to_string(std::numeric_limits<T>::min()) +
                         " to " + std::to_string(std::numeric_limits<T>::max()) + ")");
    return j.get<T>();
}
// A physics layer number, 0..31.
inline bool isLayer(const json& j) { return fits<int>(j) && j.get<int>() >= 0 && j.get<int>() <= 31; }
inline void expectArray(const json& j, size_t minSize, size_t maxSize, const char* what) {
    if (!j.is_array() || j.size() < minSize || j.size() > maxSize)
        throw FieldError(std::string("expected ") + what);
}
}  // namespace codec_detail

template <>
struct FieldCodec<bool> {
    // An integer counts as true unless it is zero. It is compared at 64 bits, so 4294967296 reads
    // as true instead of being cut to 0; 1.0 is refused.
    static void read(bool& v, const json& j, LoadContext&) {
        if (j.is_boolean()) v = j.get<bool>();
        else if (j.is_number_integer()) v = j.is_number_unsigned() ? j.get<std::uint64_t>() != 0 : j.get<std::int64_t>() != 0;
        else throw FieldError("expected true or false, got " + std::string(j.type_name()));
    }
    static json write(const bool& v) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void read(T& v, const json& j, LoadContext&) {
        v = codec_detail::integer<T>(j);
    }
    static json write(const T& v) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void read(T& v, const json& j, LoadContext&) {
        if (!j.is_number()) throw FieldError("expected a number, got " + std::string(j.type_name()));
        v = j.get<T>();
    }
    static json write(const T& v) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void read(T& v, const json& j, LoadContext&) {
        // An integer need not match a listed value; it only has to fit int.
        if (j.is_number_integer()) { v = static_cast<T>(codec_detail::integer<int>(j)); return; }
        if (j.is_string()) {
            for (auto& [name, value] : EnumNames<T>::names)
                if (name == j.get<std::string>()) { v = static_cast<T>(value); return; }
            throw FieldError("unknown value '" + j.get<std::string>() + "'");
        }
        throw FieldError("expected a name or an integer, got " + std::string(j.type_name()));
    }
    static json write(const T& v) {
        for (auto& [name, value] : EnumNames<T>::names)
            if (value == static_cast<int>(v)) return name;
        // A value without a name is written as its integer, a form that read also accepts.
        return static_cast<int>(v);
    }
};

template <>
struct FieldCodec<std::string> {
    static void read(std::string& v, const json& j, LoadContext&) {
        if (!j.is_string()) throw FieldError("expected text, got " + std::string(j.type_name()));
        v = j.get<std::string>();
    }
    static json write(const std::string& v) { return v; }
};

template <>
struct FieldCodec<Vec2> {
    static void read(Vec2& v, const json& j, LoadContext&) {
        codec_detail::expectArray(j, 2, 2, "[x, y]");
        v = {codec_detail::number(j[0]), codec_detail::number(j[1])};
    }
    static json write(const Vec2& v) { return json::array({v.x, v.y}); }
};

template <>
struct FieldCodec<Vec3> {
    static void read(Vec3& v, const json& j, LoadContext&) {
        codec_detail::expectArray(j, 2, 3, "[x, y] or [x, y, z]");
        v = {codec_detail::number(j[0]), codec_detail::number(j[1]), codec_detail::component(j, 2, 0)};
    }
    static json write(const Vec3& v) { return json::array({v.x, v.y, v.z}); }
};

// Colours: [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
    static void read(Color& v, const json& j, LoadContext&);
    static json write(const Color& v) { return json::array({v.r, v.g, v.b, v.a}); }
};

// Layer masks: a list of layer numbers, or {"bits": n}.
template <>
struct FieldCodec<LayerMask> {
    static void read(LayerMask& v, const json& j, LoadContext&);
    static json write(const LayerMask& v);
};

template <class T>
struct FieldCodec<AssetRef<T>> {
    static void read(AssetRef<T>& v, const json& j, LoadContext& ctx) {
        if (j.is_null()) { v = {}; return; }
        if (!j.is_string()) throw FieldError("expected an asset name, got " + std::string(j.type_name()));
        v.name = j.get<std::string>();
        v.asset = ctx.assets().template find<T>(v.name);
        if (!v.asset) throw FieldError("no asset named '" + v.name + "'");
    }
    // Goes by the resolved asset, so a reference without one is written as null even if its name
    // is set.
    static json write(const AssetRef<T>& v) { return v.asset ? json(v.name) : json(nullptr); }
};

template <>
struct FieldCodec<Ref<Object>> {
    static void read(Ref<Object>& v, const json& j, LoadContext& ctx);
    static json write(const Ref<Object>& v);
};

// A component reference: the path of an object that carries a component of that type.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static void read(Ref<T>& v, const json& j, LoadContext& ctx) {
        if (j.is_null()) { v = {}; return; }
        if (!j.is_string()) throw FieldError("expected an object path, got " + std::string(j.type_name()));
        // The path is copied into the callback for its error message because j may be gone when
        // the callback runs; v is held by reference and must not move before then.
        ctx.deferReference(j.get<std::string>(), [&v, path = j.get<std::string>()](Object* o) {
            T* c = findTyped(o);
            if (!c) throw FieldError("object '" + path + "' has no component of the wanted type");
            v = Ref<T>(c);
        });
    }
    static json write(const Ref<T>& v);
    static T* findTyped(Object* o);
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void read(std::vector<T>& v, const json& j, LoadContext& ctx) {
        if (!j.is_array()) throw FieldError("expected a list, got " + std::string(j.type_name()));
        v.clear();
        // Sized once, before any item is read: items such as Ref keep a reference to v[i] until
        // their deferred assignment, and growing the vector afterwards could leave that reference
        // dangling.
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            try {
                FieldCodec<T>::read(v[i], j[i], ctx);
            } catch (const FieldError& e) {
                // Nested lists stack the prefixes, as in "item 2: item 0: expected ...". Errors
                // from deferred assignments arise later and do not pass through here.
                throw FieldError("item " + std::to_string(i) + ": " + e.what());
            }
        }
    }
    static json write(const std::vector<T>& v) {
        json out = json::array();
        for (auto& item : v) out.push_back(FieldCodec<T>::write(item));
        return out;
    }
};

}  // namespace gemhop::platform
