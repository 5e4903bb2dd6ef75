#pragma once
// Opens web and store links with the desktop's handler (xdg-open).
//
// A URL can come from outside the program (the promotion list), so it is checked before anything
// is started: only http, https and store ("market://") links, printable ASCII without spaces or
// quotes, well-formed percent escapes, a plain host name, at most 2048 characters. Anything else
// is refused and logged. The handler is started directly with an argument array, never through
// a shell, so no character of the URL can be read as a command.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gemhop::platform {

class UrlOpener {
public:
    // Starts a program: argv[0] is looked up on PATH. Returns whether it started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    static constexpr std::size_t kMaxLength = 2048;

    // Whether open() would accept the URL; `reason` says why not.
    static bool isAllowed(std::string_view url, std::string* reason = nullptr);
    // What the desktop is asked to open for an allowed URL: store links become the store's web
    // page (a desktop has no handler for "market://"); web links are passed unchanged.
    static std::string desktopTarget(std::string_view url);

    // Checks the URL and hands {"xdg-open", target} to the launcher. False when refused or when
    // the handler could not be started (both logged).
    static bool open(std::string_view url);

    // Tests put a recorder here; an empty launcher restores spawn().
    static void setLauncher(Launcher launcher);

    // The real launcher: posix_spawnp without a shell, standard input from /dev/null; the child is
    // reaped in the background and a failing exit status is logged as a warning.
    static bool spawn(const std::vector<std::string>& argv);
};

}  // namespace gemhop::platform
