#pragma once
// A fault in an art file, naming the file and the line.
#include <stdexcept>
#include <string>

namespace gemhop::platform {

class ArtError : public std::runtime_error {
public:
    ArtError(std::string file, int line, const std::string& message)
        : std::runtime_error(compose(file, line, message)), file_(std::move(file)), line_(line), message_(message) {}

    const std::string& file() const { return file_; }
    int line() const { return line_; }  // 0 when the fault is not on one line
    const std::string& message() const { return message_; }

private:
    static std::string compose(const std::string& file, int line, const std::string& message) {
        std::string s = file.empty() ? std::string("<art>") : file;
        if (line > 0) s += ":" + std::to_string(line);
        return s + ": " + message;
    }

    std::string file_;
    int line_;
    std::string message_;
};

}  // namespace gemhop::platform
