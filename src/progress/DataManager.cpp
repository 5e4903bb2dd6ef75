/*
 * Gives typed access to persisted settings: each getter reads its GameEnums key from the one
 * KeyValueStore, with a default for a key not yet written, and each setter writes the same key.
 * Flags are stored as the ints 1 and 0. As nothing is cached, a getter sees what the store holds
 * at that moment. Two setters do more than write: one flushes the store, another dispatches an
 * event.
 */
#include "progress/DataManager.h"

#include "framework/EventDispatcher.h"
#include "framework/EventKey.h"
#include "platform/store/KeyValueStore.h"
#include "progress/GameEnums.h"

namespace gemhop {

namespace {
platform::KeyValueStore& dataStore() { return platform::KeyValueStore::instance(); }
// The default is returned without being written, so changing one in a getter below also changes
// the result for players who have no stored value yet.
int readInt(const char* key, int def) { return dataStore().getInt(key, def); }
void writeInt(const char* key, int value) { dataStore().setInt(key, value); }
}  // namespace

std::string DataManager::AppPromotionData() { return dataStore().getString(GameEnums::APP_PROMOTION, ""); }
void DataManager::SetAppPromotionData(const std::string& value) {
    dataStore().setString(GameEnums::APP_PROMOTION, value);
    // The other setters leave the time of saving to the store; this one asks for it at once.
    dataStore().flush();
}

float DataManager::PercentShowStart() { return dataStore().getFloat(GameEnums::PERCENT_SHOW_START, 0); }
void DataManager::SetPercentShowStart(float value) { dataStore().setFloat(GameEnums::PERCENT_SHOW_START, value); }
float DataManager::PercentShowCross() { return dataStore().getFloat(GameEnums::PERCENT_SHOW_CROSS, 0); }
void DataManager::SetPercentShowCross(float value) { dataStore().setFloat(GameEnums::PERCENT_SHOW_CROSS, value); }

int DataManager::ShowCross() { return readInt(GameEnums::SHOW_CROSS, 0); }
void DataManager::SetShowCross(int value) { writeInt(GameEnums::SHOW_CROSS, value); }

// A missing key reads as 1, so a fresh install counts as a first play until false is set. The test
// is for exactly 1: a stored 2 gives false, whereas InterShowTypeChange takes any nonzero value as
// true.
bool DataManager::IsFirstTimePlay() { return readInt(GameEnums::FIRST_TIME_PLAY, 1) == 1; }
void DataManager::SetIsFirstTimePlay(bool value) { writeInt(GameEnums::FIRST_TIME_PLAY, value ? 1 : 0); }

int DataManager::ShowStartCount() { return readInt(GameEnums::SHOW_START_COUNT, 0); }
void DataManager::SetShowStartCount(int value) { writeInt(GameEnums::SHOW_START_COUNT, value); }
int DataManager::CheckShowStartCount() { return readInt(GameEnums::CHECK_SHOW_START_COUNT, 0); }
void DataManager::SetCheckShowStartCount(int value) { writeInt(GameEnums::CHECK_SHOW_START_COUNT, value); }
// Defaults to 1, unlike the two start counters above, which begin at 0.
int DataManager::ShowStartMax() { return readInt(GameEnums::SHOW_START_MAX, 1); }
void DataManager::SetShowStartMax(int value) { writeInt(GameEnums::SHOW_START_MAX, value); }

int DataManager::RewardBoxHiddenShow() { return readInt(GameEnums::REWARD_BOX_HIDDEN_SHOW, 0); }
void DataManager::SetRewardBoxHiddenShow(int value) {
    // The value is written after the event, so a listener running inside Dispatch still reads the
    // old one. Setting 1 again sends the event again; other values are stored silently.
    if (value == 1) EventDispatcher::Instance().Dispatch(EventKey::OnRewardboxFakeHiddenShow);
    writeInt(GameEnums::REWARD_BOX_HIDDEN_SHOW, value);
}

int DataManager::BannerStatus() { return readInt(GameEnums::BANNER_STATUS, 0); }
void DataManager::SetBannerStatus(int value) { writeInt(GameEnums::BANNER_STATUS, value); }
// The default of -1 keeps a value that was never set distinct from a stored 0.
int DataManager::InternetConnectPopupTime() { return readInt(GameEnums::INTERNET_CONNECT_POPUP_TIME, -1); }
void DataManager::SetInternetConnectPopupTime(int value) { writeInt(GameEnums::INTERNET_CONNECT_POPUP_TIME, value); }
int DataManager::InternetConnectShowTimes() { return readInt(GameEnums::INTERNET_CONNECT_SHOW_TIMES, 0); }
void DataManager::SetInternetConnectShowTimes(int value) { writeInt(GameEnums::INTERNET_CONNECT_SHOW_TIMES, value); }
bool DataManager::InterShowTypeChange() { return readInt(GameEnums::INTER_SHOW_TYPE_CHANGE, 0) != 0; }
void DataManager::SetInterShowTypeChange(bool value) { writeInt(GameEnums::INTER_SHOW_TYPE_CHANGE, value ? 1 : 0); }
int DataManager::DeltaSecondShowInter() { return readInt(GameEnums::DELTA_SECOND_SHOW_INTER, 0); }
void DataManager::SetDeltaSecondShowInter(int value) { writeInt(GameEnums::DELTA_SECOND_SHOW_INTER, value); }

// Falls back to the constant in the header until SetIOSRateID has stored an id under the same key.
std::string DataManager::IOSRateID() { return dataStore().getString(GameEnums::IOS_STORE_ID, kDefaultIOSRateID); }
void DataManager::SetIOSRateID(const std::string& value) { dataStore().setString(GameEnums::IOS_STORE_ID, value); }

}  // namespace gemhop
