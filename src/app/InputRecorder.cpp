/*
 * Streams input events to the output's write path as the engine reports them, and commits the file
 * only when the stream closed without error.
 */
#include "app/InputRecorder.h"

#include "platform/core/Engine.h"
#include "platform/input/InputEvent.h"

#include <cerrno>
#include <cstring>

namespace gemhop::app {

using namespace gemhop::platform;

InputRecorder::~InputRecorder() {
    // The listener captures this, so it must be removed even when the run ends without finish().
    if (listening_) engine_.input().setListener(nullptr);
}

bool InputRecorder::start(std::string& error) {
    out_.open(file_.writePath(), std::ios::trunc);
    if (!out_) {
        error = file_.target() + " cannot be written: " + std::strerror(errno);
        return false;
    }
    out_ << "# gemhop input record: FRAME key NAME down|up, or FRAME touch ID X Y down|move|up\n";
    // The frame number is read when the event arrives, not when listening began.
    engine_.input().setListener([this](const InputEvent& e) { out_ << formatInputEvent(engine_.frameCount(), e) << "\n"; });
    listening_ = true;
    return true;
}

bool InputRecorder::finish(std::string& error) {
    if (listening_) engine_.input().setListener(nullptr);
    listening_ = false;
    out_.close();
    // Stream errors stay set, so this also catches a write that failed mid-run; an incomplete
    // record is not committed.
    if (out_.fail()) {
        error = file_.target() + " could not be written completely";
        return false;
    }
    return file_.commit(error);
}

}  // namespace gemhop::app
