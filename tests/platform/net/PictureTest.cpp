// Pictures from outside: decoded, or refused by their header before any pixel is decoded.
#include "platform/net/Picture.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>


namespace gemhop::platform {
namespace {

// A real small PNG whose header is made to claim `w` × `h` pixels.
std::string pngClaiming(std::uint32_t w, std::uint32_t h) {
    std::string png = testing::LoopbackServer::smallPng();
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<char>(w >> (24 - 8 * i));
        png[20 + i] = static_cast<char>(h >> (24 - 8 * i));
    }
    return png;
}

TEST(Picture, DecodesAndRefuses) {
    Picture picture;
    std::string error;
    ASSERT_TRUE(Picture::decode(testing::LoopbackServer::smallPng(), picture, error)) << error;
    EXPECT_EQ(picture.width, 2);
    EXPECT_EQ(picture.rgba.size(), 8u);
    std::string png = picture.encodePng();
    Picture again;
    ASSERT_TRUE(Picture::decode(png, again, error)) << error;
    EXPECT_EQ(again.rgba, picture.rgba);

    struct Case {
        std::string bytes;
        const char* error;
    } cases[] = {
        {"", "empty"},
        {"GIF89a but not really", "picture"},
        {pngClaiming(20000, 20000), "picture"},  // refused by the decoder itself
        {pngClaiming(8000, 6000), "more than 4096 pixels a side"},
        {testing::LoopbackServer::smallPng().substr(0, 40), "broken"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Picture::decode(c.bytes, picture, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << c.error << ": " << error;
        EXPECT_TRUE(picture.empty());
    }
}

}  // namespace
}  // namespace gemhop::platform
