#include "app/App.h"
#include "app/Options.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = gemhop::app::parseOptions(argc, argv, exitCode);
    if (!options) return exitCode;
    // Caught here so that the engine is taken down on the way out, which flushes the store.
    try {
        return gemhop::app::run(*options);
    } catch (const std::exception& e) {
        std::cerr << "gemhop: stopped by an internal error: " << e.what() << "\n";
        return 1;
    }
}
