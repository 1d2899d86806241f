#pragma once

#include <QImage>

class KeyLayoutFile;

// Draws the picture of a keyboard from its key-layout file: case, key plate, one key cap with its
// legend per key and a light diffuser where the file places side-light segments. The view lays
// transparent key buttons over this picture, so the picture carries the legends. Needs a
// QGuiApplication (fonts); any platform, offscreen included, will do.
class KeyboardPicture {
public:
    // width x height: the model's keyboard size at zoom 1.0 (key coordinates are relative to it).
    static QImage render(const KeyLayoutFile& layout, int width, int height);

    // The legend drawn on a key: the label, with arrow signs for the arrow keys; for two-symbol
    // labels such as "1!" the shifted symbol comes first, separated by a newline.
    static QString legendFor(int code, const QString& label);

    // The legends' font, installed by the README's commands (fonts-dejavu-core in
    // scripts/packages.txt): without it Qt falls back to another font and the pictures differ
    // from machine to machine.
    static const char* const kFontFamily;
    static const char* const kFontPackage;
    static bool fontInstalled();
};
