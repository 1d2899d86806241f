#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

// The drag overlay laid over the keyboard view in the light tab's Custom mode. It only reports the
// mouse: moves (for the hover test), presses and releases over a key (one-key toggle) and finished
// rubber bands; the view decides which keys are hit.
//
// It covers the whole view, whose scroll bars show at large zooms: the wheel, and a press on a scroll
// bar of the view below with the moves and release that follow, go through to the view, so a
// zoomed keyboard can still be scrolled while the overlay is up.
class dragShowArea : public QWidget {
    Q_OBJECT

public:
    explicit dragShowArea(QWidget* parent = nullptr);

    void setDragEnabled(bool on);
    bool isDragEnabled() const { return dragEnabled; }
    void setOneKeyMode(bool on);
    bool isOneKeyMode() const { return oneKeyMode; }
    bool isDragging() const { return dragging; }
    // Whether it draws anything: the band of a drag, nothing else.
    bool showsBand() const { return dragEnabled && dragging; }
    QPoint getStartPoint() const { return startPoint; }
    QPoint getEndPoint() const { return endPoint; }

    // The band as painted from start to end: lengths of 3 or more lose 2 pixels, shorter ones
    // collapse to 0 or -1, so the outline stays inside the dragged corners.
    static QRect bandRect(const QPoint& start, const QPoint& end);

signals:
    void sigDragArea(int startX, int startY, int endX, int endY);
    void sigDragShowAreaMouseMovePoint(int moveX, int moveY);
    void sigDragAreaMousePressOrRelease(bool isMousePress);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QPoint clamped(const QPoint& point) const;
    // The widget of a sibling lower in the stack that lies under pos (overlay coordinates).
    QWidget* widgetBelow(const QPoint& pos) const;
    // Hands a press, move or release on to the scroll bar it started on; false when there is none.
    bool passToScrollBar(QMouseEvent* event);

    QPointer<QWidget> scrollBarTarget;

    bool dragging = false;
    QPoint startPoint;
    QPoint endPoint;
    QPoint releasePoint;
    int rectRed = 255;
    int rectGreen = 143;
    int rectBlue = 31;
    bool oneKeyMode = false;
    bool dragEnabled = false;
};
