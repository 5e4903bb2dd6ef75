// Downloads through the web client against a real server on the loopback address, and file
// URLs: what arrives, and what is refused with which words.
#include "platform/net/Url.h"
#include "platform/net/WebClient.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <fstream>

namespace gemhop::platform {
namespace {

using testing::LoopbackServer;

// Runs requests through WebClient, first from a table of expected outcomes and then in single
// tests for limits, file URLs, the opening of libcurl and the order of polling and stopping. get()
// hands back a request at once; waitAll() or poll() fills it in later, and stop() ends what is
// still open. A test therefore has to make one of these calls before it reads the result of a
// running request. Failures are recognised by a fragment of their error text.
struct DownloadCase {
    const char* name;
    const char* path;  // on the server, or a whole URL when it has a scheme
    WebContent content;
    WebLimits limits;
    const char* error;  // part of the error text; empty: it must succeed
};

// Only the timeout differs from the defaults, so a case using this cannot fail because of a
// changed size limit.
WebLimits quick(double seconds) {
    WebLimits l;
    l.timeoutSeconds = seconds;
    return l;
}

class WebClientTest : public ::testing::TestWithParam<DownloadCase> {
protected:
    // GoogleTest calls SetUpTestSuite before the first case and TearDownTestSuite after the last
    // one in a process, so cases run together share this server. The pointer keeps the server from
    // being started during static initialisation.
    static inline LoopbackServer* server = nullptr;
    static void SetUpTestSuite() { server = new LoopbackServer; }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
};

TEST_P(WebClientTest, DownloadEndsAsExpected) {
    const DownloadCase& c = GetParam();
    // A colon marks a whole URL, which is passed on untouched; other paths are put behind the
    // server's address. That is why the no_scheme case contains one: /etc/hostname:x reaches get()
    // as it stands, with no http in front to make it valid.
    std::string url = std::string(c.path).find(':') == std::string::npos ? server->url(c.path) : c.path;
    WebClient client;
    auto request = client.get(url, c.content, c.limits);
    // The wait is far longer than the 0.5 seconds allowed to the too_slow case, so there it is the
    // request's own timeout that ends it, not the end of the waiting.
    ASSERT_TRUE(client.waitAll(20));
    ASSERT_TRUE(request->isDone());
    if (std::string(c.error).empty()) {
        EXPECT_TRUE(request->succeeded()) << request->error();
        EXPECT_FALSE(request->bytes().empty());
        // Pixels are checked only where decoding was asked for. The direct and the redirected
        // picture must both give the same 2 by 1 image.
        if (c.content == WebContent::Picture) {
            EXPECT_EQ(request->picture().width, 2);
            EXPECT_EQ(request->picture().height, 1);
            EXPECT_EQ(request->picture().rgba[0], 255);  // the red pixel
        }
    } else {
        EXPECT_FALSE(request->succeeded());
        EXPECT_NE(request->error().find(c.error), std::string::npos) << request->error();
        EXPECT_TRUE(request->bytes().empty()) << "a failed request hands over no bytes";
        EXPECT_TRUE(request->picture().empty());
    }
}

// Empty braces take the default limits. The lambda at the end turns a case's name into part of the
// test's name, so names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, WebClientTest,
    ::testing::Values(
        DownloadCase{"good", "/good.bin", WebContent::Bytes, {}, ""},
        DownloadCase{"good_picture", "/icon.png", WebContent::Picture, {}, ""},
        DownloadCase{"redirect_followed", "/moved.png", WebContent::Picture, {}, ""},
        DownloadCase{"broken_picture", "/broken.png", WebContent::Picture, {}, "not a picture"},
        DownloadCase{"bytes_that_are_no_picture", "/good.bin", WebContent::Picture, {}, "not a picture"},
        DownloadCase{"too_big_with_its_size_said", "/huge.bin", WebContent::Bytes, WebLimits::picture(), "larger than 4 MiB"},
        DownloadCase{"too_big_while_streaming", "/huge-stream.bin", WebContent::Bytes, WebLimits::picture(), "larger than 4 MiB"},
        DownloadCase{"too_slow", "/slow.bin", WebContent::Bytes, quick(0.5), "timed out"},
        DownloadCase{"not_found", "/nothing-here.png", WebContent::Picture, {}, "HTTP 404"},
        DownloadCase{"redirect_loop", "/loop", WebContent::Bytes, {}, "more than 5 redirects"},
        DownloadCase{"redirect_to_ftp", "/to-ftp", WebContent::Bytes, {}, "other than http or https"},
        DownloadCase{"redirect_to_a_local_file", "/to-file", WebContent::Bytes, {}, "other than http or https"},
        DownloadCase{"ftp_asked", "ftp://127.0.0.1/x", WebContent::Bytes, {}, "only http, https and file"},
        DownloadCase{"no_scheme", "/etc/hostname:x", WebContent::Bytes, {}, "only http, https and file"},
        DownloadCase{"file_on_another_host", "file://example.com/etc/hostname", WebContent::Bytes, {}, "on this machine"},
        DownloadCase{"file_missing", "file:///no/such/file.png", WebContent::Bytes, {}, "/no/such/file.png"},
        DownloadCase{"folder_as_file", "file:///tmp", WebContent::Bytes, {}, "/tmp"}),
    [](const auto& info) { return std::string(info.param.name); });

// A huge video fits the video limit that a picture does not.
TEST(WebClient, VideoLimitAdmitsWhatThePictureLimitRefuses) {
    LoopbackServer server;
    WebClient client;
    // Both requests ask for plain bytes of the same file, so the limits alone decide the outcome
    // and picture decoding plays no part.
    auto asPicture = client.get(server.url("/huge.bin"), WebContent::Bytes, WebLimits::picture());
    auto asVideo = client.get(server.url("/huge.bin"), WebContent::Bytes, WebLimits::video());
    ASSERT_TRUE(client.waitAll(20));
    EXPECT_FALSE(asPicture->succeeded());
    EXPECT_TRUE(asVideo->succeeded()) << asVideo->error();
    // 5u << 20 is 5 * 1,048,576 = 5,242,880 bytes, one MiB more than the 4 MiB the picture limit
    // allows.
    EXPECT_EQ(asVideo->bytes().size(), 5u << 20);
}

TEST(WebClient, FileUrlsReadFilesWithEscapedNames) {
    auto dir = std::filesystem::temp_directory_path() / "gemhop web client test";
    std::filesystem::create_directories(dir);
    // The space, # and ? have a meaning of their own in a URL or may not stand in one, so the file
    // is found only if fromPath escapes them and the client turns them back.
    auto file = dir / "a picture #1?.png";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the request reads it.
    std::ofstream(file, std::ios::binary) << LoopbackServer::smallPng();
    WebClient client;
    auto request = client.get(Url::fromPath(file), WebContent::Picture);
    ASSERT_TRUE(client.waitAll(5));
    EXPECT_TRUE(request->succeeded()) << request->error();
    EXPECT_EQ(request->picture().width, 2);
    std::filesystem::remove_all(dir);
}

// libcurl is opened by the first download, not at start and not for reading files, so a run
// that downloads nothing never loads it (each test runs in a process of its own).
TEST(WebClient, OnlyADownloadOpensLibcurl) {
    // With RTLD_NOLOAD, dlopen loads nothing and returns a handle only if the library is already
    // in the process, so asking does not change the answer.
    auto loaded = [] { return dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD) != nullptr; };
    // Without this starting point the checks below would prove nothing, as the library would be
    // present whatever the client did.
    ASSERT_FALSE(loaded()) << "the program links libcurl";
    auto file = std::filesystem::temp_directory_path() / "gemhop web client libcurl test.bin";
    std::ofstream(file, std::ios::binary) << "bytes";
    WebClient client;
    auto read = client.get(Url::fromPath(file));
    ASSERT_TRUE(client.waitAll(5));
    EXPECT_TRUE(read->succeeded()) << read->error();
    EXPECT_FALSE(loaded()) << "reading a file opened libcurl";
    std::filesystem::remove(file);

    LoopbackServer server;
    auto download = client.get(server.url("/good.bin"));
    ASSERT_TRUE(client.waitAll(5));
    EXPECT_TRUE(download->succeeded()) << download->error();
    EXPECT_TRUE(loaded());
}

// Results reach their requests only when the main loop polls, and a stopped client answers
// whatever is still running with "cancelled".
TEST(WebClient, ResultsWaitForThePollAndStopCancels) {
    LoopbackServer server;
    WebClient client;
    auto fast = client.get(server.url("/good.bin"));
    auto slow = client.get(server.url("/slow.bin"));
    // The too_slow case shows that /slow.bin is unfinished after 0.5 seconds, so 0.3 seconds
    // leaves it running while the small file has time to arrive. Polling straight away could find
    // neither finished.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(fast->isDone()) << "nothing is handed over outside poll()";
    client.poll();
    EXPECT_TRUE(fast->succeeded());
    EXPECT_FALSE(slow->isDone());
    client.stop();
    // No poll follows the stop: stop() itself marks the open requests as done.
    EXPECT_TRUE(slow->isDone());
    EXPECT_EQ(slow->error(), "cancelled");
    // A request made after stop() is answered at once, with no poll or wait, so a late caller is
    // not left with one that never ends.
    auto late = client.get(server.url("/good.bin"));
    EXPECT_EQ(late->error(), "cancelled");
}

}  // namespace
}  // namespace gemhop::platform
