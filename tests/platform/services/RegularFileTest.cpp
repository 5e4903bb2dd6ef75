// Data files, replays and logs are read and appended only as regular files: a pipe, a device
// or a folder in their place is refused at once, never waited on or read without end.
#include "platform/services/RegularFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

using gemhop::platform::RegularFile;
namespace fs = std::filesystem;

namespace {

class RegularFiles : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "gemhop-files-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        std::ofstream(dir / "plain.txt") << "twelve bytes";
        ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
        fs::create_directory(dir / "folder");
        fs::create_symlink(dir / "plain.txt", dir / "link");
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(RegularFiles, ReadGivesTheTextOfARegularFileAndRefusesEverythingElse) {
    struct Case {
        std::string path;
        std::size_t limit;
        const char* error;  // empty: read
    };
    const Case cases[] = {
        {"plain.txt", 100, ""},
        {"link", 100, ""},  // a link to a regular file is one
        {"plain.txt", 12, ""},
        {"plain.txt", 11, "is larger than 11 bytes"},
        {"pipe", 100, "is not a regular file"},  // no writer: an ordinary open would wait for ever
        {"/dev/zero", RegularFile::kDataLimit, "is not a regular file"},
        {"folder", 100, "is not a regular file"},
        {"missing", 100, "cannot be opened: No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        std::optional<std::string> text = RegularFile::read(c.path[0] == '/' ? fs::path(c.path) : dir / c.path, error, c.limit);
        if (*c.error == '\0') {
            ASSERT_TRUE(text) << error;
            EXPECT_EQ(*text, "twelve bytes");
        } else {
            EXPECT_FALSE(text);
            EXPECT_EQ(error, c.error);
        }
    }
}

TEST_F(RegularFiles, AppendAddsToARegularFileAndRefusesAPipeWithOrWithoutAReader) {
    std::string error;
    EXPECT_TRUE(RegularFile::append(dir / "log", "one\n", error)) << error;
    EXPECT_TRUE(RegularFile::append(dir / "log", "two\n", error)) << error;
    EXPECT_EQ(RegularFile::read(dir / "log", error).value_or(""), "one\ntwo\n");

    EXPECT_FALSE(RegularFile::append(dir / "pipe", "x\n", error));  // no reader: would block
    EXPECT_NE(error, "");
    int reader = ::open((dir / "pipe").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_FALSE(RegularFile::append(dir / "pipe", "x\n", error));
    EXPECT_EQ(error, "is not a regular file");
    char byte;
    EXPECT_LE(::read(reader, &byte, 1), 0);  // nothing was written into it
    ::close(reader);
    EXPECT_FALSE(RegularFile::append(dir / "folder", "x\n", error));
}

}  // namespace
