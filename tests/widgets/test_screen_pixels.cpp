// Which X visuals let a frame be written into a window's stored pixels and flushed without a paint:
// only those whose colours lie where a 32-bit RGB image keeps them; any other order would show a
// frame with red and blue swapped, or not at all.
#include "ScreenPixels.h"

#include <gtest/gtest.h>

TEST(ScreenPixels, OnlyPlainRgbVisualsTakePixelsAsTheyAre) {
    struct Case {
        const char* what;
        int depth;
        unsigned long red, green, blue;
        bool plain;
    } cases[] = {
        {"24-bit RGB", 24, 0xff0000, 0x00ff00, 0x0000ff, true},
        {"32-bit RGB (ARGB windows)", 32, 0xff0000, 0x00ff00, 0x0000ff, true},
        {"24-bit BGR", 24, 0x0000ff, 0x00ff00, 0xff0000, false},
        {"16-bit 565", 16, 0xf800, 0x07e0, 0x001f, false},
        {"30-bit deep colour", 30, 0x3ff00000, 0x000ffc00, 0x000003ff, false},
        {"8-bit", 8, 0, 0, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScreenPixels::plainRgbVisual(c.depth, c.red, c.green, c.blue), c.plain) << c.what;
}
