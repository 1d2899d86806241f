#include "NameElide.h"

#include <QFontMetrics>

namespace {
constexpr QChar kLeftToRightIsolate(0x2066);
constexpr QChar kRightToLeftIsolate(0x2067);
constexpr QChar kPopDirectionalIsolate(0x2069);
} // namespace

QString NameElide::atEnd(const QFontMetrics& metrics, const QString& name, int width) {
    const QString cut = metrics.elidedText(name, Qt::ElideRight, std::max(width, 0));
    if (cut == name)
        return name;
    // The direction of the name's first letter, as a paragraph of the name alone would take it.
    return (name.isRightToLeft() ? kRightToLeftIsolate : kLeftToRightIsolate) + cut + kPopDirectionalIsolate;
}

QString NameElide::plain(const QString& shown) {
    QString text = shown;
    text.remove(kLeftToRightIsolate).remove(kRightToLeftIsolate).remove(kPopDirectionalIsolate);
    return text;
}
