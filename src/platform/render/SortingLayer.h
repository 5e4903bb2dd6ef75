#pragma once
// A sorting layer by name (see RenderSettings); data files give the name as text,
// and a name that is not in the project's list fails the load.
#include "platform/core/FieldCodec.h"
#include "platform/render/RenderSettings.h"

#include <string>

namespace gemhop::platform {

class SortingLayer {
public:
    SortingLayer() = default;
    // An unknown name falls back on "Default" (with a logged error); data files are stricter.
    explicit SortingLayer(std::string name);

    const std::string& name() const { return name_; }
    // Back-to-front position in the project's list.
    int index() const {
        if (generation_ != RenderSettings::generation()) resolve();
        return index_;
    }
    bool operator==(const SortingLayer& o) const { return name_ == o.name_; }

private:
    void resolve() const;

    std::string name_ = "Default";
    mutable int index_ = 0;
    mutable unsigned generation_ = 0;
};

template <>
struct FieldCodec<SortingLayer> {
    static void read(SortingLayer& v, const json& j, LoadContext&) {
        if (!j.is_string()) throw FieldError("expected a sorting layer name, got " + std::string(j.type_name()));
        const auto& s = RenderSettings::current();
        if (s.sortingLayerIndex(j.get<std::string>()) < 0) {
            std::string known;
            for (auto& n : s.sortingLayers) known += (known.empty() ? "" : ", ") + n;
            throw FieldError("unknown sorting layer '" + j.get<std::string>() + "' (known: " + known + ")");
        }
        v = SortingLayer(j.get<std::string>());
    }
    static json write(const SortingLayer& v) { return v.name(); }
};

}  // namespace gemhop::platform
