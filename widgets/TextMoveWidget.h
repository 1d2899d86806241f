#pragma once
#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;
class QTimer;

// A one-line text that glides back and forth inside its box: a short text bounces between the
// edges, a long one swings so that every part of it comes into view in turn.
class TextMoveWidget : public QWidget {
    Q_OBJECT
public:
    explicit TextMoveWidget(QWidget* parent = nullptr);
    ~TextMoveWidget() override;

    int textX() const { return m_x; }
    int textY() const { return m_y; }
    bool movingRight() const { return m_movingRight; }
    QString text() const { return m_text; }
    QTimer* timer() const { return m_timer; }
    QLabel* label() const { return m_label; }

public slots:
    void setText(QString text);
    void setTextFont(QString textFont, int textFontSize);
    void setForeground(QColor foreground);
    void setBackground(QColor background);
    void updatePos();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString m_text = QStringLiteral("0123456789");
    int m_step = 2;
    int m_interval = 20;
    bool m_stopOnHover = false;
    QColor m_foreground{200, 80, 0, 255};
    QColor m_background{30, 30, 30, 0};
    int m_moveStyle = 0;
    bool m_mouseInside = false;
    bool m_movingRight = true;
    int m_x = 0;
    int m_y = 0;
    QLabel* m_label = nullptr;
    QTimer* m_timer = nullptr;
};
