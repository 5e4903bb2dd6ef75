/*
 * Collects log messages and draws them in a window that opens after a long press. While the
 * component is enabled, a log listener records main-thread messages at once and queues others in
 * the shared Inbox, which update and onDisable empty into logs. While the window is hidden, update
 * also follows one primary touch: a press clear of widgets sets holdToShow and starts a timer, a
 * release clears the flag, and CheckHoldingTimeToShow opens the window if it is still set. onGui
 * then draws the entries with the Clear, Hide and Collapse controls.
 */
#include "framework/IngameConsole.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Ui.h"

#include <fmt/format.h>

#include <mutex>
#include <thread>

namespace gemhop {

using platform::LogType;

const std::map<LogType, platform::Color> IngameConsole::logTypeColors = {
    {LogType::Assert, platform::Color{1, 0, 0, 1}},    {LogType::Error, platform::Color{1, 0, 0, 1}},
    {LogType::Exception, platform::Color{1, 0, 0, 1}}, {LogType::Info, platform::Color{1, 1, 1, 1}},
    {LogType::Warning, platform::Color{1, 0.92f, 0.016f, 1}},
};

// What the log listener reaches: the console itself on the main thread, a queue on
// any other. Shared with the listener, so a message arriving on another thread while
// the console goes away touches only this.
struct IngameConsole::Inbox {
    std::mutex mutex;
    IngameConsole* owner = nullptr;  // set and cleared on the main thread
    std::thread::id mainThread;
    struct Message {
        LogType type;
        std::string text, source;
    };
    std::vector<Message> pending;
};

IngameConsole::IngameConsole() : inbox_(std::make_shared<Inbox>()) {}

IngameConsole::~IngameConsole() {
    if (logListener_) platform::Log::removeListener(logListener_);
    platform::Gui::removeClient(this);
}

IngameConsole* IngameConsole::CreateForRun(platform::Scene& scene) {
    if (!instance) scene.createObject(TypeName::simpleOf<IngameConsole>())->addComponent<IngameConsole>();
    return instance.get();
}

void IngameConsole::OnAwake() {
    inbox_->mainThread = std::this_thread::get_id();
    // On an 800 by 600 screen with a margin of 10 this is 780 wide and 190 high.
    windowRect = {margin, margin, platform::Screen::width() - margin * 2, platform::Screen::height() / 3 - margin};
}

void IngameConsole::onEnable() {
    platform::Gui::addClient(this);
    {
        std::lock_guard lock(inbox_->mutex);
        inbox_->owner = this;
    }
    if (logListener_) return;
    // The platform has no stack to give; where the message was logged stands in for it.
    platform::Log::SourcedListener listener = [inbox = inbox_](LogType type, std::string_view message,
                                                               std::string_view source) {
        // No lock is needed on this path, since owner is written on the main thread alone.
        if (std::this_thread::get_id() == inbox->mainThread) {
            if (IngameConsole* owner = inbox->owner) owner->RecordLog(message, source, type);
            return;
        }
        std::lock_guard lock(inbox->mutex);
        // Messages are queued only while a console is enabled; otherwise nothing would empty the
        // queue.
        if (inbox->owner) inbox->pending.push_back({type, std::string(message), std::string(source)});
    };
    logListener_ = platform::Log::addListener(std::move(listener));
}

void IngameConsole::onDisable() {
    platform::Gui::removeClient(this);
    if (logListener_) platform::Log::removeListener(logListener_);
    logListener_ = 0;
    // drainInbox takes the mutex itself, so it has to run before the lock below; the other way
    // round would deadlock.
    drainInbox();
    std::lock_guard lock(inbox_->mutex);
    inbox_->owner = nullptr;
}

void IngameConsole::RecordLog(std::string_view message, std::string_view stackTrace, LogType type) {
    // Messages logged while no engine exists are stamped 0.00.
    double now = platform::Engine::exists() ? platform::Time::realtimeSinceStartup() : 0.0;
    logs.push_back(Log{fmt::format("{:.2f}", now), std::string(message), std::string(stackTrace), type});
}

void IngameConsole::CheckHoldingTimeToShow() {
    // The flag is already cleared if the press was released, so a timer left from a short press
    // does nothing.
    if (!holdToShow) return;
    show = true;
    holdToShow = false;
}

std::vector<const IngameConsole::Log*> IngameConsole::VisibleLogs() const {
    std::vector<const Log*> out;
    out.reserve(logs.size());
    for (size_t i = 0; i < logs.size(); ++i) {
        // Only neighbours are merged: A, A, B, A is shown as A, B, A.
        if (collapse && i > 0 && logs[i].message == logs[i - 1].message) continue;
        out.push_back(&logs[i]);
    }
    return out;
}

void IngameConsole::update() {
    drainInbox();
    if (!show) readLongPress();
}

void IngameConsole::drainInbox() {
    std::vector<Inbox::Message> arrived;
    {
        std::lock_guard lock(inbox_->mutex);
        // Swapping keeps the lock short; the entries are recorded after it is released and carry
        // the time of this drain, not of their arrival.
        arrived.swap(inbox_->pending);
    }
    for (auto& m : arrived) RecordLog(m.text, m.source, m.type);
}

void IngameConsole::readLongPress() {
    const platform::Input& input = object().scene().engine().input();
    const auto& touches = input.touches();

    // The release of the press being followed (it may have gone down this same frame).
    auto releasedNow = [&] {
        const platform::Touch* t = input.touch(primaryTouch_);
        return !t || t->ended;
    };
    if (primaryTouch_ >= 0 && !input.touch(primaryTouch_)) primaryTouch_ = -1;  // lost without a release
    if (primaryTouch_ >= 0 && releasedNow()) {
        primaryTouch_ = -1;
        holdToShow = false;
    }
    if (primaryTouch_ >= 0) return;

    // A new primary press: a touch going down while no other is held from before.
    const platform::Touch* press = nullptr;
    for (auto& t : touches) {
        if (!t.began) {
            // A touch still down from an earlier frame rules out a new primary press, even if
            // another begins now.
            if (!t.ended) return;  // another pointer is already held
            continue;
        }
        if (!press) press = &t;
    }
    if (!press) return;
    primaryTouch_ = press->id;
    if (!holdToShow && !overWidget(press->id, press->position)) {
        holdToShow = true;
        // A timer from an earlier, shorter press may still be running. Without the cancel, a tap
        // followed by a new press half a hold later would open the console after only half the
        // time.
        cancelInvoke("CheckHoldingTimeToShow");
        invoke("CheckHoldingTimeToShow", HOLD_SECONDS);
    }
    // A tap that begins and ends within one frame is cancelled here, as the release check above
    // has already run.
    if (press->ended) {
        primaryTouch_ = -1;
        holdToShow = false;
    }
}

bool IngameConsole::overWidget(int touchId, platform::Vec2 position) const {
    if (widgetTest) return widgetTest->isOverWidget(touchId, position);
    return platform::Ui::isOverWidget(position);
}

void IngameConsole::onGui(platform::Gui& gui) {
    if (!show) return;
    windowRect = gui.window(WINDOW_ID, windowRect, "Console", [this](platform::Gui& g) { drawContents(g); });
}

void IngameConsole::drawContents(platform::Gui& gui) {
    using platform::Gui;
    // Leaves room under the list for one row of controls: with 200 left, a row of 20 and spacing
    // of 4, the list gets 176.
    gui.beginScrollView(scrollPosition, gui.remainingHeight() - Gui::kRowHeight - Gui::kSpacing);
    for (const Log* entry : VisibleLogs()) {
        auto colour = logTypeColors.find(entry->type);
        gui.label(fmt::format("{0}: {1}", entry->time, entry->message),
                  colour != logTypeColors.end() ? colour->second : platform::Color{});
    }
    gui.endScrollView();
    gui.beginHorizontal();
    if (gui.button("Clear")) Clear();
    if (gui.button("Hide")) Hide();
    collapse = gui.toggle(collapse, "Collapse");
    gui.endHorizontal();
}

GEMHOP_COMPONENT(IngameConsole, platform::Component) {
    t.field("show", &IngameConsole::show);
    t.field("collapse", &IngameConsole::collapse);
    t.operation("Show", &IngameConsole::Show);
    t.operation("Hide", &IngameConsole::Hide);
    t.operation("CheckHoldingTimeToShow", &IngameConsole::CheckHoldingTimeToShow);
}

}  // namespace gemhop
