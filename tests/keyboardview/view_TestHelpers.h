#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <cstdlib>

// Source-over of a colour onto an opaque background, as the raster engine blends it.
inline QColor blendOver(const QColor& top, const QColor& below) {
    const double a = top.alphaF();
    auto mix = [a](int t, int b) { return static_cast<int>(t * a + b * (1.0 - a) + 0.5); };
    return QColor(mix(top.red(), below.red()), mix(top.green(), below.green()),
                  mix(top.blue(), below.blue()));
}

inline bool nearColor(const QColor& a, const QColor& b, int tolerance = 3) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// The keyboard pictures are files beside the program; a test program lives elsewhere in the build
// tree, so it gets a link to the program's picture folder next to itself.
inline void linkProgramPictures(const QString& pictureDir) {
    const QString appDir = QCoreApplication::applicationDirPath();
    const QString target = appDir + QStringLiteral("/images/hidImages");
    if (QFileInfo::exists(target))
        return;
    QDir().mkpath(appDir + QStringLiteral("/images"));
    QFile::link(pictureDir, target);
}
