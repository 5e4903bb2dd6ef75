#pragma once
// A fault in a data file: names the file, the object path and the field.
#include <stdexcept>
#include <string>

namespace gemhop::platform {

class DataError : public std::runtime_error {
public:
    DataError(std::string file, std::string objectPath, std::string field, const std::string& message)
        : std::runtime_error(compose(file, objectPath, field, message)),
          file_(std::move(file)), objectPath_(std::move(objectPath)), field_(std::move(field)), message_(message) {}

    const std::string& file() const { return file_; }
    const std::string& objectPath() const { return objectPath_; }
    const std::string& field() const { return field_; }
    const std::string& message() const { return message_; }

private:
    static std::string compose(const std::string& file, const std::string& path, const std::string& field,
                               const std::string& message) {
        std::string s = file.empty() ? std::string("<data>") : file;
        if (!path.empty()) s += ": object '" + path + "'";
        if (!field.empty()) s += ": field '" + field + "'";
        return s + ": " + message;
    }

    std::string file_, objectPath_, field_, message_;
};

// Thrown by field readers; the loader adds the file and the object path.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace gemhop::platform
