#include "SeeThroughWindow.h"

#include <QGuiApplication>
#include <QPainterPath>
#include <QRegion>
#include <QWidget>
#include <QX11Info>

bool SeeThroughWindow::shows() {
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !QX11Info::isPlatformX11()) {
        return true;
    }
    return QX11Info::isCompositingManagerRunning();
}

void SeeThroughWindow::fitToShape(QWidget* window, const QPainterPath& shape) {
    if (shows()) {
        window->clearMask();
        return;
    }
    window->setMask(QRegion(shape.toFillPolygon().toPolygon(), Qt::WindingFill));
}
