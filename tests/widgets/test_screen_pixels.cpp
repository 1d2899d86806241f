// Whether a window's stored pixels reach the screen without a paint, as read from the process's
// memory maps: only pixels wholly inside one writable mapping shared with the X server do. Qt's
// pixels in private memory (no shared memory, or a copy it converts at the end of a paint) never
// reach the server outside a paint. On a real X server: tests/keyboardview/view_LightXvfbTest.cpp.
#include "ScreenPixels.h"

#include <QImage>
#include <QWindow>

#include <gtest/gtest.h>

TEST(ScreenPixels, OnlyPixelsWhollyInOneWritableSharedMappingCount) {
    const QByteArray maps = "55a0c1e00000-55a0c1e2a000 r--p 00000000 08:01 1835  /usr/bin/corvyn\n"
                            "55a0c3f4b000-55a0c4a8c000 rw-p 00000000 00:00 0     [heap]\n"
                            "7f1a2c000000-7f1a2c400000 rw-s 00000000 00:01 32769 /SYSV00000000 (deleted)\n"
                            "7f1a2c400000-7f1a2c800000 rw-p 00000000 00:00 0 \n"
                            "7f1a30000000-7f1a30200000 rw-s 00000000 00:01 5     /memfd:xshmfence (deleted)\n"
                            "7f1a30200000-7f1a30300000 r--s 00000000 00:01 6     /usr/share/fonts/cache\n"
                            "7ffd5a3f0000-7ffd5a411000 rw-p 00000000 00:00 0     [stack]\n"
                            "ffffffffff600000-ffffffffff601000 --xp 00000000 00:00 0 [vsyscall]";
    struct Case {
        const char* what;
        quintptr from, to;
        bool shared;
    } cases[] = {
        {"a System V segment, whole", 0x7f1a2c000000, 0x7f1a2c400000, true},
        {"inside a System V segment", 0x7f1a2c001000, 0x7f1a2c0f0000, true},
        {"a segment shared by a file descriptor", 0x7f1a30000000, 0x7f1a30100000, true},
        {"heap memory", 0x55a0c3f50000, 0x55a0c3f90000, false},
        {"private memory mapped on its own", 0x7f1a2c400000, 0x7f1a2c500000, false},
        {"running past the shared segment's end", 0x7f1a2c300000, 0x7f1a2c480000, false},
        {"a shared mapping that cannot be written", 0x7f1a30200000, 0x7f1a30210000, false},
        {"an address no mapping holds", 0x10000, 0x20000, false},
        {"the byte just past a segment", 0x7f1a2c400000, 0x7f1a2c400001, false},
        {"a 64-bit address at the top", 0xffffffffff600000, 0xffffffffff600100, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScreenPixels::inSharedMapping(maps, c.from, c.to), c.shared) << c.what;
    EXPECT_FALSE(ScreenPixels::inSharedMapping(QByteArray(), 0x7f1a2c000000, 0x7f1a2c001000));
    EXPECT_FALSE(
        ScreenPixels::inSharedMapping("garbage\n-\n7f1a2c000000 rw-s\n", 0x7f1a2c000000, 0x7f1a2c001000));
}

// The offscreen platform's store is only memory the tests read back: what is written there is what
// it shows. Its pixels are ordinary heap memory, so this also says the platform, not the maps, decides.
TEST(ScreenPixels, TheOffscreenStoreTakesPixelsAsTheyAre) {
    QWindow window;
    const QImage pixels(64, 64, QImage::Format_RGB32);
    EXPECT_TRUE(ScreenPixels::takenAsTheyAre(&window, pixels));
    EXPECT_FALSE(ScreenPixels::takenAsTheyAre(nullptr, pixels));
    EXPECT_FALSE(ScreenPixels::takenAsTheyAre(&window, QImage()));
}
