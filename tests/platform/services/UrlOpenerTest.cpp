#include "platform/services/UrlOpener.h"

#include "platform/services/Log.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace gemhop::platform {
namespace {

namespace fs = std::filesystem;

// Records what would be launched and what is logged, and launches nothing.
class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setConsoleOutput(false);
        logId_ = Log::addListener([this](LogType t, std::string_view m) { log.emplace_back(t, std::string(m)); });
        UrlOpener::setLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return true;
        });
    }
    void TearDown() override {
        UrlOpener::setLauncher(nullptr);
        Log::removeListener(logId_);
        Log::setConsoleOutput(true);
    }
    std::vector<std::vector<std::string>> launched;
    std::vector<std::pair<LogType, std::string>> log;

private:
    int logId_ = 0;
};

struct UrlCase {
    std::string url;
    const char* opened;  // what the handler is given; nullptr when the URL is refused
};

const std::vector<UrlCase>& urlCases() {
    static const std::vector<UrlCase> cases = {
        // allowed
        {"https://example.com", "https://example.com"},
        {"http://example.com/path/to?x=1&y=a,b;c#frag", "http://example.com/path/to?x=1&y=a,b;c#frag"},
        {"HTTPS://Example.COM/a%20b%2F", "HTTPS://Example.COM/a%20b%2F"},
        {"https://play.google.com/store/apps/details?id=com.gemhop.game",
         "https://play.google.com/store/apps/details?id=com.gemhop.game"},
        {"https://apps.apple.com/app/id123456789", "https://apps.apple.com/app/id123456789"},
        {"http://localhost:8080/", "http://localhost:8080/"},
        {"https://[2001:db8::1]:443/x", "https://[2001:db8::1]:443/x"},
        {"https://sub-domain.example.co.uk?q=1", "https://sub-domain.example.co.uk?q=1"},
        {"market://details?id=com.gemhop.game", "https://play.google.com/store/apps/details?id=com.gemhop.game"},
        {"market://search?q=pub:Gemhop", "https://play.google.com/store/search?q=pub:Gemhop"},
        // refused: other schemes
        {"", nullptr},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"ftp://example.com", nullptr},
        {"mailto:someone@example.com", nullptr},
        {"data:text/html,hi", nullptr},
        {"//example.com", nullptr},
        {"https:example.com", nullptr},
        {"xdg-open", nullptr},
        {"--help", nullptr},
        {" https://example.com", nullptr},
        // refused: spaces, control characters, bytes outside ASCII, quotes
        {"https://exa mple.com", nullptr},
        {"https://example.com/a b", nullptr},
        {"https://example.com/\n", nullptr},
        {"https://example.com/\tx", nullptr},
        {std::string("https://example.com/\0x", 21), nullptr},
        {"https://example.com/\x7f", nullptr},
        {"https://example.com/caf\xc3\xa9", nullptr},
        {"https://example.com/'; rm -rf ~ '", nullptr},
        {"https://example.com/\"x\"", nullptr},
        {"https://example.com/`id`", nullptr},
        {"https://example.com/<script>", nullptr},
        {"https://example.com/a\\b", nullptr},
        // refused: malformed
        {"https://", nullptr},
        {"https:///path", nullptr},
        {"https://?q=1", nullptr},
        {"https://user:pass@example.com", nullptr},
        {"https://-bad.example.com", nullptr},
        {"https://exa_mple.com", nullptr},
        {"https://example.com:", nullptr},
        {"https://example.com:99999999", nullptr},
        {"https://example.com:80a", nullptr},
        {"https://[::1", nullptr},
        {"https://[zz]/", nullptr},
        {"https://example.com/%zz", nullptr},
        {"https://example.com/%4", nullptr},
        {"market://", nullptr},
        {"market://?id=x", nullptr},
        // refused: overly long
        {"https://example.com/" + std::string(UrlOpener::kMaxLength, 'a'), nullptr},
    };
    return cases;
}

TEST_F(UrlOpenerTest, OnlyWebAndStoreLinksAreHandedToTheDesktopHandler) {
    for (const auto& c : urlCases()) {
        SCOPED_TRACE(testing::PrintToString(c.url));
        launched.clear();
        log.clear();
        EXPECT_EQ(UrlOpener::isAllowed(c.url), c.opened != nullptr);
        bool opened = UrlOpener::open(c.url);
        if (c.opened) {
            EXPECT_TRUE(opened);
            // The handler itself, the URL as one argument, and nothing else: no shell, no "-c".
            ASSERT_EQ(launched.size(), 1u);
            EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", c.opened}));
            EXPECT_TRUE(log.empty());
        } else {
            EXPECT_FALSE(opened);
            EXPECT_TRUE(launched.empty());
            ASSERT_EQ(log.size(), 1u);
            EXPECT_EQ(log[0].first, LogType::Warning);
            EXPECT_NE(log[0].second.find("refused"), std::string::npos);
            // The log line stays printable whatever the URL held.
            for (char ch : log[0].second) EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << int(ch);
        }
    }
}

TEST_F(UrlOpenerTest, AUrlJustUnderTheLimitIsAllowed) {
    std::string url = "https://example.com/";
    url += std::string(UrlOpener::kMaxLength - url.size(), 'a');
    EXPECT_TRUE(UrlOpener::isAllowed(url));
    EXPECT_FALSE(UrlOpener::isAllowed(url + "a"));
}

TEST_F(UrlOpenerTest, AHandlerThatCannotStartIsReported) {
    UrlOpener::setLauncher([](const std::vector<std::string>&) { return false; });
    EXPECT_FALSE(UrlOpener::open("https://example.com"));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].first, LogType::Error);
}

std::string waitForFile(const fs::path& p) {
    for (int i = 0; i < 400 && !fs::exists(p); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // let the writer finish
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(UrlOpenerTest, SpawnPassesEachArgumentAsItIsWithoutAShell) {
    std::string pattern = (fs::temp_directory_path() / "gemhop-url-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    const fs::path script = dir / "handler";
    const fs::path out = dir / "args.txt";
    const fs::path marker = dir / "injected";
    {
        std::ofstream s(script);
        s << "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"" << out.string() << ".tmp\"\n"
          << "mv \"" << out.string() << ".tmp\" \"" << out.string() << "\"\n";
    }
    fs::permissions(script, fs::perms::owner_all);

    // Were these read by a shell, the second would create the marker file and the third would
    // be replaced by the output of a command.
    const std::vector<std::string> args = {"https://example.com/?a=1&b=2", "x; touch " + marker.string(),
                                           "$(id)", "a b"};
    std::vector<std::string> argv{script.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    ASSERT_TRUE(UrlOpener::spawn(argv));
    EXPECT_EQ(waitForFile(out), "[https://example.com/?a=1&b=2]\n[x; touch " + marker.string() + "]\n[$(id)]\n[a b]\n");
    EXPECT_FALSE(fs::exists(marker));

    EXPECT_FALSE(UrlOpener::spawn({(dir / "no-such-program").string(), "https://example.com"}));
    EXPECT_FALSE(UrlOpener::spawn({}));
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace gemhop::platform
