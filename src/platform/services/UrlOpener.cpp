/*
 * Checks a link against a strict character set and host syntax, then starts the desktop's handler
 * for it as a separate process. open() runs the steps in order: isAllowed() decides,
 * desktopTarget() rewrites store links, and the installed launcher, or spawn() when there is none,
 * starts the program. The checks reject rather than repair, so a web link that passes is handed on
 * as written. The launcher is shared state, read and replaced under launcherMutex.
 */
#include "platform/services/UrlOpener.h"

#include "platform/services/Log.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

extern char** environ;

namespace gemhop::platform {
namespace {

constexpr std::string_view kStoreScheme = "market://";

std::mutex launcherMutex;
UrlOpener::Launcher& launcher() {
    static UrlOpener::Launcher l;
    return l;
}

// Folds only `text` to lower case, so an upper-case letter in `prefix` would never match.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

bool isAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The characters a URL may hold (RFC 3986) less the single quote, which some desktop handler
// scripts have mishandled.
bool urlChar(char c) {
    return isAlnum(c) || std::string_view("-._~:/?#[]@!$&()*+,;=%").find(c) != std::string_view::npos;
}

// A short printable excerpt of a refused URL for the log.
std::string excerpt(std::string_view url) {
    // Bytes outside printable ASCII become '?', so a refused URL cannot break a log line, and the
    // text is cut after 120 bytes.
    std::string out;
    for (char c : url.substr(0, 120)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
    if (url.size() > 120) out += "...";
    return out;
}

bool validHost(std::string_view authority, std::string* reason) {
    auto refuse = [&](const char* why) {
        if (reason) *reason = why;
        return false;
    };
    if (authority.empty()) return refuse("no host");
    if (authority.find('@') != std::string_view::npos) return refuse("user information in the address");
    std::string_view host = authority, port;
    if (host.front() == '[') {
        auto close = host.find(']');
        // `close == 1` is the empty pair "[]".
        if (close == std::string_view::npos || close == 1) return refuse("bad IPv6 host");
        for (char c : host.substr(1, close - 1))
            if (!isHex(c) && c != ':' && c != '.') return refuse("bad IPv6 host");
        std::string_view rest = host.substr(close + 1);
        if (!rest.empty() && rest.front() != ':') return refuse("bad host");
        if (!rest.empty()) port = rest.substr(1);
        if (rest.size() == 1) return refuse("empty port");
    } else {
        // The first colon splits host from port, so "a:b:80" gives the port "b:80", which the
        // digit check below refuses.
        auto colon = host.find(':');
        if (colon != std::string_view::npos) {
            port = host.substr(colon + 1);
            host = host.substr(0, colon);
            if (port.empty()) return refuse("empty port");
        }
        if (host.empty()) return refuse("no host");
        if (host.front() == '-' || host.front() == '.') return refuse("bad host");
        for (char c : host)
            if (!isAlnum(c) && c != '-' && c != '.') return refuse("bad character in the host");
    }
    // A missing port is an empty view here and passes both checks; a bare colon was refused above.
    if (port.size() > 5) return refuse("bad port");
    for (char c : port)
        if (c < '0' || c > '9') return refuse("bad port");
    return true;
}

}  // namespace

bool UrlOpener::isAllowed(std::string_view url, std::string* reason) {
    auto refuse = [&](const char* why) {
        if (reason) *reason = why;
        return false;
    };
    if (url.empty()) return refuse("empty");
    if (url.size() > kMaxLength) return refuse("too long");
    for (std::size_t i = 0; i < url.size(); ++i) {
        char c = url[i];
        if (c <= 0x20 || c >= 0x7f) return refuse("control character, space or non-ASCII byte");
        if (!urlChar(c)) return refuse("character not allowed in a URL");
        // The bound is tested first, so nothing past the end is read: in a URL ending in "%4" the
        // '%' sits at size - 2, i + 2 equals the size, and the URL is refused.
        if (c == '%' && (i + 2 >= url.size() || !isHex(url[i + 1]) || !isHex(url[i + 2])))
            return refuse("bad percent escape");
    }
    std::string_view rest;
    if (startsWithNoCase(url, "https://")) rest = url.substr(8);
    else if (startsWithNoCase(url, "http://")) rest = url.substr(7);
    else if (startsWithNoCase(url, kStoreScheme)) {
        rest = url.substr(kStoreScheme.size());
        if (rest.empty() || !isAlnum(rest.front())) return refuse("empty store link");
        return true;
    } else {
        return refuse("only http, https and store links are opened");
    }
    return validHost(rest.substr(0, rest.find_first_of("/?#")), reason);
}

std::string UrlOpener::desktopTarget(std::string_view url) {
    if (!startsWithNoCase(url, kStoreScheme)) return std::string(url);
    std::string_view rest = url.substr(kStoreScheme.size());
    // market://details?id=X is the page https://play.google.com/store/apps/details?id=X;
    // market://search?q=Y is https://play.google.com/store/search?q=Y.
    if (rest.starts_with("search")) return "https://play.google.com/store/" + std::string(rest);
    return "https://play.google.com/store/apps/" + std::string(rest);
}

bool UrlOpener::open(std::string_view url) {
    std::string reason;
    if (!isAllowed(url, &reason)) {
        Log::warning("UrlOpener: refused to open '{}': {}", excerpt(url), reason);
        return false;
    }
    std::vector<std::string> argv{"xdg-open", desktopTarget(url)};
    // The launcher is copied under the lock and called outside it, so a slow launcher holds up no
    // other caller and one that calls setLauncher() does not deadlock.
    Launcher current;
    {
        std::lock_guard lock(launcherMutex);
        current = launcher();
    }
    bool started = current ? current(argv) : spawn(argv);
    if (!started) Log::error("UrlOpener: could not start the desktop's handler for '{}'", excerpt(url));
    return started;
}

void UrlOpener::setLauncher(Launcher l) {
    std::lock_guard lock(launcherMutex);
    launcher() = std::move(l);
}

bool UrlOpener::spawn(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty()) return false;
    // The pointers borrow from `argv`, which outlives the posix_spawnp call; the closing null
    // marks the end of the array for it.
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = -1;
    // posix_spawnp returns the error number itself, not through errno, hence strerror(rc) below.
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        Log::error("UrlOpener: cannot start {}: {}", argv[0], std::strerror(rc));
        return false;
    }
    // Reap the handler so it leaves no zombie; the game does not wait for it.
    std::string program = argv[0];
    try {
        // The thread may outlive this call, so it captures copies of the pid and the program name,
        // not references.
        std::thread([pid, program] {
            int status = 0;
            // A signal can interrupt waitpid before the child ends; without the retry the child
            // would stay unreaped.
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
                Log::warning("UrlOpener: {} exited with status {}", program, WEXITSTATUS(status));
        }).detach();
    } catch (const std::system_error&) {
        // No thread: the child becomes a zombie until the game exits, which is harmless.
    }
    return true;
}

}  // namespace gemhop::platform
