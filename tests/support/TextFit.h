// Whether every text a window shows is whole and in its place: each visible label, button, radio
// button, check box, combo box, line-edit placeholder and toast, with the rectangle its text is
// drawn in and the room its widget gives it. A text is cut when it is wider than that room (for a
// button: inside its border and padding), taller than it (a wrapped text, or a line that leaves
// the widget), or elided without its whole text in the widget's tip; it is misplaced when it lies
// on another visible text. Texts a widget scrolls through on purpose (TextMoveWidget) count as
// whole, and a text painted in a transparent colour is not shown. A folder of the machine that Qt's
// file dialog shows is not the program's text, and no room fits every machine's: it is not judged.
#pragma once

#include <QRect>
#include <QString>
#include <QVector>

class QWidget;

struct ShownText {
    const QWidget* widget = nullptr;
    QString path;  // object names from the top down, so the widget is found again in another language
    QString text;  // as shown (a rich text as its words)
    QRect rect;    // where it is drawn, in the top's coordinates
    QRect room;    // where it may be drawn, in the top's coordinates
    QString fault; // empty when whole and in its place; else what is wrong
};

// Every text shown inside top (top included), with what is wrong with each.
QVector<ShownText> shownTexts(const QWidget& top);

// Object names from top down to widget (class names where a widget has none).
QString widgetPath(const QWidget* widget, const QWidget* top);
