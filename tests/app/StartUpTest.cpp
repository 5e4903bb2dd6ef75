// Starting the game as a new user would: the play script with no display, and a machine
// without a sound device.
#include "GameRun.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using apptest::GameRun;
using apptest::runCommand;

int countOf(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// It says so before setting up and building, which take minutes on a fresh machine.
TEST(PlayScript, WithoutADisplaySaysSoBeforeBuilding) {
    GameRun r = runCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ./scripts/play -- --scene 1");
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("no display found"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("setup:"), std::string::npos) << r.output;
}

class StartUp : public apptest::RunFolder {};

// A sound device that cannot be opened: ALSA pointed at a card that does not exist. (On a
// desktop whose ALSA goes through a sound server the device may open after all; either
// way the sound libraries' own complaints do not reach the terminal.)
TEST_F(StartUp, NoSoundDeviceIsOneQuietLine) {
    GameRun r = runCommand("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=alsa ALSA_CARD=gemhop-no-such-card " +
                           std::string(GEMHOP_BINARY) + " --frames 3" + dataDir());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(countOf(r.output, "ALSA lib"), 0) << r.output;
    int silent = countOf(r.output, "no audio device: running silent");
    int opened = countOf(r.output, "audio: alsa device");
    EXPECT_EQ(silent + opened, 1) << r.output;
}

}  // namespace
