#include "ScreenPixels.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QWindow>

bool ScreenPixels::inSharedMapping(const QByteArray& maps, quintptr from, quintptr to) {
    // A line: "start-end perms offset device inode [path]", addresses in hex, end past the last byte.
    for (const QByteArray& line : maps.split('\n')) {
        const int dash = line.indexOf('-');
        const int space = line.indexOf(' ');
        if (dash <= 0 || space <= dash + 1)
            continue;
        bool startRead = false;
        bool endRead = false;
        const quintptr start = line.left(dash).toULongLong(&startRead, 16);
        const quintptr end = line.mid(dash + 1, space - dash - 1).toULongLong(&endRead, 16);
        if (!startRead || !endRead || from < start || from >= end)
            continue;
        const QByteArray perms = line.mid(space + 1, 4);
        return to <= end && perms.size() == 4 && perms[1] == 'w' && perms[3] == 's';
    }
    return false;
}

bool ScreenPixels::takenAsTheyAre(const QWindow* window, const QImage& pixels) {
    if (!window || pixels.isNull())
        return false;
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen"))
        return true;
    if (platform != QLatin1String("xcb"))
        return false;
    // Read once per window and pixels: the maps are a few hundred lines, a frame comes 33 times a
    // second. A store's pixels made anew are another image, and mostly lie elsewhere.
    struct Known {
        qint64 image;
        const uchar* bits;
        bool shared;
    };
    static QHash<const QWindow*, Known> known;
    const qint64 image = pixels.cacheKey() >> 32; // the image's own number, not its detach count
    const uchar* bits = pixels.constBits();
    const auto found = known.constFind(window);
    if (found != known.constEnd() && found->image == image && found->bits == bits)
        return found->shared;
    if (found == known.constEnd())
        QObject::connect(window, &QObject::destroyed, [window] { known.remove(window); });
    QFile maps(QStringLiteral("/proc/self/maps"));
    const bool shared =
        maps.open(QIODevice::ReadOnly) &&
        inSharedMapping(maps.readAll(), quintptr(bits), quintptr(bits) + quintptr(pixels.sizeInBytes()));
    known.insert(window, Known{image, bits, shared});
    return shared;
}
