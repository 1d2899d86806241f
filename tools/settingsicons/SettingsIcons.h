#pragma once

#include "PaintKit.h"

#include <QImage>
#include <QList>

// The settings dialog's pictures: the combo boxes' down arrow at rest and with the list open (the
// paint kit's, shared with the key page), and the company logo of the About page, in the colours of
// the main window's set.
class SettingsIcons {
public:
    using Picture = PaintKit::Picture; // file e.g. "publicIco/comboxDef.png"

    static QList<Picture> all();

    static QImage companyLogo(); // 130 x 130, shown at 65 x 65
};
