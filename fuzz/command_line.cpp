// The game's command line: the input is its arguments, separated by zero bytes.
#include "app/Options.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args{"gemhop"};
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            // Each zero byte ends an argument, even an empty one: "a", 0, 0, "b" gives "a", "" and
            // "b".
            args.push_back(current);
            current.clear();
        } else {
            current.push_back(static_cast<char>(data[i]));
        }
    }
    if (!current.empty()) args.push_back(current);
    std::vector<char*> argv;
    // These pointers refer to the strings in args, so args must not change from here on.
    for (auto& a : args) argv.push_back(a.data());
    // As in main, a null ends argv and is not counted.
    argv.push_back(nullptr);
    int exitCode = 0;
    if (auto options = gemhop::app::parseOptions(static_cast<int>(args.size()), argv.data(), exitCode)) {
        options->inputFiles();
        options->outputFiles();
    }
    return 0;
}
