/*
 * Opens libnotify through the shared loader and fills the table of function pointers from one
 * macro list.
 */
#include "platform/sdk/NotifyLibrary.h"

#include "platform/services/SharedLibrary.h"

namespace gemhop::platform {

const NotifyLibrary* NotifyLibrary::load(std::string& error) {
    return SharedLibrary::loadOnce<NotifyLibrary>(
        [](NotifyLibrary& notify, std::string& why) {
            auto library = SharedLibrary::open("libnotify.so.4", why);
            if (!library) return false;
            // The GLib functions are found through the library, which loads GLib.
            bool found = true;
// The lookup stands before "&& found", so one missing name does not stop the others from being
// looked up, yet the result stays false.
#define GEMHOP_NOTIFY_FIND(name) found = library->find(notify.name, #name, why) && found;
            GEMHOP_NOTIFY_FUNCTIONS(GEMHOP_NOTIFY_FIND)
#undef GEMHOP_NOTIFY_FIND
            return found;
        },
        error);
}

}  // namespace gemhop::platform
