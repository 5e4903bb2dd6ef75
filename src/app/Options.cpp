#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace gemhop::app {

std::optional<Options> parseOptions(int argc, char** argv, int& exitCode) {
    Options o;
    CLI::App cli{"Gemhop: a side-scrolling platform game"};
    cli.add_option("--scene", o.scene, "start at this scene (\"0A\" menu, \"0B\" level map, \"1\".. \"100\" levels)");
    cli.add_flag("--headless", o.headless, "no window, no audio device, full speed, exact 1/60 s frames");
    cli.add_option("--frames", o.frames, "quit after N frames")->check(CLI::PositiveNumber);
    cli.add_option("--screenshot", o.screenshot, "save the last drawn frame as a PNG file");
    cli.add_option("--data-dir", o.dataDir, "where the store and caches are kept");
    cli.add_option("--seed", o.seed, "seed of the random numbers");
    cli.add_option("--record", o.record, "write every input event of the run to FILE");
    cli.add_option("--input", o.input, "play back the input events of FILE")->check(CLI::ExistingFile);
    cli.add_option("--dump", o.dump, "write a JSON snapshot of the game to FILE when the run ends");
    cli.add_flag("--fullscreen", o.fullscreen, "start in fullscreen (F11 toggles)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        exitCode = cli.exit(e);
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        std::cerr << "gemhop: " << e.what() << "\n" << "Run 'gemhop --help' for the options.\n";
        exitCode = 2;
        return std::nullopt;
    }
    exitCode = 0;
    return o;
}

}  // namespace gemhop::app
