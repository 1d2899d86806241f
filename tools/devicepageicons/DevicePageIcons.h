#pragma once

#include "PaintKit.h"

#include <QImage>
#include <QList>
#include <QString>

// The device page's pictures: tab buttons, zoom buttons, charging bolt, profile-name buttons, the
// profile menu button, the check boxes, the device-list tile picture, the no-device picture and the
// performance page's reset and keyboard-properties icons. Drawn with the main window's paint kit, so
// both sets match.
class DevicePageIcons {
public:
    using Picture = PaintKit::Picture; // file e.g. "customMadeDef.png"

    static QList<Picture> all();

    // customMade, led, performance, macro; 28 x 28.
    static QImage tabButton(const QString& kind, bool highlighted);
    // zoom in (bigger) or out; 28 x 28.
    static QImage zoomButton(bool bigger, bool highlighted);
    static QImage chargingBolt();                             // 12 x 22
    static QImage confirmButton(bool sure, bool highlighted); // 18 x 18
    static QImage checkBox(bool checked);                     // 13 x 13
    static QImage menuDots(bool highlighted);                 // 22 x 20
    static QImage deviceTile();                               // 118 x 64
    static QImage noConnect();                                // 160 x 160
    static QImage resetIcon();                                // 22 x 22, an arrow going round
    static QImage propertiesIcon();                           // 22 x 22, a keyboard, highlighted
};
