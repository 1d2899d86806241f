// Text typed into a widget as a keyboard layout of any language delivers it: one key press and
// release per character, carrying the character, where QTest's key clicks know only ASCII.
#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace testsupport {

inline void typeText(QWidget* widget, const QString& text) {
    for (int i = 0; i < text.size(); ++i) {
        // A character outside the first plane is one key: both halves of its surrogate pair.
        const int units = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, units);
        i += units - 1;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QCoreApplication::sendEvent(widget, &release);
    }
}

} // namespace testsupport
