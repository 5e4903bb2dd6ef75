#pragma once
// The advertising constants: placement ids, network names, retry limits and waits, and the
// account-bound identifiers. Those belong to the deployment, not to the code: they are read
// from data/ads/accounts.json (a store build brings its own file) and never logged; a
// missing one reads as empty (and is logged once by its key).
#include <string>

namespace gemhop {

class GameAdConfig {
public:
    static constexpr const char* INTER_VANTA = "PimoInter";
    static constexpr const char* VIDEO_VANTA = "PimoReward";
    static constexpr const char* ADMOB = "admob";
    static constexpr const char* VANTA = "vanta";

    static constexpr int MAX_REQUEST_BANNER = 5;
    static constexpr int MAX_REQUEST_INTER = 5;
    static constexpr int MAX_REQUEST_VIDEO = 5;
    static constexpr int TIME_RELOAD_BANNER = 15;
    static constexpr int TIME_RELOAD_INTER = 15;
    static constexpr int TIME_RELOAD_VIDEO = 15;

    static const std::string& ID_VANTA() { return account("ID_VANTA"); }
    static const std::string& ID_ADMOB() { return account("ID_ADMOB"); }
    static const std::string& BANNER_ADMOB() { return account("BANNER_ADMOB"); }
    static const std::string& INTER_ADMOB() { return account("INTER_ADMOB"); }
    static const std::string& VIDEO_ADMOB() { return account("VIDEO_ADMOB"); }
    static const std::string& OPEN_AD_ADMOB() { return account("OPEN_AD_ADMOB"); }

private:
    static const std::string& account(const char* key);
};

}  // namespace gemhop
