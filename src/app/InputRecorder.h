#pragma once
// Writes every input event of the run, with its frame number, to an output file in the replay
// format, so that --input can play the run again.
//
// Made of: the output (a temporary beside the target until the end) and the engine input's
// listener. Life: start() writes the header and begins listening; finish() stops, closes the
// stream and puts the record in place.
#include "app/OutputFile.h"

#include <fstream>
#include <string>

namespace gemhop::platform {
class Engine;
}

namespace gemhop::app {

class InputRecorder {
public:
    InputRecorder(platform::Engine& engine, OutputFile& file) : engine_(engine), file_(file) {}
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    bool start(std::string& error);
    bool finish(std::string& error);

private:
    platform::Engine& engine_;
    OutputFile& file_;
    std::ofstream out_;
    bool listening_ = false;
};

}  // namespace gemhop::app
