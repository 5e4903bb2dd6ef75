// The demo scene drawn by the game program headless matches the stored frame, byte for
// byte (the PNG writer is deterministic). After an intended change of art or layout,
// write the new frame with GEMHOP_UPDATE_FIXTURES=1 and look at it before committing.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(DemoScene, DrawsTheStoredFrame) {
    fs::path dir = fs::temp_directory_path() / ("gemhop-demo-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    fs::path shot = dir / "demo.png";
    std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") + GEMHOP_BINARY +
                          " --headless --scene demo --frames 90 --screenshot " + shot.string() + " --data-dir " +
                          (dir / "data").string() + " > /dev/null 2>&1";
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    fs::path stored = fs::path(GEMHOP_APP_FIXTURES) / "demo.png";
    if (std::getenv("GEMHOP_UPDATE_FIXTURES")) fs::copy_file(shot, stored, fs::copy_options::overwrite_existing);
    EXPECT_TRUE(readBytes(shot) == readBytes(stored)) << "the demo frame differs from " << stored << "; see " << shot;
    if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
