/*
 * Checks how NetworkReachability decides whether the machine has a usable network. hasRoute() gets
 * the text of the two Linux route tables as strings, so the cases need no real network.
 * isReachable() is then tested with a forced answer and, once that is cleared, against the tables
 * of the running system. The forced answer outlasts a single call, so the test clears it with
 * nullopt.
 */
#include "platform/services/NetworkReachability.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace gemhop::platform {
namespace {

// The first line of the IPv4 table is skipped whatever it holds, so rows need this header in
// front, as the last case in the table below shows. The IPv6 table has no header and its first
// line counts.
constexpr const char* kHeader =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

std::string v4(const std::string& rows) { return kHeader + rows; }

// One line of /proc/net/ipv6_route: destination, prefix length, flags, device.
std::string v6(const char* dest, const char* prefix, const char* flags, const char* dev) {
    return std::string(dest) + " " + prefix + " 00000000000000000000000000000000 00 " +
           "00000000000000000000000000000000 00000100 00000001 00000000 " + flags + "     " + dev + "\n";
}

TEST(NetworkReachability, RouteTables) {
    // Columns follow kHeader. In the flags, bit 1 marks a route that is up and bit 2 one with a
    // gateway, so 0003 is both, while 0002 in `down` lacks the up bit. 0201 in `rejected` is up
    // but carries the reject bit.
    const std::string lanDefault = "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
    const std::string lanSubnet = "wlan0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
    // The bytes of an IPv4 address appear in reverse, so the last two digits come first: 7F is
    // 127, the loopback network.
    const std::string loopback = "lo\t0000007F\t00000000\t0001\t0\t0\t0\t000000FF\t0\t0\t0\n";
    const std::string down = "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n";
    const std::string rejected = "eth0\t00000000\t00000000\t0201\t0\t0\t0\t00000000\t0\t0\t0\n";
    const std::string linkLocal = v6("fe800000000000000000000000000000", "40", "00000001", "eth0");
    const std::string multicast = v6("ff000000000000000000000000000000", "08", "00000001", "eth0");
    const std::string ownAddress = v6("fd000000000000000000000000000002", "80", "80200001", "eth0");
    const std::string v6Loopback = v6("00000000000000000000000000000001", "80", "80200001", "lo");
    // A default route by its zero prefix, but with the reject bit (0200) set and on `lo`, so it
    // must not count as a connection.
    const std::string v6Unreachable = v6("00000000000000000000000000000000", "00", "00200200", "lo");
    const std::string v6Default = v6("00000000000000000000000000000000", "00", "00000003", "eth0");
    const std::string v6Subnet = v6("fd000000000000000000000000000000", "40", "00000001", "eth0");

    struct Case {
        const char* name;
        std::string ipv4, ipv6;
        bool reachable;
    };
    const Case cases[] = {
        {"no tables at all", "", "", false},
        {"only the header", v4(""), "", false},
        {"IPv4 default route", v4(lanDefault), "", true},
        {"IPv4 subnet route without a gateway", v4(lanSubnet), "", true},
        {"IPv4 loopback only", v4(loopback), v6Loopback, false},
        {"IPv4 route that is down", v4(down), "", false},
        {"IPv4 unreachable route", v4(rejected), "", false},
        {"IPv6 link-local, multicast and own address only", v4(loopback), linkLocal + multicast + ownAddress + v6Loopback + v6Unreachable, false},
        {"IPv6 default route", v4(""), linkLocal + v6Default, true},
        {"IPv6 subnet route", "", v6Subnet, true},
        {"garbage", "not a route table\n\x01\x02 1 2 3 4 5 6 7 8 9", "zz zz zz zz zz zz zz zz zz zz\n", false},
        {"header line is not a route", "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n", "", false},
    };
    for (const auto& c : cases) EXPECT_EQ(NetworkReachability::hasRoute(c.ipv4, c.ipv6), c.reachable) << c.name;
}

TEST(NetworkReachability, ForcingOverridesTheRouteTables) {
    NetworkReachability::force(false);
    EXPECT_FALSE(NetworkReachability::isReachable());
    NetworkReachability::force(true);
    EXPECT_TRUE(NetworkReachability::isReachable());

    NetworkReachability::force(std::nullopt);
    // Reads a whole file into a string. A table that can't be opened gives an empty string, which
    // hasRoute() takes as no routes.
    auto read = [](const char* p) {
        std::ifstream in(p);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    };
    // The result depends on the machine, so it is compared with hasRoute() on the same files
    // instead of a fixed value.
    EXPECT_EQ(NetworkReachability::isReachable(),
              NetworkReachability::hasRoute(read("/proc/net/route"), read("/proc/net/ipv6_route")));
}

}  // namespace
}  // namespace gemhop::platform
