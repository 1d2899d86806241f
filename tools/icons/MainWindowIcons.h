#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

// The main window's pictures: title-bar logo, window buttons at rest and highlighted, tray icon
// and the device-list toggle, drawn in the theme's colours so the set always matches.
class MainWindowIcons {
public:
    struct Picture {
        QString file; // relative to the output folder, e.g. "mainpage/closeWindowDef.png"
        QImage image;
    };

    static QColor restColor() { return QColor(178, 180, 210); }
    static QColor accentColor() { return QColor(255, 143, 31); }
    static QColor lightTextColor() { return QColor(255, 243, 231); }
    static QColor tabColor() { return QColor(52, 52, 86); }

    // Every picture of the set, by its file name.
    static QList<Picture> all();

    static QImage windowButton(const QString& kind,
                               bool highlighted); // setting, minWindow, maxWindow, intoMaxWindow, closeWindow
    static QImage logoMark(int size);
    static QImage titleLogo();                                 // 200 x 30
    static QImage listToggle(bool hideList, bool highlighted); // 10 x 100
};
