// File URLs to paths and back, and links read against the URL of the page that holds them.
#include "platform/net/Url.h"

#include <gtest/gtest.h>

namespace gemhop::platform {
namespace {

// Checks how Url reads a link against a base URL and how it carries file paths into file URLs and
// back. fromPath escapes what a URL would misread, and toPath undoes that or returns false for a
// URL it refuses. The accepted cases compare whole results, so a change in escaping or joining
// shows up at once.
TEST(Url, ReferencesResolveAgainstTheirBase) {
    struct Case {
        const char* base;
        const char* reference;
        const char* resolved;
    } cases[] = {
        {"file:///game/data/promotion/feed.json", "pictures/a.png", "file:///game/data/promotion/pictures/a.png"},
        {"https://ex.org/feeds/feed.json?x=1", "../pictures/a.png", "https://ex.org/pictures/a.png"},
        {"https://ex.org/feeds/feed.json", "/a.png", "https://ex.org/a.png"},
        {"https://ex.org/feeds/feed.json", "//cdn.ex.org/a.png", "https://cdn.ex.org/a.png"},
        {"https://ex.org/feed.json", "http://other.org/a.png", "http://other.org/a.png"},
        {"https://ex.org/feed.json", "file:///etc/passwd", "file:///etc/passwd"},
        {"https://ex.org", "a.png", "https://ex.org/a.png"},
        {"file:///a/b/feed.json", "../../../../x.png", "file:///x.png"},
    };
    // The base loses its query and last segment before joining, so /feeds/feed.json?x=1 with
    // ../pictures/a.png gives /pictures/a.png. Surplus .. steps stop at the root, and a reference
    // with its own scheme replaces the base.
    for (const auto& c : cases) EXPECT_EQ(Url::resolve(c.base, c.reference), c.resolved) << c.base << " + " << c.reference;
}

TEST(Url, FileUrlsAndPathsRoundTrip) {
    std::filesystem::path path;
    std::string error;
    // Unescaped, # and ? would cut the path short and a bare % would read as the start of an
    // escape.
    for (const char* name : {"/tmp/plain.png", "/tmp/with space #1?.png", "/tmp/100%.png", "/tmp/caf\xc3\xa9.png"}) {
        ASSERT_TRUE(Url::toPath(Url::fromPath(name), path, error)) << error;
        EXPECT_EQ(path, name);
    }
    EXPECT_TRUE(Url::toPath("file://localhost/tmp/x", path, error));
    EXPECT_EQ(path, "/tmp/x");
    // zz is not a pair of hex digits, and %00 below would put a NUL into the path, where C file
    // calls stop reading.
    EXPECT_FALSE(Url::toPath("file:///tmp/%zz", path, error));
    EXPECT_FALSE(Url::toPath("file:///tmp/a%00b", path, error));
    EXPECT_FALSE(Url::toPath("file://other/tmp/x", path, error));
    EXPECT_FALSE(Url::toPath("https://ex.org/x", path, error));
}

}  // namespace
}  // namespace gemhop::platform
