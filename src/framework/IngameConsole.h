#pragma once
// A hidden window listing the messages written to the platform log, for testers:
// holding a press on the screen (not on a widget) for five seconds opens it.
//
// While enabled the console listens to the platform log and records every message,
// oldest first and without limit. Messages logged on other threads are recorded at
// the console's next update (the list is only touched on the main thread).
//
// Long press, checked every frame while the window is closed: a primary press (the
// mouse, or a finger going down while no other is held) that is not over a widget
// starts a five-second wait, unless a wait is already running; releasing it ends the
// wait; when the wait ends with the press still held, the window opens. The wait is a
// timed call of CheckHoldingTimeToShow, so it runs on game time.
//
// While open it draws an immediate-mode window "Console" (id 123456) at windowRect:
// the listed messages as "{time}: {message}" in their type's colour in a scroll view,
// and under them the buttons "Clear" and "Hide" and the toggle "Collapse". Dragging the
// window anywhere its controls do not take the press moves windowRect.
#include "framework/PointerOverWidgetTest.h"
#include "framework/SingletonFreeAlive.h"
#include "platform/core/Math.h"
#include "platform/render/Rect.h"
#include "platform/services/Log.h"
#include "platform/ui/GuiClient.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gemhop {

class IngameConsole : public SingletonFreeAlive<IngameConsole>, public platform::GuiClient {
public:
    struct Log {
        std::string time;  // seconds since start-up when it was recorded
        std::string message;
        std::string stackTrace;
        platform::LogType type = platform::LogType::Info;
    };

    static constexpr int margin = 20;
    static constexpr int WINDOW_ID = 123456;
    static constexpr float HOLD_SECONDS = 5.0f;
    static const std::map<platform::LogType, platform::Color> logTypeColors;

    std::vector<Log> logs;
    bool show = false;
    bool collapse = false;
    platform::Vec2 scrollPosition{};
    // x 20, y 20, the screen's width - 40, a third of its height - 20; set when made.
    platform::RectI windowRect{};
    bool holdToShow = false;
    // Whether a press is over a widget; nullptr: the interface's own test (widgets that
    // catch touches, and immediate-mode windows).
    const PointerOverWidgetTest* widgetTest = nullptr;

    IngameConsole();
    ~IngameConsole() override;

    // Made once when the game starts, on an object of its own kept for the whole run,
    // rather than placed in scenes: a copy in a scene would be a duplicate at every later
    // load of it. Returns the console that runs.
    static IngameConsole* CreateForRun(platform::Scene& scene);

    void Show() { show = true; }
    void Hide() { show = false; }
    // The "Clear" button.
    void Clear() { logs.clear(); }
    void RecordLog(std::string_view message, std::string_view stackTrace, platform::LogType type);
    void CheckHoldingTimeToShow();

    // The entries the window lists, in order: with `collapse`, an entry whose message
    // equals the one before it in `logs` is left out.
    std::vector<const Log*> VisibleLogs() const;

    void OnAwake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void onGui(platform::Gui& gui) override;

private:
    struct Inbox;

    void drawContents(platform::Gui& gui);
    void drainInbox();
    void readLongPress();
    bool overWidget(int touchId, platform::Vec2 position) const;

    std::shared_ptr<Inbox> inbox_;
    int logListener_ = 0;
    int primaryTouch_ = -1;  // the touch whose release ends the wait; -1: none held
};

}  // namespace gemhop
