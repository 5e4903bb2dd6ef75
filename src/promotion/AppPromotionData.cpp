/*
 * Turns one JSON object of the promotion list into an AppPromotionData and back. FromJson pulls
 * each key through readKey, which relies on textOf to bring strings, numbers and booleans to text,
 * and then parses the score from its text. A refused entry yields no value and a reason in `why`,
 * which the field codec turns into an exception.
 */
#include "promotion/AppPromotionData.h"

#include <charconv>

namespace gemhop {

namespace {

// The text form of a JSON value: strings as they are, numbers in decimal, booleans as
// "true"/"false". Objects, lists and null have none.
std::optional<std::string> textOf(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer() || value.is_number_unsigned() || value.is_boolean()) return value.dump();
    // The score depends on this branch: 5.0 becomes "5" and is accepted, while 4.5 stays "4.5" and
    // is later refused as not whole.
    if (value.is_number_float()) {
        double d = value.get<double>();
        // A whole float (5.0) reads as "5", as its text form elsewhere would. The range comes
        // first: a float beyond any whole number (1e25) must not be converted to one.
        if (d > -1e15 && d < 1e15 && d == static_cast<double>(static_cast<std::int64_t>(d)))
            return std::to_string(static_cast<std::int64_t>(d));
        return value.dump();
    }
    return std::nullopt;
}

// A missing optional key succeeds and leaves `out` as it was, which is empty for a fresh
// AppPromotionData. A key that is present must have a text form even when it is optional, so
// "video": null refuses the entry.
bool readKey(const nlohmann::json& entry, const char* key, bool required, std::string& out, std::string& why) {
    auto it = entry.find(key);
    if (it == entry.end()) {
        if (required) why = std::string("it has no \"") + key + "\"";
        return !required;
    }
    std::optional<std::string> text = textOf(*it);
    if (!text) {
        why = std::string("its \"") + key + "\" is " + it->type_name() + ", not a text or a number";
        return false;
    }
    out = std::move(*text);
    return true;
}

}  // namespace

std::optional<AppPromotionData> AppPromotionData::FromJson(const nlohmann::json& entry, std::string& why) {
    if (!entry.is_object()) {
        why = std::string("it is ") + entry.type_name() + ", not an object";
        return std::nullopt;
    }
    AppPromotionData app;
    std::string score;
    // The chain stops at the first key that fails, so `why` describes that one.
    if (!readKey(entry, "id", true, app.id, why) || !readKey(entry, "name", true, app.name, why) ||
        !readKey(entry, "package", true, app.package, why) || !readKey(entry, "link", true, app.link, why) ||
        !readKey(entry, "image", true, app.image, why) || !readKey(entry, "full_image", false, app.fullImage, why) ||
        !readKey(entry, "video", false, app.video, why) || !readKey(entry, "score", true, score, why))
        return std::nullopt;
    const char* first = score.data();
    const char* last = score.data() + score.size();
    // std::from_chars does not accept a leading plus sign, so it is stepped over here: "+5" gives
    // 5. A lone "+" leaves an empty range, which is reported as an error.
    if (first != last && *first == '+') ++first;
    auto [end, error] = std::from_chars(first, last, app.score);
    // The test of `end` refuses trailing characters, as in "12abc", where parsing stops after 12.
    // A number beyond 32 bits, such as 3000000000, is refused through `error`.
    if (score.empty() || error != std::errc() || end != last) {
        why = "its \"score\" \"" + score + "\" is not a whole number";
        return std::nullopt;
    }
    return app;
}

// The score is written as a number and the rest as strings. FromJson accepts both forms, so the
// output can be read back; absent optional values come out as empty strings.
nlohmann::json AppPromotionData::ToJson() const {
    return {{"id", id},       {"name", name}, {"package", package}, {"image", image},
            {"full_image", fullImage}, {"link", link}, {"video", video},     {"score", score}};
}

// Works on a copy, so the display name keeps its spaces: "Gem Hop" gives "Gem_Hop".
std::string AppPromotionData::UnderscoredName() const {
    std::string out = name;
    for (char& c : out)
        if (c == ' ') c = '_';
    return out;
}

}  // namespace gemhop

namespace gemhop::platform {

void FieldCodec<gemhop::AppPromotionData>::read(gemhop::AppPromotionData& v, const json& j, LoadContext&) {
    std::string why;
    auto app = gemhop::AppPromotionData::FromJson(j, why);
    if (!app) throw FieldError("a promoted app: " + why);
    // Reached only after a successful parse, so a refused entry leaves `v` unchanged.
    v = std::move(*app);
}

}  // namespace gemhop::platform
