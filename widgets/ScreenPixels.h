#pragma once

class QWindow;

// Whether the pixels of a window's backing store are what its flush puts on the screen, so a widget
// may write a frame into them and flush it without a paint. On an X server whose visual orders the
// colours otherwise, Qt paints into a copy and converts it into the store only at the end of a paint:
// a frame written outside one would never show. Other platforms' stores may hand out pixels the
// compositor still reads; only the X11 and offscreen ones are known to take them as they are.
class ScreenPixels {
public:
    static bool takenAsTheyAre(const QWindow* window);
    // The rule for an X visual: 24 or 32 bits deep, red, green and blue where 32-bit RGB images keep
    // them.
    static bool plainRgbVisual(int depth, unsigned long redMask, unsigned long greenMask,
                               unsigned long blueMask);
};
