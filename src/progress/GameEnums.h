/*
 * Groups string keys as compile-time constants, so that the code that reads a value and the code
 * that writes it share one spelling. The texts are what the store sees: changing one leaves a
 * value saved under the old text unread.
 */
#pragma once
// Names of the persisted keys of the tuning values and counters (see DataManager).
namespace gemhop {

struct GameEnums {
    static constexpr const char* APP_PROMOTION = "APP_PROMOTION";
    static constexpr const char* SHOW_CROSS = "SHOW_CROSS";
    static constexpr const char* PERCENT_SHOW_START = "PERCENT_SHOW_START";
    static constexpr const char* PERCENT_SHOW_CROSS = "PERCENT_SHOW_CROSS";
    // The text differs from the constant's name by its "C_" prefix; a lookup has to use the
    // constant or the full "C_FIRST_TIME_PLAY".
    static constexpr const char* FIRST_TIME_PLAY = "C_FIRST_TIME_PLAY";
    static constexpr const char* SHOW_START_COUNT = "SHOW_START_COUNT";
    static constexpr const char* SHOW_START_MAX = "SHOW_START_MAX";
    static constexpr const char* CHECK_SHOW_START_COUNT = "CHECK_SHOW_START_COUNT";
    static constexpr const char* REWARD_BOX_HIDDEN_SHOW = "REWARD_BOX_HIDDEN_SHOW";
    static constexpr const char* BANNER_STATUS = "BANNER_STATUS";
    static constexpr const char* INTERNET_CONNECT_POPUP_TIME = "INTERNET_CONNECT_POPUP_TIME";
    static constexpr const char* INTERNET_CONNECT_SHOW_TIMES = "INTERNET_CONNECT_SHOW_TIMES";
    static constexpr const char* INTER_SHOW_TYPE_CHANGE = "INTER_SHOW_TYPE_CHANGE";
    static constexpr const char* DELTA_SECOND_SHOW_INTER = "DELTA_SECOND_SHOW_INTER";
    static constexpr const char* IOS_STORE_ID = "IOS_STORE_ID";
};

}  // namespace gemhop
