#pragma once
// Whether the machine can reach a network, for the game's "wait for internet" checks.
//
// The answer is "a route leaves this machine": an IPv4 route on an interface other than the
// loopback one, or an IPv6 route there to anything but link-local or multicast addresses or the
// machine's own address ("unreachable" routes never count). It
// says nothing about whether a particular server answers, which is all the game needs to know
// before trying. The route tables are read at most once a second.
#include <optional>
#include <string_view>

namespace gemhop::platform {

class NetworkReachability {
public:
    static bool isReachable();

    // Tests (and the command line) force the answer; nullopt goes back to the route tables.
    static void force(std::optional<bool> reachable);

    // The rules above applied to the text of /proc/net/route and /proc/net/ipv6_route; public so
    // that tests can feed tables of their own.
    static bool hasRoute(std::string_view ipv4Routes, std::string_view ipv6Routes);
};

}  // namespace gemhop::platform
