/*
 * Keeps setting values in a map that admits two names. SetValue is the gate, so GetValue needs no
 * name check: an unknown name was never stored and reads as unset.
 */
#include "analytics/RemoteConfigManager.h"

namespace gemhop {

namespace {
bool known(const std::string& name) {
    return name == RemoteConfigManager::RMCF_ADS_START_LEVEL || name == RemoteConfigManager::RMCF_TIME_DELTA_INTER;
}
}  // namespace

std::optional<std::string> RemoteConfigManager::GetValue(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool RemoteConfigManager::SetValue(const std::string& name, const std::string& value) {
    if (!known(name)) return false;
    values_[name] = value;
    return true;
}

}  // namespace gemhop
