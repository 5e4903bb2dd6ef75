#pragma once
// How the desktop's SDK stand-ins behave, from "sdk.json" in the data directory (optional):
//
//     {
//       "analytics": {"dependencyDelay": 0.5, "dependencyStatus": "UnavailableMissing"},
//       "android": {"simulateAndroid": true, "playServicesResult": 1,
//                   "installedPackages": ["com.example.other"]}
//     }
//
// Every key is optional. A file that is missing gives the defaults (a desktop whose analytics
// service answers at once); one that is not a regular file, too large, not JSON, or with a
// value of the wrong kind is reported in the log, naming the file and the key, and the default
// stands for what could not be read.
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/AndroidSystemClasses.h"

#include <filesystem>
#include <string_view>

namespace gemhop::platform {

struct SdkSettings {
    static constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;

    AnalyticsSdk::Settings analytics;
    AndroidSettings android;

    static SdkSettings read(const std::filesystem::path& path);
    // The same from a text; `source` names it in messages.
    static SdkSettings parse(std::string_view text, std::string_view source);
};

}  // namespace gemhop::platform
