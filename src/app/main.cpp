#include "app/App.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = gemhop::app::parseOptions(argc, argv, exitCode);
    if (!options) return exitCode;
    return gemhop::app::run(*options);
}
