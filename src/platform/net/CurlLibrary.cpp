/*
 * Fills the table of libcurl pointers by looking each function up by name, then runs libcurl's
 * global set-up before the table is handed out.
 */
#include "platform/net/CurlLibrary.h"

#include "platform/services/SharedLibrary.h"

namespace gemhop::platform {

const CurlLibrary* CurlLibrary::load(std::string& error) {
    return SharedLibrary::loadOnce<CurlLibrary>(
        [](CurlLibrary& curl, std::string& why) {
            // The file name of libcurl's interface version 4, which every libcurl since 7.16 keeps.
            auto library = SharedLibrary::open("libcurl.so.4", why);
            if (!library) return false;
            bool found = true;
// The lookup stands left of &&, so it still runs for the remaining names after one is missing.
#define GEMHOP_CURL_FIND(name) found = library->find(curl.name, #name, why) && found;
            GEMHOP_CURL_FUNCTIONS(GEMHOP_CURL_FIND)
#undef GEMHOP_CURL_FIND
            if (!found) return false;
            // Comes after the lookups because it calls through the pointers they filled.
            if (CURLcode code = curl.curl_global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
                why = std::string("libcurl could not be set up: ") + curl.curl_easy_strerror(code);
                return false;
            }
            return true;
        },
        error);
}

}  // namespace gemhop::platform
