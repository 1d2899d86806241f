#pragma once

#include <QPoint>
#include <QWidget>

// The drag overlay laid over the keyboard view in the light tab's Custom mode. It only reports the
// mouse: moves (for the hover test), presses and releases over a key (one-key toggle) and finished
// rubber bands; the view decides which keys are hit.
class dragShowArea : public QWidget {
    Q_OBJECT

public:
    explicit dragShowArea(QWidget* parent = nullptr);

    void setDragEnabled(bool on);
    bool isDragEnabled() const { return dragEnabled; }
    void setOneKeyMode(bool on);
    bool isOneKeyMode() const { return oneKeyMode; }
    bool isDragging() const { return dragging; }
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

private:
    QPoint clamped(const QPoint& point) const;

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
