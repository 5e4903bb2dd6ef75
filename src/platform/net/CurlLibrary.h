#pragma once
// libcurl's functions that the web client calls, looked up when the first download starts
// rather than linked: most runs download nothing at start-up, and libcurl with its TLS, name
// lookup and compression libraries would cost every start ~5 MiB and their loading time.
//
// Made of: one pointer per function, typed from libcurl's own declarations. Life: loaded
// once per run, on any thread (libcurl's global set-up runs then, once), and never unloaded;
// a machine without libcurl gets an error text instead, and file URLs still work.

// The type-checking macros would turn `curl.curl_easy_setopt(...)` into a macro call.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <string>

namespace gemhop::platform {

#define GEMHOP_CURL_FUNCTIONS(X)                                                                    \
    X(curl_global_init) X(curl_easy_init) X(curl_easy_setopt) X(curl_easy_getinfo)                  \
    X(curl_easy_strerror) X(curl_easy_cleanup) X(curl_multi_init) X(curl_multi_add_handle)          \
    X(curl_multi_remove_handle) X(curl_multi_perform) X(curl_multi_info_read) X(curl_multi_poll)    \
    X(curl_multi_wakeup) X(curl_multi_cleanup)

struct CurlLibrary {
#define GEMHOP_CURL_POINTER(name) decltype(&::name) name = nullptr;
    GEMHOP_CURL_FUNCTIONS(GEMHOP_CURL_POINTER)
#undef GEMHOP_CURL_POINTER

    // The loaded and set-up library, or nullptr with the reason in `error` (the same for every call).
    static const CurlLibrary* load(std::string& error);
};

}  // namespace gemhop::platform
