#pragma once

#include <QColor>

#include <array>

// The program's rainbow, red round to magenta, opaque; read by the light engine.
inline const std::array<QColor, 11> rainbowColors = {
    QColor(255, 0, 0), QColor(255, 128, 0), QColor(255, 255, 0), QColor(128, 255, 0),
    QColor(0, 255, 0), QColor(0, 255, 128), QColor(0, 255, 255), QColor(0, 128, 255),
    QColor(0, 0, 255), QColor(128, 0, 255), QColor(255, 0, 255)};
