// The small painted battery of the device page's tool bar: a fill coloured by charge level and an
// optional percentage over it. Always drawn at the top-left corner, whatever the label's size.
#pragma once

#include <QColor>
#include <QLabel>

class BatteryItem : public QLabel {
    Q_OBJECT
public:
    // Everything the painting covers: the body's outline (0..29 x 0..15) and the terminal
    // (29..31); a smaller widget cuts the gauge's right edge off.
    static constexpr int kDrawnWidth = 32;
    static constexpr int kDrawnHeight = 16;

    explicit BatteryItem(QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(kDrawnWidth, kDrawnHeight); }
    QSize minimumSizeHint() const override { return sizeHint(); }

    // Each repaints the gauge only when that changes how it looks.
    void setValue(int percent);
    void setShowPercent(bool show);

    int value() const { return m_value; }
    int fillWidth() const { return m_fillWidth; }
    QColor fillColor() const { return m_fillColor; }
    bool showPercent() const { return m_showPercent; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_fillWidth = 0;
    QColor m_fillColor{100, 100, 100};
    int m_value = 0;
    bool m_showPercent = true;
};
