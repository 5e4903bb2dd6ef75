#pragma once
// One promoted app, as the promotion list names it: its id (which also names its cache
// files), display name, Android package, icon URL, optional large picture and video URLs,
// the link opened when it is touched, and its weight in the first random pick.
//
// Read from one object of the list (a JSON array kept in the store under "APP_PROMOTION").
// Every value is taken in its text form, so a number given for "id" becomes its decimal text;
// "score" is that text read as a whole decimal number. "full_image", "video" and "active" may
// be missing. An entry without one of the other keys, with a value that has no text form (an
// object, a list, null) or with a score that is not a whole number in range is refused with the
// reason; the list skips it.
#include "platform/core/FieldCodec.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace gemhop {

struct AppPromotionData {
    std::string id;
    std::string name;
    std::string package;
    std::string image;
    std::string fullImage;
    std::string link;
    std::string video;
    std::int32_t score = 0;

    static std::optional<AppPromotionData> FromJson(const nlohmann::json& entry, std::string& why);
    nlohmann::json ToJson() const;

    // The name as it ends the analytics event names: every space made an underscore.
    std::string UnderscoredName() const;

    bool operator==(const AppPromotionData&) const = default;
};

}  // namespace gemhop

namespace gemhop::platform {

// Written to dumps as the list's own keys; read back from the same shape.
template <>
struct FieldCodec<gemhop::AppPromotionData> {
    static void read(gemhop::AppPromotionData& v, const json& j, LoadContext&);
    static json write(const gemhop::AppPromotionData& v) { return v.ToJson(); }
};

}  // namespace gemhop::platform
