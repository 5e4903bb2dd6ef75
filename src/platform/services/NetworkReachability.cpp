/*
 * Decides from the kernel's routing tables whether the machine has a route out. isReachable()
 * prefers a forced answer, then a cached one less than a second old, and otherwise reads both
 * /proc files and passes their text to hasRoute(), which needs one usable line in either table. A
 * line without the expected shape is skipped, not reported. The mutex is held during the read, so
 * concurrent callers wait and share the result.
 */
#include "platform/services/NetworkReachability.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace gemhop::platform {
namespace {

constexpr unsigned long kRouteUp = 0x1;            // RTF_UP
constexpr unsigned long kRouteReject = 0x200;      // RTF_REJECT: an "unreachable" route
constexpr unsigned long kRouteLocal = 0x80000000;  // RTF_LOCAL (IPv6): one of this machine's own addresses

// Runs of blanks and tabs count as one separator, so no field is empty. The views point into the
// text behind `line` and must not outlive it.
std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// Reads hex digits of either case, without a prefix. Sixteen digits are the most that 64 bits
// hold, so longer text is refused. `ok` is overwritten on each call, and the result means
// something only when it is true.
unsigned long hexValue(std::string_view text, bool& ok) {
    unsigned long v = 0;
    ok = !text.empty() && text.size() <= 16;
    for (char c : text) {
        int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
        if (d < 0) ok = false;
        v = v * 16 + static_cast<unsigned long>(d < 0 ? 0 : d);
    }
    return v;
}

template <class Fn>
void forEachLine(std::string_view text, Fn fn) {
    // A newline at the very end yields no extra empty line, and a last line without one is still
    // delivered.
    while (!text.empty()) {
        auto end = text.find('\n');
        fn(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

bool loopback(std::string_view iface) { return iface == "lo" || iface.starts_with("lo:"); }

// /proc/net/route: "Iface Destination Gateway Flags RefCnt Use Metric Mask ...", a header line first.
bool ipv4Route(std::string_view table) {
    bool found = false;
    bool header = true;
    forEachLine(table, [&](std::string_view line) {
        if (header) {
            header = false;
            return;
        }
        auto f = fields(line);
        if (f.size() < 8 || loopback(f[0])) return;
        // Destination, gateway and mask are 8 hex digits each; anything else is not a route line.
        bool ok = true;
        // hexValue() resets its flag each time, so each field gets a fresh `hex` and `ok` gathers
        // the results.
        for (std::size_t i : {1u, 2u, 7u}) {
            bool hex = false;
            hexValue(f[i], hex);
            ok = ok && hex && f[i].size() == 8;
        }
        if (!ok) return;
        unsigned long flags = hexValue(f[3], ok);
        // Flags "0003" contain the up bit and count; "0201" is up but rejecting and does not.
        if (ok && (flags & kRouteUp) && !(flags & kRouteReject)) found = true;
    });
    return found;
}

// /proc/net/ipv6_route: "dest destPrefixLen src srcPrefixLen nextHop metric refCnt use flags device", no header.
bool ipv6Route(std::string_view table) {
    bool found = false;
    forEachLine(table, [&](std::string_view line) {
        auto f = fields(line);
        if (f.size() < 10 || f[0].size() != 32 || loopback(f[9])) return;
        bool ok = false;
        unsigned long flags = hexValue(f[8], ok);
        if (!ok || !(flags & kRouteUp) || (flags & (kRouteReject | kRouteLocal))) return;
        std::string_view dest = f[0];
        bool prefixOk = false;
        // The prefix length is in hex as well: "40" means 64 and "0a" means 10.
        unsigned long prefix = hexValue(f[1], prefixOk);
        if (!prefixOk) return;
        // Link-local (fe80::/10) and multicast (ff00::/8) routes exist on every interface that is
        // merely up; they do not reach beyond the cable. A default route (::/0) does.
        bool ok2 = false;
        unsigned long top = hexValue(dest.substr(0, 4), ok2);
        if (!ok2) return;
        // The mask keeps the top 10 bits: febf becomes fe80 and is link-local, while fec0 stays
        // fec0 and is not. The prefix test matters because a route shorter than 10 bits also
        // covers addresses outside that range.
        bool linkLocal = prefix >= 10 && (top & 0xffc0) == 0xfe80;
        bool multicast = prefix >= 8 && (top & 0xff00) == 0xff00;
        if (!linkLocal && !multicast) found = true;
    });
    return found;
}

// A file that cannot be opened gives empty text, which holds no routes, so a missing IPv6 table
// simply leaves the decision to IPv4.
std::string readAll(const char* path) {
    std::ifstream in(path);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

struct Cache {
    std::mutex mutex;
    std::optional<bool> forced;
    // `value` and `readAt` mean something only while this is true.
    bool known = false;
    bool value = false;
    std::chrono::steady_clock::time_point readAt;
};

Cache& cache() {
    static Cache c;
    return c;
}

}  // namespace

bool NetworkReachability::hasRoute(std::string_view ipv4Routes, std::string_view ipv6Routes) {
    return ipv4Route(ipv4Routes) || ipv6Route(ipv6Routes);
}

bool NetworkReachability::isReachable() {
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    if (c.forced) return *c.forced;
    // A steady clock, so setting the system time neither prolongs nor shortens the life of the
    // cached answer.
    auto now = std::chrono::steady_clock::now();
    if (!c.known || now - c.readAt >= std::chrono::seconds(1)) {
        c.value = hasRoute(readAll("/proc/net/route"), readAll("/proc/net/ipv6_route"));
        c.known = true;
        c.readAt = now;
    }
    return c.value;
}

void NetworkReachability::force(std::optional<bool> reachable) {
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    c.forced = reachable;
    // Drops the cached answer too, so after force(nullopt) the next isReachable() reads the tables
    // afresh.
    c.known = false;
}

}  // namespace gemhop::platform
