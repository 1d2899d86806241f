#include "LightEngineReports.h"

namespace {
void put(QByteArray& r, int index, int value) {
    r[index] = static_cast<char>(value & 0xFF);
}
} // namespace

QByteArray LightEngineReports::report(int command) {
    QByteArray r(kReportSize, '\0');
    put(r, 0, 1);
    put(r, 1, command);
    return r;
}

bool LightEngineReports::isInteractiveMode(int mode) {
    return mode == 6 || mode == 7 || mode == 8 || mode == 11 || mode == 16;
}

QByteArray LightEngineReports::syncSwitch(bool on) {
    QByteArray r = report(0x16);
    put(r, 5, 1);
    put(r, 6, on ? 1 : 0);
    return r;
}

QByteArray LightEngineReports::colourPacket(int command, int selector, int packet,
                                            const QByteArray& colourBytes) {
    QByteArray r = report(command);
    const int length = qMin(colourBytes.size(), kReportSize - 6);
    put(r, 2, selector);
    put(r, 4, packet);
    put(r, 5, length);
    r.replace(6, length, colourBytes.left(length));
    return r;
}

QByteArray LightEngineReports::colorStreamPacket(int kind, int packet, const QByteArray& colourBytes) {
    return colourPacket(0x0E, kind, packet, colourBytes);
}

QByteArray LightEngineReports::customLedPacket(int slot, int packet, const QByteArray& colourBytes) {
    return colourPacket(0x08, slot, packet, colourBytes);
}

QList<QByteArray> LightEngineReports::packets(const QVector<QColor>& colours, int count, int kind,
                                              bool custom) {
    // Built in place, one buffer a packet: the stream is built for every frame.
    QList<QByteArray> out;
    out.reserve((count + kLedsPerPacket - 1) / kLedsPerPacket);
    for (int first = 0, packet = 0; first < count; first += kLedsPerPacket, ++packet) {
        const int leds = qMin(kLedsPerPacket, count - first);
        QByteArray r = report(custom ? 0x08 : 0x0E);
        put(r, 2, custom ? 2 : kind);
        put(r, 4, packet);
        put(r, 5, leds * 3);
        char* at = r.data() + 6;
        for (int i = first; i < first + leds; ++i) {
            // An unset colour (no frame yet) and one beyond the list go out as black.
            if (i < colours.size() && colours[i].isValid()) {
                const QRgb rgb = colours[i].rgb();
                at[0] = static_cast<char>(qRed(rgb));
                at[1] = static_cast<char>(qGreen(rgb));
                at[2] = static_cast<char>(qBlue(rgb));
            }
            at += 3;
        }
        out.append(r);
    }
    return out;
}

QList<QByteArray> LightEngineReports::colorStream(const QVector<QColor>& keyColours,
                                                  const QVector<QColor>& sideColours, int sideLeds) {
    QList<QByteArray> out = packets(keyColours, kKeys, 0, false);
    out.append(packets(sideColours, qMax(0, sideLeds), 1, false));
    return out;
}

QList<QByteArray> LightEngineReports::customLedPackets(const QVector<QColor>& keyColours) {
    return packets(keyColours, kKeys, 0, true);
}

void LightEngineReports::writeMusic(QByteArray& r, const SyncFrameState& s) {
    // Each band reports its last column; a band without columns (a small keyboard has fewer columns
    // than bands) reports 0 and the walk goes on to the bands that do have columns.
    if (s.columnLevels.isEmpty())
        return;
    int sum = 0;
    for (int band = 0; band < 11 && band < s.bandColumns.size(); ++band) {
        const int columns = s.bandColumns[band];
        if (columns <= 0)
            continue;
        sum += columns;
        const int last = sum - 1;
        put(r, 5 + band, last < s.columnLevels.size() ? s.columnLevels[last] : 0);
        put(r, 16 + band, last < s.columnValues.size() ? s.columnValues[last] : 0);
    }
}

QByteArray LightEngineReports::syncFrame(const SyncFrameState& s) {
    QByteArray r = report(0x28);
    const int stamp = static_cast<int>(s.nowMs & 0xFFFF);
    put(r, 2, stamp >> 8);
    put(r, 3, stamp);
    put(r, 4, s.keyboardMode);
    const int mode = s.keyboardMode;
    if (mode == 0 || mode == 1 || mode == 3) {
        const QColor c = s.firstKeyColour.isValid() ? s.firstKeyColour : QColor(0, 0, 0);
        put(r, 5, c.red());
        put(r, 6, c.green());
        put(r, 7, c.blue());
    } else if (isInteractiveMode(mode)) {
        if (s.pressPending) {
            put(r, 5, s.interactRow);
            put(r, 6, s.interactColumn);
            put(r, 7, s.interactColour.r);
            put(r, 8, s.interactColour.g);
            put(r, 9, s.interactColour.b);
        }
    } else if (mode == 12) {
        if (!s.speedRespondLevels.isEmpty()) {
            const int level = s.speedRespondLevels.lastKey();
            put(r, 5, level);
            put(r, 6, s.speedRespondLevels.value(level));
        }
    } else if (mode == 14) {
        if (s.autoRippleStarted) {
            put(r, 5, s.autoRipple.row);
            put(r, 6, s.autoRipple.column);
            put(r, 7, s.autoRipple.R);
            put(r, 8, s.autoRipple.G);
            put(r, 9, s.autoRipple.B);
        }
    } else if (mode == 100) {
        writeMusic(r, s);
    }
    if (!s.hasSideLight)
        return r;
    put(r, 34, s.sideMode);
    const int side = s.sideMode;
    if (side == 0 || side == 1 || side == 4 || side == 5) {
        const QColor c = s.firstSideColour.isValid() ? s.firstSideColour : QColor(0, 0, 0);
        put(r, 35, c.red());
        put(r, 36, c.green());
        put(r, 37, c.blue());
    } else if (side == 3) {
        put(r, 35, s.collision.meetPosition);
        put(r, 36, s.collision.step);
        put(r, 37, s.collision.R);
        put(r, 38, s.collision.G);
        put(r, 39, s.collision.B);
    }
    return r;
}
