#pragma once

class QPainterPath;
class QWidget;

// The pop-ups and dialogs with rounded corners are top-level windows with a see-through
// background. On an X11 display without a compositing manager the X server shows those see-through
// pixels black, so each such window is cut down to the shape it paints there; with a compositor
// (and on other platforms) it keeps its soft edges and shadow.
class SeeThroughWindow {
public:
    // Whether see-through pixels of a top-level window show what lies below it.
    static bool shows();
    // Cuts window to shape (window coordinates) where see-through pixels would show black;
    // elsewhere leaves it, or makes it again, uncut.
    static void fitToShape(QWidget* window, const QPainterPath& shape);
};
