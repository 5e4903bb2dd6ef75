#pragma once
// The holder of remotely tuned settings. It names two settings and keeps their values; nothing
// is fetched from anywhere (RemoteConfigController::FetchData completes at once) and the game's
// advertising rules run on their own local values.
//
// Made of: the two settings' values, unset until something stores one. Life: one instance for
// the whole process, made on first use (SingletonObject).
#include "framework/SingletonObject.h"

#include <map>
#include <optional>
#include <string>

namespace gemhop {

class RemoteConfigManager : public SingletonObject<RemoteConfigManager> {
public:
    static constexpr const char* RMCF_ADS_START_LEVEL = "ads_start_level";
    static constexpr const char* RMCF_TIME_DELTA_INTER = "time_delta_inter";

    // A known setting's value, or nothing while it is unset (or the name is not one of the two).
    std::optional<std::string> GetValue(const std::string& name) const;
    // Stores a value for a known setting; false for any other name.
    bool SetValue(const std::string& name, const std::string& value);

private:
    std::map<std::string, std::string> values_;
};

}  // namespace gemhop
