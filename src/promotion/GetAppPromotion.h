#pragma once
// The one holder of the promotion list for the whole run: every app of the stored list
// (listAppDataFull) and the ones to promote, those not installed on this device
// (listAppData), in list order. The start popup and the corner widget read listAppData when
// they are created and reorder it in place as they rotate.
//
// Made of: the two lists, and how many displays have read them since the last scene change.
// Life: a scene object kept across scene loads, found in the scene or made on first use
// (PersistentSingleton). The lists are built from the store ("APP_PROMOTION") the first time a
// display asks, and again by ConvertDataToAppData. A newer list that arrives while a display
// holds positions in the current one (the feed fetched at start finishing late) is kept in the
// store and applied when the next display is created after all current ones are gone, that is
// in the next scene; displays never see the list change under them.
//
// Building the list starts a download of every app's icon into the cache (Apps/<id>.png),
// installed apps included; a failed download leaves the cache as it was.
#include "framework/PersistentSingleton.h"
#include "platform/core/Routine.h"
#include "promotion/AppPromotionData.h"

#include <string>
#include <vector>

namespace gemhop {

class GetAppPromotion : public PersistentSingleton<GetAppPromotion> {
public:
    std::vector<AppPromotionData> listAppData;
    std::vector<AppPromotionData> listAppDataFull;

    // Reads "APP_PROMOTION" and, when it is not empty, rebuilds the lists from it.
    void GetAppDataFromCache();
    // Rebuilds both lists from the JSON text. An empty text changes nothing; a text that is not
    // JSON or not an array empties both lists; entries that cannot be read are skipped (each
    // logged with its reason).
    void ConvertDataToAppData(const std::string& data);
    // Whether the Android package manager knows a launch intent for the package. Any failure of
    // the bridge is logged as "exception" and its message, and counts as not installed.
    static bool IsAppInstalled(const std::string& bundleID);
    // Fetches the icon and writes it, as PNG, to Apps/<id>.png.
    platform::Routine IEDownloadImage(std::string url, std::string id);

    // A display is created and is about to read listAppData: the stored list is read the first
    // time, and a list that arrived later is applied when no other display holds positions in it.
    void DisplayCreated();
    void DisplayGone();
    // The feed stored a newer list: applied now when no display is reading, else at the next
    // DisplayCreated after every current display has gone.
    void NewListStored();

    void awake() override;

private:
    bool readFromStore_ = false;
    bool newerStored_ = false;
    int displays_ = 0;
};

}  // namespace gemhop
