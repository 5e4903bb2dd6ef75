#pragma once
// A file the run writes (a dump, a screenshot, an input record), written so that it can never
// destroy what the run reads.
//
// Made of: the target path and a temporary file beside it. Life: open() makes the temporary
// (so a folder that is missing or cannot be written is found before the run, not after it);
// the run writes to writePath(); commit() renames the temporary onto the target in one step,
// so a reader sees the old file or the whole new one. An output that is never committed (the
// run failed) takes its temporary away with it. A target that is a pipe or a device
// (/dev/stdout) is written directly, as there is nothing to replace.
#include <filesystem>
#include <string>
#include <vector>

namespace gemhop::app {

class OutputFile {
public:
    explicit OutputFile(std::string target) : target_(std::move(target)) {}
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Which of `protect` writing `output` would overwrite: the same file by its real path, a
    // link to it or another name of it (a hard link). Empty when none.
    static std::string clashWith(const std::string& output, const std::vector<std::string>& protect);

    bool open(std::string& error);
    const std::string& target() const { return target_; }
    const std::string& writePath() const { return writePath_; }
    bool commit(std::string& error);

private:
    std::string target_;
    std::filesystem::path resolved_;  // the file a link points to: that is the one replaced
    std::string writePath_;
    bool temporary_ = false;
};

// Writes `text` to the output and commits it; false with `error` on a failure.
bool writeOutput(OutputFile& file, const std::string& text, std::string& error);

}  // namespace gemhop::app
