#pragma once
// Shows notifications through the desktop's notification service (libnotify), with the game's
// name as the title and its icon; where there is none (headless runs, CI, no session bus) the
// message goes to the log instead.
//
// Made of: a worker thread that owns every libnotify call (showing can wait on the session bus,
// never the game) and the queue of messages it has yet to show. Life: the thread starts with
// the first message and stops with the notifier. The first time the service refuses a message
// it is given up for the run, with a warning, and that message and all later ones go to the log.
//
// The icon is the sprite "app_icon" of the game's art, written once as a PNG into the data
// directory for the service to read.
#include "platform/sdk/NotificationService.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace gemhop::platform {

class DesktopNotifier : public NotificationService {
public:
    struct Options {
        std::string appName = "Gemhop";
        bool useDesktop = true;               // false: straight to the log (headless)
        std::filesystem::path iconArt;        // the art file holding the sprite "app_icon"
        std::filesystem::path iconPng;        // where the PNG for the service is written
    };

    explicit DesktopNotifier(Options options);
    ~DesktopNotifier() override;

    void show(const std::string& message) override;

    // A desktop session bus the notification service could be reached on.
    static bool sessionBusPresent();

private:
    void run();
    bool showOnDesktop(const std::string& message, bool& initialised);
    std::string iconPath();

    Options options_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::string> queue_;
    bool stop_ = false;
    bool desktopGivenUp_ = false;
    bool iconMade_ = false;  // the worker's, like icon_
    std::string icon_;
    std::thread worker_;
};

}  // namespace gemhop::platform
