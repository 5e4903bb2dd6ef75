#pragma once
// Silences the process's standard error while it lives: for calls into libraries that
// print their own complaints there (the sound libraries print eight lines when a machine
// has no sound card). The game's log goes to standard output and is not affected.
// Use it only on the main thread, around short calls: it silences every thread.
namespace gemhop::platform {

class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;  // the descriptor standard error had, or -1 when nothing was changed
};

}  // namespace gemhop::platform
