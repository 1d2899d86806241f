#include "MainWindowFrame.h"

QSize MainWindowFrame::minimumSizeFor(const QSize& availableScreen) {
    if (availableScreen.width() > 1920 || availableScreen.height() > 1080) {
        return QSize(1450, 810);
    }
    return QSize(1280, 715);
}

MainWindowFrame::Edge MainWindowFrame::edgeAt(const QPoint& g, const QPoint& tl, const QPoint& br) {
    const bool left = tl.x() <= g.x() && g.x() <= tl.x() + zoneDepth;
    const bool right = br.x() - zoneDepth <= g.x() && g.x() <= br.x();
    const bool top = tl.y() <= g.y() && g.y() <= tl.y() + zoneDepth;
    const bool bottom = br.y() - zoneDepth <= g.y() && g.y() <= br.y();
    // A zone runs along its whole side only; outside the window's span nothing is a zone.
    const bool inX = tl.x() <= g.x() && g.x() <= br.x();
    const bool inY = tl.y() <= g.y() && g.y() <= br.y();
    if (top && left) {
        return TopLeft;
    }
    if (bottom && right) {
        return BottomRight;
    }
    if (bottom && left) {
        return BottomLeft;
    }
    if (top && right) {
        return TopRight;
    }
    if (left && inY) {
        return Left;
    }
    if (right && inY) {
        return Right;
    }
    if (top && inX) {
        return Top;
    }
    if (bottom && inX) {
        return Bottom;
    }
    return None;
}

Qt::CursorShape MainWindowFrame::cursorFor(Edge edge) {
    switch (edge) {
    case TopLeft:
    case BottomRight:
        return Qt::SizeFDiagCursor;
    case BottomLeft:
    case TopRight:
        return Qt::SizeBDiagCursor;
    case Left:
    case Right:
        return Qt::SizeHorCursor;
    case Top:
    case Bottom:
        return Qt::SizeVerCursor;
    case None:
        break;
    }
    return Qt::ArrowCursor;
}

QRect MainWindowFrame::resizedRect(Edge edge, const QPoint& g, const QPoint& tl, const QPoint& br,
                                   const QSize& minimum) {
    QRect r(tl, br);
    const auto followTop = [&] {
        if (br.y() - g.y() > minimum.height()) {
            r.setTop(g.y());
        }
    };
    const auto followLeft = [&] {
        if (br.x() - g.x() > minimum.width()) {
            r.setLeft(g.x());
        }
    };
    const auto followBottom = [&] { r.setHeight(g.y() - tl.y()); };
    const auto followRight = [&] { r.setWidth(g.x() - tl.x()); };
    switch (edge) {
    case Top:
        followTop();
        break;
    case Bottom:
        followBottom();
        break;
    case Left:
        followLeft();
        break;
    case Right:
        followRight();
        break;
    case TopLeft:
        followLeft();
        followTop();
        break;
    case BottomLeft:
        followBottom();
        followLeft();
        break;
    case BottomRight:
        followRight();
        followBottom();
        break;
    case TopRight:
        followRight();
        followTop();
        break;
    case None:
        break;
    }
    return r;
}

QRect MainWindowFrame::listButtonGeometry(int contentsHeight, bool listShown) {
    // C++ division truncates toward zero, as the placement wants for small heights too.
    return QRect(listShown ? 163 : 5, (contentsHeight - 300) / 2, 10, 100);
}
