#include "GifWriter.h"

#include <QColor>
#include <QHash>
#include <QVector>

#include <limits>

namespace {

constexpr int kColours = 128; // palette size, 2^7
constexpr int kClear = 128;
constexpr int kEnd = 129;
// After a clear code the table holds 130 entries and every further code adds one; clearing before
// it reaches 256 keeps every code eight bits wide.
constexpr int kCodesPerClear = 120;

void put16(QByteArray& out, int v) {
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

int nearest(const QVector<QRgb>& palette, QRgb c) {
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < palette.size(); ++i) {
        const int dr = qRed(palette[i]) - qRed(c), dg = qGreen(palette[i]) - qGreen(c),
                  db = qBlue(palette[i]) - qBlue(c);
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

} // namespace

QByteArray GifWriter::encode(const QList<QImage>& frames, int delayMs) {
    if (frames.isEmpty())
        return QByteArray();
    const int w = frames.first().width();
    const int h = frames.first().height();

    QVector<QRgb> palette;
    QHash<QRgb, int> index;
    QList<QImage> opaque;
    for (const QImage& frame : frames)
        opaque.append(frame.convertToFormat(QImage::Format_RGB32));
    for (const QImage& frame : opaque)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w && palette.size() < kColours; ++x) {
                const QRgb c = frame.pixel(x, y) | 0xFF000000u;
                if (!index.contains(c)) {
                    index.insert(c, palette.size());
                    palette.append(c);
                }
            }
    while (palette.size() < kColours)
        palette.append(qRgb(0, 0, 0));

    QByteArray out("GIF89a");
    put16(out, w);
    put16(out, h);
    out.append(char(0x80 | (6 << 4) | 6)); // global palette of 2^(6+1) colours, 7-bit colour
    out.append(char(0));                   // background colour
    out.append(char(0));                   // pixel aspect
    for (QRgb c : palette) {
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    // Loop for ever.
    out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);

    for (const QImage& frame : opaque) {
        out.append("\x21\xF9\x04\x00", 4); // graphic control: no disposal, no transparency
        put16(out, qMax(1, delayMs / 10));
        out.append(char(0));
        out.append(char(0));
        out.append(char(0x2C));
        put16(out, 0);
        put16(out, 0);
        put16(out, w);
        put16(out, h);
        out.append(char(0)); // no local palette, not interlaced
        out.append(char(7)); // LZW minimum code size
        QByteArray codes;
        int sinceClear = kCodesPerClear;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (sinceClear == kCodesPerClear) {
                    codes.append(char(kClear));
                    sinceClear = 0;
                }
                const QRgb c = frame.pixel(x, y) | 0xFF000000u;
                codes.append(char(index.contains(c) ? index.value(c) : nearest(palette, c)));
                ++sinceClear;
            }
        codes.append(char(kEnd));
        for (int at = 0; at < codes.size(); at += 255) {
            const QByteArray block = codes.mid(at, 255);
            out.append(char(block.size()));
            out.append(block);
        }
        out.append(char(0));
    }
    out.append(char(0x3B));
    return out;
}
