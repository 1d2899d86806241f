#pragma once
#include "CbNoticeInterface.h"

#include <QColor>
#include <QPoint>
#include <QString>
#include <QTextOption>
#include <QWidget>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

// A toast: a rounded, partly see-through box with one text that stays opaque for 1300 ms, fades
// out over 1000 ms and hides; a click hides it at once. One per owner, re-used for every message.
// A text too long for the owner's width wraps onto more lines, inside the owner.
class CbNotice : public QWidget, public CbNoticeInterface {
    Q_OBJECT
    Q_INTERFACES(CbNoticeInterface)
    // The text it paints itself, for whoever checks what a window shows.
    Q_PROPERTY(QString paintedText READ currentText)
public:
    explicit CbNotice(QWidget* parent = nullptr);
    ~CbNotice() override;

    void setFontPixelSize(int px);

    QPoint defaultCentre() const { return m_defaultCentre; }
    QString currentText() const { return m_text; }
    QPropertyAnimation* animation() const { return m_animation; }
    QGraphicsOpacityEffect* opacityEffect() const { return m_effect; }
    // Corner radius of the box for the notice height.
    int cornerRadius() const;

signals:
    void sigFinished();

public slots:
    void reshowNotice() override;
    void showNotice(QString text) override;
    void showNoticeAt(QString text, QPoint centre) override;
    void onHideAnimotionFinish();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void placeAndStart(const QPoint& centre, bool fixSize);
    // The widest the box may grow: the owner's width (or the screen's) less a gap at each edge.
    int availableWidth() const;
    int metricsFloor() const;
    // How the text wraps: measured and painted alike.
    static QTextOption textOption();
    QSize wrappedTextSize(int lineWidth) const;

    static constexpr int kTextMargin = 36;
    static constexpr int kUnboundedLine = 1 << 20;
    static constexpr int kEdgeGap = 10;
    void startNoticeAnimation();

    int m_noticeHeight = 40;
    int m_shownTime = 1300;
    int m_fadeTime = 1000;
    QColor m_textColor{255, 143, 31, 255};
    QColor m_backgroundColor{52, 52, 85, 200};
    QPoint m_defaultCentre;
    QString m_text;
    QPropertyAnimation* m_animation = nullptr;
    QGraphicsOpacityEffect* m_effect = nullptr;
};
