// The light layer's blend of a colour through a coverage mask: the four-pixel path must give
// exactly what the one-pixel path gives, for every colour, coverage, length and alignment (a lane
// or channel mixed up shows here as a wrong byte), and the one-pixel path must agree with Qt's
// raster engine drawing the same colour at the same coverage. Likewise the fill of a colour.
#include "PixelBlend.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// A premultiplied pixel of the given alpha: no channel above it.
template <typename Byte> quint32 premultiplied(quint32 alpha, Byte& byte) {
    auto channel = [&] { return alpha == 0 ? 0 : byte() % (alpha + 1); };
    return alpha << 24 | channel() << 16 | channel() << 8 | channel();
}

TEST(PixelBlend, FourAtATimeEqualsOneAtATime) {
    std::mt19937 random(7);
    auto byte = [&] { return quint32(random() & 0xff); };
    for (int round = 0; round < 400; ++round) {
        // Full and empty alpha included.
        const quint32 colour = premultiplied(round % 5 == 0 ? 255 : (round % 7 == 0 ? 0 : byte()), byte);
        const int length = round % 23;
        const int offset = round % 3; // the span need not start aligned
        std::vector<quint32> pixels(size_t(length + offset));
        std::vector<quint8> coverage(size_t(length + offset));
        for (size_t i = 0; i < pixels.size(); ++i) {
            pixels[i] = premultiplied(i % 4 == 0 ? 255 : byte(), byte);
            coverage[i] = quint8(i % 6 == 0 ? 255 : (i % 6 == 1 ? 0 : byte()));
        }
        std::vector<quint32> expected = pixels;
        pixelblend::blendSpanScalar(expected.data() + offset, coverage.data() + offset, length, colour);
        pixelblend::blendSpan(pixels.data() + offset, coverage.data() + offset, length, colour);
        for (size_t i = 0; i < pixels.size(); ++i)
            ASSERT_EQ(pixels[i], expected[i]) << "round " << round << " pixel " << i;
    }
}

TEST(PixelBlend, FillFourAtATimeEqualsOneAtATime) {
    std::mt19937 random(11);
    auto byte = [&] { return quint32(random() & 0xff); };
    for (int round = 0; round < 400; ++round) {
        const quint32 colour = premultiplied(round % 5 == 0 ? 255 : (round % 7 == 0 ? 0 : byte()), byte);
        const int length = round % 23;
        const int offset = round % 3;
        std::vector<quint32> pixels(size_t(length + offset));
        for (quint32& pixel : pixels)
            pixel = premultiplied(byte() % 3 == 0 ? 255 : byte(), byte);
        std::vector<quint32> expected = pixels;
        pixelblend::fillSpanScalar(expected.data() + offset, length, colour);
        pixelblend::fillSpan(pixels.data() + offset, length, colour);
        for (size_t i = 0; i < pixels.size(); ++i)
            ASSERT_EQ(pixels[i], expected[i]) << "round " << round << " pixel " << i;
    }
}

// The light layer fills keys itself: every pixel must be the one a painter's fill gives, on the
// window's opaque pixels and on see-through ones.
TEST(PixelBlend, AFillGivesExactlyThePaintersPixels) {
    const QColor colours[] = {QColor(255, 0, 0),     QColor(255, 0, 0, 180),   QColor(10, 200, 30, 77),
                              QColor(90, 90, 90, 1), QColor(3, 254, 129, 254), QColor(0, 0, 0, 0)};
    std::mt19937 random(5);
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        QImage under(61, 7, format);
        for (int y = 0; y < under.height(); ++y)
            for (int x = 0; x < under.width(); ++x)
                under.setPixelColor(x, y,
                                    QColor(int(random() & 0xff), int(random() & 0xff), int(random() & 0xff),
                                           format == QImage::Format_RGB32 ? 255 : int(random() & 0xff)));
        for (const QColor& colour : colours) {
            QImage painted = under.copy();
            QPainter(&painted).fillRect(painted.rect(), colour);
            QImage ours = under.copy();
            const quint32 premultiplied = qPremultiply(colour.rgba64()).toArgb32();
            for (int y = 0; y < ours.height(); ++y)
                pixelblend::fillSpan(reinterpret_cast<quint32*>(ours.scanLine(y)), ours.width(),
                                     premultiplied);
            int differing = 0;
            for (int y = 0; y < ours.height(); ++y)
                for (int x = 0; x < ours.width(); ++x)
                    differing += ours.pixel(x, y) != painted.pixel(x, y);
            EXPECT_EQ(differing, 0) << colour.name(QColor::HexArgb).toStdString() << " format " << format;
        }
    }
}

TEST(PixelBlend, OnePixelAgreesWithTheRasterEngine) {
    struct Case {
        QColor colour;
        int coverage;
        QColor under;
    } cases[] = {{QColor(255, 0, 0, 180), 255, QColor(40, 60, 80)},
                 {QColor(10, 200, 30, 180), 128, QColor(200, 200, 200)},
                 {QColor(0, 0, 255), 255, QColor(0, 0, 0)},
                 {QColor(90, 90, 90, 20), 60, QColor(255, 255, 255)}};
    for (const Case& c : cases) {
        QImage raster(1, 1, QImage::Format_ARGB32_Premultiplied);
        raster.fill(c.under);
        QPainter painter(&raster);
        painter.setOpacity(c.coverage / 255.0);
        painter.fillRect(raster.rect(), c.colour);
        painter.end();
        quint32 pixel = qPremultiply(c.under.rgba());
        const quint8 coverage = quint8(c.coverage);
        pixelblend::blendSpan(&pixel, &coverage, 1, qPremultiply(c.colour.rgba()));
        const QRgb ours = qUnpremultiply(pixel);
        const QRgb theirs = qUnpremultiply(raster.pixel(0, 0));
        EXPECT_NEAR(qRed(ours), qRed(theirs), 2) << c.colour.name().toStdString();
        EXPECT_NEAR(qGreen(ours), qGreen(theirs), 2) << c.colour.name().toStdString();
        EXPECT_NEAR(qBlue(ours), qBlue(theirs), 2) << c.colour.name().toStdString();
    }
}

} // namespace
