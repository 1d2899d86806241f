#pragma once
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWidget>

// What the X server really shows where the widget lies, after letting it paint for settleMs.
inline QImage grabScreen(const QWidget& widget, int settleMs = 200) {
    QCoreApplication::processEvents();
    QTest::qWait(settleMs);
    const QRect area(widget.mapToGlobal(QPoint(0, 0)), widget.size());
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage();
}
