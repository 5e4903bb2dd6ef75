#pragma once
// Where the promotion list comes from on a desktop: a feed, fetched once at start from the URL
// given by --promotion or by data/promotion/config.json ("feed": a URL, or a path relative to
// that file). The feed is a JSON object:
//
//   {"settings": {"SHOW_CROSS": 1, "PERCENT_SHOW_START": 0.5, "PERCENT_SHOW_CROSS": 1,
//                 "SHOW_START_MAX": 1},
//    "apps": [ {"id": …, "name": …, "package": …, "link": …, "image": …, "full_image": …,
//               "video": …, "score": …}, … ]}
//
// (a bare array is a list of apps without settings). Picture and video URLs may be relative to
// the feed's own URL. The fetch runs in the background (http, https, or file URLs, at most
// 1 MiB); the answer is checked before anything is stored: apps that cannot be read are left
// out, a feed fetched from the web may name only web URLs (never files of this machine), and
// settings out of range or of the wrong type are ignored, each with a warning. Then the apps
// are stored as "APP_PROMOTION", the settings under their keys, and GetAppPromotion is told. A
// feed that does not come or cannot be read changes nothing: the list stored by an earlier run
// stays.
//
// Made of: nothing but the routine of the fetch. Life: one for the run (PersistentSingleton),
// fetching once, when first created.
#include "framework/PersistentSingleton.h"
#include "platform/core/Routine.h"

#include <nlohmann/json.hpp>

#include <string>

namespace gemhop {

class PromotionFeed : public PersistentSingleton<PromotionFeed> {
public:
    // What a feed says, once checked.
    struct Contents {
        nlohmann::json apps = nlohmann::json::array();
        nlohmann::json settings = nlohmann::json::object();
    };

    // Checks a feed fetched from `url`; false (with the reason) when it is no feed at all.
    // Entries and settings left out are logged.
    static bool Read(const std::string& text, const std::string& url, Contents& out, std::string& why);
    // Stores what a feed says and tells GetAppPromotion.
    static void Store(const Contents& contents);

    // The feed's URL: --promotion if given, else the configuration's; empty for none.
    static std::string FeedUrl(const std::string& dataPath);
    // Set by the command line; an empty text goes back to the configuration.
    static void SetOverrideUrl(const std::string& url);

    platform::Routine Fetch(std::string url);

    void awake() override;
};

}  // namespace gemhop
