#pragma once
// The desktop notification library's functions (libnotify and the GLib calls around it),
// looked up when the first notice is shown rather than linked: many runs show none, and the
// library with GLib and its image loaders would load at every start.
//
// Made of: one pointer per function, typed from the library's own declarations. Life: loaded
// once per run, on any thread, never unloaded; without the library an error text instead.
#include <libnotify/notify.h>

#include <string>

namespace gemhop::platform {

#define GEMHOP_NOTIFY_FUNCTIONS(X)                                                             \
    X(notify_init) X(notify_uninit) X(notify_notification_new) X(notify_notification_show) \
    X(g_markup_escape_text) X(g_free) X(g_object_unref) X(g_error_free)

struct NotifyLibrary {
#define GEMHOP_NOTIFY_POINTER(name) decltype(&::name) name = nullptr;
    GEMHOP_NOTIFY_FUNCTIONS(GEMHOP_NOTIFY_POINTER)
#undef GEMHOP_NOTIFY_POINTER

    // The loaded functions, or nullptr with the reason in `error` (the same for every call).
    static const NotifyLibrary* load(std::string& error);
};

}  // namespace gemhop::platform
