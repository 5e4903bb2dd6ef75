// The player's own controller mappings (gamecontrollerdb.txt in the data folder): pads SDL
// does not know get their buttons; lines for other platforms are skipped; a bad line is
// reported by number and the rest still load; no file is no error.
#include "platform/render/ControllerMappings.h"
#include "support/TempFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace gemhop::platform;

namespace {

std::string mappingFor(const char* guid) {
    char* m = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid));
    std::string out = m ? m : "";
    SDL_free(m);
    return out;
}

TEST(ControllerMappings, TheUserFileAddsPadsSdlDoesNotKnow) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    const char* mine = "03000000d1ce0000beef000000000000";
    const char* windows = "03000000d1ce0000f00d000000000000";
    ASSERT_EQ(mappingFor(mine), "");
    gemhop::testing::TempFolder folder("gemhop-pads");
    std::ofstream(folder.path() / "gamecontrollerdb.txt")
        << "# my pads\n"
        << "\n"
        << std::string(windows) + ",Elsewhere Pad,a:b0,b:b1,platform:Windows,\n"
        << "this is not a mapping\n"
        << std::string(mine) + ",Garage Pad,a:b0,b:b1,x:b2,y:b3,back:b6,start:b7,leftx:a0,lefty:a1,platform:"
        << SDL_GetPlatform() << ",\r\n";

    ControllerMappings::Result r = ControllerMappings::loadUserFile(folder.path());
    EXPECT_EQ(r.added, 1);
    EXPECT_EQ(r.skipped, 1);
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].rfind("line 4:", 0), 0u) << r.errors[0];
    EXPECT_NE(mappingFor(mine).find("Garage Pad"), std::string::npos);
    EXPECT_EQ(mappingFor(windows), "");

    gemhop::testing::TempFolder empty("gemhop-pads");
    ControllerMappings::Result none = ControllerMappings::loadUserFile(empty.path());
    EXPECT_EQ(none.added, 0);
    EXPECT_TRUE(none.errors.empty());

    // A folder where the file should be is refused with a message, not read.
    std::filesystem::create_directory(empty.path() / "gamecontrollerdb.txt");
    EXPECT_EQ(ControllerMappings::loadUserFile(empty.path()).errors.size(), 1u);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
