// A level map from outside (a Tiled .tmj file, as an editor or a player may write one): loaded
// as level 1 of the game and played for half a second.
#include "support/FuzzGame.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& game = gemhop::fuzz::FuzzGame::instance();
    game.playScene({reinterpret_cast<const char*>(data), size}, "1", ".tmj", 30);
    game.reset();
    return 0;
}
