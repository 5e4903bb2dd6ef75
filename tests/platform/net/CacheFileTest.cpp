// Cache file names made from outside text, and writes that a kill never leaves half done.
#include "platform/net/CacheFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace gemhop::platform {
namespace {

namespace fs = std::filesystem;

struct NameCase {
    const char* id;
    const char* name;
};

TEST(CacheFile, NamesStayInsideTheirFolder) {
    const NameCase cases[] = {
        {"comet_courier", "comet_courier"},
        {"12", "12"},
        {"a/b", "a%2Fb"},
        {"../../x", "%2E.%2F..%2Fx"},
        {"..", "%2E."},
        {".hidden", "%2Ehidden"},
        {"a\\b c", "a%5Cb%20c"},
        {"100%", "100%25"},
        {"caf\xc3\xa9", "caf%C3%A9"},
        {"", ""},
    };
    fs::path folder = "/cache/Apps";
    for (const auto& c : cases) {
        std::string name = CacheFile::safeName(c.id);
        EXPECT_EQ(name, c.name) << c.id;
        if (name.empty()) continue;
        fs::path file = (folder / (name + ".png")).lexically_normal();
        EXPECT_EQ(file.parent_path(), folder) << c.id;
    }
    EXPECT_EQ(CacheFile::safeName(std::string(CacheFile::kMaxName + 1, 'a')), "");
    EXPECT_EQ(CacheFile::safeName(std::string(std::string_view("a\0b", 3))), "a%00b");
}

TEST(CacheFile, WriteReplacesTheFileAndMakesItsFolder) {
    fs::path dir = fs::temp_directory_path() / ("gemhop-cache-" + std::to_string(::getpid()));
    fs::path file = dir / "Apps" / "x.png";
    std::string error;
    ASSERT_TRUE(CacheFile::write(file, "first", error)) << error;
    ASSERT_TRUE(CacheFile::write(file, "second", error)) << error;
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    EXPECT_EQ(text.str(), "second");
    EXPECT_TRUE(CacheFile::exists(file));
    EXPECT_FALSE(CacheFile::exists(dir / "Apps")) << "a folder is not a cached file";
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "Apps"), fs::directory_iterator()), 1) << "no part left";
    fs::remove_all(dir);
}

// A writer killed at a random moment, again and again: the cached name always holds one whole
// version of the file or nothing, never a part; the parts it left are swept away.
TEST(CacheFile, AKilledWriterNeverLeavesAHalfFile) {
    fs::path dir = fs::temp_directory_path() / ("gemhop-kill-" + std::to_string(::getpid()));
    fs::path file = dir / "video.mp4";
    const std::size_t size = 4u << 20;
    for (int round = 0; round < 8; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::string error;
            for (char version = 'a';; version = version == 'z' ? 'a' : version + 1)
                CacheFile::write(file, std::string(size, version), error);
        }
        // The kill comes once the writer has begun: a slow start (as under the thread checker)
        // could otherwise kill every writer before it has made its folder.
        for (int wait = 0; wait < 1000 && !fs::exists(dir); ++wait) ::usleep(5000);
        ::usleep(static_cast<useconds_t>(20000 + round * 7000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        if (CacheFile::exists(file)) {
            std::ifstream in(file, std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            ASSERT_EQ(bytes.size(), size) << "round " << round;
            EXPECT_EQ(bytes.find_first_not_of(bytes[0]), std::string::npos) << "one version, whole";
        }
    }
    CacheFile::removeStaleParts(dir, 0);
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename(), "video.mp4") << "left behind: " << entry.path();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace gemhop::platform
