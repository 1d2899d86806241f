#pragma once

#include "LayoutModels.h"

#include <QByteArray>
#include <QStringList>

class KeyLayoutFile;

// The authoring rules of the key-layout files and the default custom-light files. Every function
// returns the problems it found, one readable line each; an empty list means the file is fine.
class LayoutChecker {
public:
    // One model's key-layout file text: text form, "Keyboard" values, 6 x 22 cells, codes, labels,
    // row heads, overlaps, size, side-light segments.
    static QStringList checkLayout(const LayoutModel& model, const QByteArray& text);
    // A default custom-light file's structure: five lights, items only in the first two, colours.
    static QStringList checkCustomLightFile(const QByteArray& xml);
    // Every item of the first two custom lights names a cell of the layout that holds that key.
    static QStringList checkCustomLightCells(const KeyLayoutFile& layout, const QByteArray& xml);
    // The seven layout files and all default custom-light files of a configuration folder.
    static QStringList checkDirectory(const QString& dir);

    // Whether a layout or default custom light may name a key by this code.
    static bool isValidKeyCode(int code);
};
