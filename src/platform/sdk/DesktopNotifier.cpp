/*
 * Hands messages from the caller to one worker thread, which shows them through libnotify or,
 * after the first failure, sends them to the log. The queue and the stop and given-up flags are
 * shared under mutex_, while the icon fields belong to the worker and need no lock. Once the
 * desktop is given up, show logs directly on the caller's thread.
 */
#include "platform/sdk/DesktopNotifier.h"

#include "platform/render/AppIcon.h"
#include "platform/render/ImageFile.h"
#include "platform/sdk/NotifyLibrary.h"
#include "platform/services/Log.h"


#include <cstdlib>

namespace gemhop::platform {

namespace {

constexpr int kIconScale = 4;  // the sprite is pixel art; the service shows it at 64 px or so
constexpr size_t kMaxQueued = 64;

void logMessage(const std::string& message) { Log::info("Notification: {}", message); }

}  // namespace

DesktopNotifier::DesktopNotifier(Options options) : options_(std::move(options)) {}

DesktopNotifier::~DesktopNotifier() {
    {
        // Setting the flag under the lock keeps the worker from missing it between testing its
        // condition and going to sleep. The join then waits until messages still queued have been
        // shown or logged.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

bool DesktopNotifier::sessionBusPresent() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    // An empty variable counts as unset. With XDG_RUNTIME_DIR at /run/user/1000 the socket looked
    // for is /run/user/1000/bus, and the error_code overload reports failure as false instead of
    // throwing.
    return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ec);
}

void DesktopNotifier::show(const std::string& message) {
    {
        std::lock_guard lock(mutex_);
        if (options_.useDesktop && !desktopGivenUp_) {
            // The 65th waiting message pushes out the oldest, so a stalled service cannot make the
            // queue grow.
            if (queue_.size() >= kMaxQueued) queue_.pop_front();
            queue_.push_back(message);
            if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
            wake_.notify_one();
            return;
        }
    }
    logMessage(message);
}

void DesktopNotifier::run() {
    bool initialised = false;
    for (;;) {
        std::string message;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
            // An empty queue after the wait means stop_ is set; testing the queue and not the flag
            // lets the remaining messages go out first.
            if (queue_.empty()) break;
            message = std::move(queue_.front());
            queue_.pop_front();
        }
        if (!showOnDesktop(message, initialised)) {
            std::deque<std::string> rest;
            {
                std::lock_guard lock(mutex_);
                // The flag and the swap share one lock, so no message can slip into the queue in
                // between and be left there. The worker then sleeps until the notifier is
                // destroyed.
                desktopGivenUp_ = true;
                rest.swap(queue_);
            }
            logMessage(message);
            for (auto& m : rest) logMessage(m);
        }
    }
    if (initialised) {
        std::string unused;
        NotifyLibrary::load(unused)->notify_uninit();  // loaded: it was initialised
    }
}

bool DesktopNotifier::showOnDesktop(const std::string& message, bool& initialised) {
    std::string missing;
    const NotifyLibrary* library = NotifyLibrary::load(missing);
    if (!library) {
        Log::warning("Notifications: the desktop's notification library cannot be loaded ({}); messages go to the log",
                     missing);
        return false;
    }
    const NotifyLibrary& notify = *library;
    if (!initialised) {
        // Done once, on the first message; run keeps the result so that it calls notify_uninit
        // only after a successful start.
        if (!notify.notify_init(options_.appName.c_str())) {
            Log::warning("Notifications: the desktop's notification service cannot be used; messages go to the log");
            return false;
        }
        initialised = true;
    }
    // The body may be read as markup by the service: the game's text is shown as it is.
    gchar* body = notify.g_markup_escape_text(message.c_str(), -1);
    std::string icon = iconPath();
    NotifyNotification* notification =
        notify.notify_notification_new(options_.appName.c_str(), body, icon.empty() ? nullptr : icon.c_str());
    // The escaped text is a new string owned by the caller and must go back through GLib's own
    // free.
    notify.g_free(body);
    GError* error = nullptr;
    bool shown = notify.notify_notification_show(notification, &error);
    notify.g_object_unref(notification);
    if (!shown) {
        Log::warning("Notifications: the desktop's notification service refused a message ({}); messages go to the log",
                     error ? error->message : "no reason given");
        // Freed after the warning above has read its message; the service may fail without setting
        // it.
        if (error) notify.g_error_free(error);
    }
    return shown;
}

// Written afresh once a run, so that a changed icon shows; an icon that cannot be made is left out.
std::string DesktopNotifier::iconPath() {
    if (iconMade_) return icon_;
    // Set before the attempt, so a failure is not tried and warned about again with the next
    // message; icon_ then stays empty and notifications go without an icon.
    iconMade_ = true;
    if (options_.iconPng.empty()) return icon_;
    std::string error;
    std::optional<AppIcon> icon = AppIcon::load(options_.iconArt, kIconScale, error);
    if (!icon) Log::warning("Notifications: no icon ({})", error);
    else if (ImageFile::savePng(options_.iconPng.string(), icon->width, icon->height, icon->rgba))
        icon_ = options_.iconPng.string();
    return icon_;
}

}  // namespace gemhop::platform
