#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

// The device page's pictures: tab buttons, zoom buttons, charging bolt, profile-name buttons, the
// profile menu button, the device-list tile picture and the no-device picture. Drawn in the same
// colours and the same oversampled way as the main window's pictures, so both sets match.
class DevicePageIcons {
public:
    struct Picture {
        QString file; // relative to the output folder, e.g. "customMadeDef.png"
        QImage image;
    };

    static QColor restColor() { return QColor(178, 180, 210); }
    static QColor accentColor() { return QColor(255, 143, 31); }
    static QColor lightTextColor() { return QColor(255, 243, 231); }
    static QColor panelColor() { return QColor(52, 52, 86); }
    static QColor backgroundColor() { return QColor(34, 34, 58); }

    static QList<Picture> all();

    // customMade, led, performance, macro; 28 x 28.
    static QImage tabButton(const QString& kind, bool highlighted);
    // zoom in (bigger) or out; 28 x 28.
    static QImage zoomButton(bool bigger, bool highlighted);
    static QImage chargingBolt();                             // 12 x 22
    static QImage confirmButton(bool sure, bool highlighted); // 18 x 18
    static QImage menuDots(bool highlighted);                 // 22 x 20
    static QImage deviceTile();                               // 118 x 64
    static QImage noConnect();                                // 160 x 160
};
