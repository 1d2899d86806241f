#pragma once
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWidget>

// What the X server really shows where the widget lies. After settleMs of the event loop, every
// shown window of the program is painted once more and sent to the server before the grab, so a
// machine too busy to have painted in time still gives the picture of the widgets' present state.
inline QImage grabScreen(const QWidget& widget, int settleMs = 200) {
    QCoreApplication::processEvents();
    if (!QTest::qWaitForWindowExposed(widget.window(), 20000))
        qWarning("grabScreen: the window never came on the screen");
    QTest::qWait(settleMs);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->repaint();
    const QRect area(widget.mapToGlobal(QPoint(0, 0)), widget.size());
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage();
}

// What the X server holds where the widget lies, as it is: nothing is painted again first, so a frame
// the program drew but never sent to the server shows as missing. The event loop runs for settleMs
// first (paints the program asked for come then, as they would for a user). The image has the
// screen's pixels: at a scale factor of 2 it is twice the widget's size.
inline QImage grabServerPixels(const QWidget& widget, int settleMs = 0) {
    QCoreApplication::processEvents();
    if (settleMs > 0)
        QTest::qWait(settleMs);
    const QRect area(widget.mapToGlobal(QPoint(0, 0)), widget.size());
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}
