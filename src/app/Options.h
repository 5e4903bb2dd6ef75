#pragma once
// The command line of the game.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gemhop::app {

struct Options {
    std::string scene;       // empty: the main menu
    bool headless = false;
    std::optional<int> frames;
    std::string screenshot;
    std::string dataDir;     // the store and caches
    std::optional<std::uint64_t> seed;
    std::string record;
    std::string input;
    std::string dump;
    bool fullscreen = false;
    int windowWidth = 0, windowHeight = 0;  // --window WxH; 0: as the player's settings say
    std::string ads;         // the simulated ad networks' configuration; empty: data/ads/networks.json
    std::string promotion;   // the promotion feed: an http, https or file URL, or a file's path
    // The feed as a URL (a path made a file URL); empty when none was given.
    std::string promotionUrl() const;
    std::string renderer;    // how the window draws ("software", "accelerated", "auto"); empty: as remembered

    // The files the run reads and the files it writes, with the option that names each (empty
    // options left out). No output may be one of the inputs, the store, or another output:
    // list a new file option here.
    struct NamedFile {
        std::string option;
        std::string path;
    };
    std::vector<NamedFile> inputFiles() const;
    std::vector<NamedFile> outputFiles() const;
    // Whole numbers written into the saved progress before the first scene (--set KEY=N).
    std::vector<std::pair<std::string, int>> storeValues;
};

// Parses the command line. On a bad option prints a message and returns the exit
// code in `exitCode` (2 for errors, 0 for --help).
std::optional<Options> parseOptions(int argc, char** argv, int& exitCode);

}  // namespace gemhop::app
