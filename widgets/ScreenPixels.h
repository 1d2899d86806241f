#pragma once

#include <QByteArray>
#include <QtGlobal>

class QImage;
class QWindow;

// Whether the pixels of a window's backing store are what its flush puts on the screen, so a widget
// may write a frame into them and flush it without a paint. Qt's X11 store does so only while it
// shares its pixels with the X server (MIT-SHM): then its paint device is the shared segment itself.
// Without shared memory (a remote display, QT_XCB_NO_MITSHM, a segment the server could not attach)
// it keeps a copy on the server and uploads only what a paint marked, and on a visual that orders the
// colours otherwise it paints into a private copy converted at the end of a paint: in both a frame
// written outside a paint never shows. Other platforms' stores may hand out pixels the compositor
// still reads; only the X11 and offscreen ones are known to take them as they are.
class ScreenPixels {
public:
    // pixels: the paint device of window's backing store. Asked again whenever the store's pixels
    // are made anew (a resize may lose the shared memory); the same pixels are answered from memory.
    static bool takenAsTheyAre(const QWindow* window, const QImage& pixels);
    // Whether the bytes from `from` up to `to` lie in one writable mapping shared with other
    // processes, by the text of /proc/self/maps.
    static bool inSharedMapping(const QByteArray& maps, quintptr from, quintptr to);
};
