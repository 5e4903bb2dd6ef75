/*
 * Parses colours, layer masks and object references out of JSON, and turns the latter two back
 * into JSON. Input of the wrong shape raises FieldError. Colours and masks are filled in at once,
 * while an object reference is handed to the load context and set later.
 */
#include "platform/core/FieldCodec.h"

#include "platform/core/Object.h"

#include <cstdlib>

namespace gemhop::platform {

void FieldCodec<Color>::read(Color& v, const json& j, LoadContext&) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        bool hex = s.size() == 7 || s.size() == 9;
        for (size_t i = 1; hex && i < s.size(); ++i) hex = std::isxdigit(static_cast<unsigned char>(s[i]));
        if (s.empty() || s[0] != '#' || !hex) throw FieldError("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
        // Two hex digits become a value in 0..1: in "#ff8000", part(1) is 255/255 = 1, part(3) is
        // 128/255, about 0.502, and part(5) is 0.
        auto part = [&](size_t i) { return static_cast<float>(std::strtol(s.substr(i, 2).c_str(), nullptr, 16)) / 255.0f; };
        v = {part(1), part(3), part(5), s.size() == 9 ? part(7) : 1.0f};
        return;
    }
    codec_detail::expectArray(j, 3, 4, "a colour [r, g, b] or [r, g, b, a]");
    v = {codec_detail::number(j[0]), codec_detail::number(j[1]), codec_detail::number(j[2]),
         codec_detail::component(j, 3, 1.0f)};
}

void FieldCodec<LayerMask>::read(LayerMask& v, const json& j, LoadContext&) {
    if (j.is_object() && j.contains("bits") && j["bits"].is_number_unsigned()) {
        v.bits = codec_detail::integer<unsigned>(j["bits"]);
        return;
    }
    if (!j.is_array()) throw FieldError("expected a list of layer numbers");
    v.bits = 0;
    for (auto& item : j) {
        if (!codec_detail::isLayer(item))
            throw FieldError("layers are numbers 0..31, got " + item.dump());
        // The list [0, 3] gives 1 | 8 = 9; a repeated layer changes nothing.
        v.bits |= 1u << item.get<int>();
    }
}

json FieldCodec<LayerMask>::write(const LayerMask& v) {
    json out = json::array();
    for (int i = 0; i < 32; ++i)
        if (v.contains(i)) out.push_back(i);
    return out;
}

void FieldCodec<Ref<Object>>::read(Ref<Object>& v, const json& j, LoadContext& ctx) {
    if (j.is_null()) {
        v = {};
        return;
    }
    if (!j.is_string()) throw FieldError("expected an object path, got " + std::string(j.type_name()));
    // The callback writes through a reference to v, so the field must stay at the same address
    // until the context runs it.
    ctx.deferReference(j.get<std::string>(), [&v](Object* o) { v = Ref<Object>(o); });
}

json FieldCodec<Ref<Object>>::write(const Ref<Object>& v) { return v ? json(v->path()) : json(nullptr); }

}  // namespace gemhop::platform
