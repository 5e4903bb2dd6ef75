/*
 * Turns the command line into an Options value or an exit code. parseOptions lets CLI11 split the
 * arguments, then checks numbers, window size, promotion address and scene itself, so that wrong
 * values get one style of message and code 2. inputFiles and outputFiles later list the files
 * those options name, which lets the run refuse an output that would overwrite an input.
 * promotionUrl is the shared rule that turns a plain path into a file URL, used both for checking
 * and for listing.
 */
#include "app/Options.h"

#include "app/StartScenes.h"
#include "platform/net/Url.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <limits>

namespace gemhop::app {
namespace {

// A whole number from `min` to `max` (neither below 0), in plain decimal digits; `error` says
// in a few words what is wrong otherwise (a sign, too large a number).
template <class T>
std::optional<T> wholeNumber(const std::string& text, T min, T max, std::string& error) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts a leading minus for signed types, so the digit test is what refuses "-5".
    // A number too large for T is caught by ec, and one that merely leaves the range by the
    // comparisons with min and max.
    bool digitsOnly = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    if (digitsOnly && ec == std::errc() && end == text.data() + text.size() && value >= min && value <= max) return value;
    // Text over 40 characters is cut so that a huge argument does not flood the message.
    error = "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ", got '" +
            (text.size() > 40 ? text.substr(0, 40) + "..." : text) + "'";
    return std::nullopt;
}

}  // namespace

std::vector<Options::NamedFile> Options::inputFiles() const {
    std::vector<NamedFile> out;
    std::filesystem::path feed;
    std::string unused;
    // Only a feed read from a local file can be overwritten by an output. For an http or https
    // address feed stays empty and the loop below leaves it out.
    if (platform::Url::scheme(promotionUrl()) == platform::UrlScheme::File) platform::Url::toPath(promotionUrl(), feed, unused);
    for (const NamedFile& f : {NamedFile{"--input", input}, NamedFile{"--ads", ads}, NamedFile{"--promotion", feed.string()}})
        if (!f.path.empty()) out.push_back(f);
    return out;
}

std::string Options::promotionUrl() const {
    if (promotion.empty() || platform::Url::scheme(promotion) != platform::UrlScheme::Unsupported) return promotion;
    // No scheme of ours: a path, unless it names another scheme ("ftp://…").
    if (promotion.find("://") != std::string::npos) return promotion;
    return platform::Url::fromPath(promotion);
}

std::vector<Options::NamedFile> Options::outputFiles() const {
    std::vector<NamedFile> out;
    // The order matters when two outputs name one file: the later option in this list is the one
    // reported as clashing.
    for (const NamedFile& f : {NamedFile{"--record", record}, NamedFile{"--dump", dump}, NamedFile{"--screenshot", screenshot}})
        if (!f.path.empty()) out.push_back(f);
    return out;
}

// An empty result means the program should end with exitCode, which is also how --help and
// --version finish. Otherwise exitCode is 0 and the options have passed the checks below.
std::optional<Options> parseOptions(int argc, char** argv, int& exitCode) {
    Options o;
    // Taken as text, not numbers, so that wholeNumber decides what is accepted and words the
    // error.
    std::string frames, seed;
    CLI::App cli{"Gemhop: a side-scrolling platform game"};
    cli.set_version_flag("--version", std::string("gemhop ") + GEMHOP_VERSION);
    const std::string play = "Playing", checks = "Testing and recording";
    cli.add_option("--scene", o.scene, "start at this scene: " + StartScenes::describe())->type_name("NAME")->group(play);
    cli.add_flag("--fullscreen", o.fullscreen, "start in fullscreen (F11 toggles)")->group(play);
    std::string window;
    cli.add_option("--window", window,
                   "open the window at exactly W by H pixels for this run (a phone's shape: 2340x1080, 1024x768)")
        ->type_name("WxH")
        ->group(play);
    cli.add_option("--renderer", o.renderer,
                   "draw the window in software or accelerated, kept for later starts; auto: as the machine allows")
        ->check(CLI::IsMember({"software", "accelerated", "auto"}))
        ->type_name("KIND")
        ->group(play);
    cli.add_option("--data-dir", o.dataDir, "where the store and caches are kept")->type_name("DIR")->group(play);
    cli.add_flag("--headless", o.headless, "no window, no audio device, full speed, exact 1/60 s frames")->group(checks);
    cli.add_option("--frames", frames, "quit after N frames (1 or more)")->type_name("N")->group(checks);
    cli.add_option("--seed", seed, "seed of the random numbers (0 to 18446744073709551615)")->type_name("N")->group(checks);
    cli.add_option("--input", o.input, "play back the input events of FILE")->type_name("FILE")->group(checks);
    cli.add_option("--record", o.record, "write every input event of the run to FILE")->type_name("FILE")->group(checks);
    cli.add_option("--screenshot", o.screenshot, "save the last drawn frame as a PNG file")->type_name("FILE")->group(checks);
    cli.add_option("--dump", o.dump, "write a JSON snapshot of the game to FILE when the run ends")->type_name("FILE")->group(checks);
    cli.add_option("--ads", o.ads, "configure the simulated ad networks from FILE (fill, latency, outcome)")->type_name("FILE")->group(checks);
    cli.add_option("--promotion", o.promotion, "fetch the promotion feed from URL (http, https, file) or a file's path")
        ->type_name("URL")
        ->group(play);
    // Returns nullopt so that a failing check can report, set the code and leave parseOptions in
    // one return statement.
    auto bad = [&](const std::string& message) {
        std::cerr << "gemhop: " << message << "\n" << "Run 'gemhop --help' for the options.\n";
        exitCode = 2;
        return std::nullopt;
    };
    std::vector<std::string> sets;
    cli.add_option("--set", sets, "write KEY=N (a whole number) into the saved progress before the game starts")
        ->type_name("KEY=N")
        ->group(checks);
    try {
        // CLI11 signals help and version by throwing types derived from ParseError, so their
        // handlers must stand before the general one or they would be reported as mistakes.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        exitCode = cli.exit(e);
        return std::nullopt;
    } catch (const CLI::CallForVersion& e) {
        exitCode = cli.exit(e);
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        return bad(e.what());
    }
    std::string error;
    for (const std::string& set : sets) {
        // Splits at the first '='. Without one, find gives npos and key becomes the whole text,
        // which keyOk then refuses.
        size_t eq = set.find('=');
        std::string key = set.substr(0, eq);
        bool keyOk = eq != std::string::npos && !key.empty() && key.size() <= 64 &&
                     key.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") ==
                         std::string::npos;
        if (!keyOk) return bad("--set: expected KEY=N with a key of letters, digits and '_', got '" + set + "'");
        std::string number = set.substr(eq + 1);
        // The sign is taken off here because wholeNumber accepts digits only. "--5" leaves "-5"
        // after the first minus and is still refused.
        bool negative = !number.empty() && number[0] == '-';
        // The limit is the magnitude of the lowest int, one more than the highest. So -2147483648
        // passes, while 2147483648 without a sign parses here and is refused by the next test.
        auto value = wholeNumber<long long>(negative ? number.substr(1) : number, 0, 2147483648LL, error);
        if (!value || (!negative && *value > std::numeric_limits<int>::max()))
            return bad("--set " + key + ": " + (value ? "the number is too large" : error));
        // Negated as long long, where 2147483648 fits, and only then narrowed to int.
        o.storeValues.emplace_back(key, static_cast<int>(negative ? -*value : *value));
    }
    // count tells a given option from an absent one, so without --frames the limit stays unset and
    // the run has no frame limit.
    if (cli.count("--frames")) {
        o.frames = wholeNumber<int>(frames, 1, std::numeric_limits<int>::max(), error);
        if (!o.frames) return bad("--frames: " + error);
    }
    if (cli.count("--window")) {
        // Splits at the first lowercase x: "2340x1080" gives 2340 and 1080. "1024x768x2" leaves
        // "768x2" for the height, which is not all digits and is refused.
        size_t x = window.find('x');
        std::optional<int> w, h;
        if (x != std::string::npos) {
            w = wholeNumber<int>(window.substr(0, x), 64, 16384, error);
            // The height is parsed only after a good width; if either is missing, the shared
            // message below replaces the detail in error.
            if (w) h = wholeNumber<int>(window.substr(x + 1), 64, 16384, error);
        }
        if (!w || !h) return bad("--window: expected WxH with W and H from 64 to 16384, got '" + window + "'");
        o.windowWidth = *w;
        o.windowHeight = *h;
    }
    if (cli.count("--seed")) {
        // The whole unsigned 64-bit range is allowed, 0 included, so an explicit 0 still differs
        // from no seed at all.
        o.seed = wholeNumber<std::uint64_t>(seed, 0, std::numeric_limits<std::uint64_t>::max(), error);
        if (!o.seed) return bad("--seed: " + error);
    }
    if (cli.count("--promotion")) {
        std::string url = o.promotionUrl();
        std::filesystem::path path;
        // Tests the converted address but shows the text as typed, since a path may have become a
        // file URL by now.
        if (o.promotion.empty() || platform::Url::scheme(url) == platform::UrlScheme::Unsupported)
            return bad("--promotion: expected an http, https or file URL, or a file's path, got '" + o.promotion + "'");
        // The conversion is tried here for its error alone; path is not used afterwards.
        if (platform::Url::scheme(url) == platform::UrlScheme::File && !platform::Url::toPath(url, path, error))
            return bad("--promotion: " + error);
    }
    // An unknown scene is refused from the StartScenes list, before the engine or the game's data
    // is opened.
    if (cli.count("--scene") && !StartScenes::allowed(o.scene))
        return bad("--scene: there is no scene named '" + o.scene + "'; the scenes are " + StartScenes::describe());
    exitCode = 0;
    return o;
}

}  // namespace gemhop::app
