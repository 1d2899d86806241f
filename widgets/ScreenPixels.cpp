#include "ScreenPixels.h"

#include <QGuiApplication>
#include <QHash>
#include <QWindow>
#include <QX11Info>

#include <X11/Xlib.h>

bool ScreenPixels::plainRgbVisual(int depth, unsigned long redMask, unsigned long greenMask,
                                  unsigned long blueMask) {
    return (depth == 24 || depth == 32) && redMask == 0xff0000 && greenMask == 0x00ff00 &&
           blueMask == 0x0000ff;
}

bool ScreenPixels::takenAsTheyAre(const QWindow* window) {
    if (!window)
        return false;
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen"))
        return true;
    if (platform != QLatin1String("xcb") || !QX11Info::isPlatformX11() || !QX11Info::display())
        return false;
    // A window keeps its visual for life; asked once per native window (a round trip).
    static QHash<WId, bool> known;
    const WId id = window->winId();
    const auto found = known.constFind(id);
    if (found != known.constEnd())
        return found.value();
    XWindowAttributes attributes{};
    bool plain = false;
    if (XGetWindowAttributes(QX11Info::display(), Window(id), &attributes) && attributes.visual)
        plain = plainRgbVisual(attributes.depth, attributes.visual->red_mask, attributes.visual->green_mask,
                               attributes.visual->blue_mask);
    known.insert(id, plain);
    return plain;
}
