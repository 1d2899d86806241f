#pragma once
#include <QString>

class QFontMetrics;

// A name cut to a width ends in an ellipsis where the name itself ends: a Latin or Cyrillic name
// in a right-to-left window reads "Name cut…" and an Arabic name in a left-to-right one is cut at
// its own (left) end. The cut text is held in a direction isolate of the name's own direction: a
// bare ellipsis next to the window's direction would take that direction and be drawn at the
// name's start. A name that fits comes back as it is.
class NameElide {
public:
    static QString atEnd(const QFontMetrics& metrics, const QString& name, int width);
    // The name as atEnd shows it, without the isolate's marks (for tests and tips).
    static QString plain(const QString& shown);
};
