#pragma once

#include <QWidget>

// The middle layer of the keyboard view, between the picture and the keys. It has no content; it
// keeps the stack the shape other parts of the program expect.
class keyColorRgbFrameItem : public QWidget {
    Q_OBJECT

public:
    explicit keyColorRgbFrameItem(QWidget* parent = nullptr);
};
