#pragma once

#include "PaintKit.h"

#include <QImage>
#include <QList>
#include <QString>

// The main window's pictures: title-bar logo, window buttons at rest and highlighted, tray icon
// and the device-list toggle, drawn in the theme's colours so the set always matches.
class MainWindowIcons {
public:
    using Picture = PaintKit::Picture; // file e.g. "mainpage/closeWindowDef.png"

    // Every picture of the set, by its file name.
    static QList<Picture> all();
    // The program's icon for the desktop's menus, in the icon theme's layout
    // ("hicolor/48x48/apps/corvyn.png"), one per size a desktop asks for.
    static QList<Picture> desktopIcons();
    static const QList<int>& desktopIconSizes();

    static QImage windowButton(const QString& kind,
                               bool highlighted); // setting, minWindow, maxWindow, intoMaxWindow, closeWindow
    static QImage logoMark(int size);
    static QImage titleLogo();                                 // 200 x 30
    static QImage listToggle(bool hideList, bool highlighted); // 10 x 100
};
