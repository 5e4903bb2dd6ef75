// A scene file from outside (objects described in JSON, with templates they build on): loaded in
// the place of the main menu and played for half a second.
#include "support/FuzzGame.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& game = gemhop::fuzz::FuzzGame::instance();
    game.playScene({reinterpret_cast<const char*>(data), size}, "0A", ".json", 30);
    game.reset();
    return 0;
}
