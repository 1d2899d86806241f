#include "CbNotice.h"

#include <QDebug>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>

#include "SeeThroughWindow.h"

CbNotice::CbNotice(QWidget* parent) : QWidget(parent) {
    if (parent != nullptr) {
        m_defaultCentre = QPoint(parent->x() + parent->width() / 2, parent->height() * 2 / 3);
    } else {
        QScreen* screen = QGuiApplication::primaryScreen();
        if (screen != nullptr) {
            const QRect g = screen->geometry();
            m_defaultCentre = QPoint(g.width() / 2, g.height() * 2 / 3) + screen->virtualGeometry().topLeft();
        }
        setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
        setAttribute(Qt::WA_TranslucentBackground);
    }
    QFont f = font();
    f.setFamily(QStringLiteral("Microsoft YaHei"));
    setFont(f);
    setFontPixelSize(20);

    m_effect = new QGraphicsOpacityEffect(this);
    m_effect->setOpacity(1.0);
    setGraphicsEffect(m_effect);
    m_animation = new QPropertyAnimation(m_effect, "opacity", this);
    m_animation->setEasingCurve(QEasingCurve::Linear);
    connect(m_animation, &QPropertyAnimation::finished, this, &CbNotice::onHideAnimotionFinish);
    hide();
}

CbNotice::~CbNotice() {
    // The animation drives the effect: stop it before either goes.
    m_animation->stop();
}

void CbNotice::setFontPixelSize(int px) {
    QFont f = font();
    f.setPixelSize(px);
    setFont(f);
    update();
}

int CbNotice::cornerRadius() const {
    if (m_noticeHeight >= 38) {
        return 22;
    }
    if (m_noticeHeight >= 25) {
        return 12;
    }
    return 3;
}

void CbNotice::reshowNotice() {
    hide();
    placeAndStart(m_defaultCentre, false);
}

void CbNotice::showNotice(QString text) {
    showNoticeAt(text, QPoint());
}

void CbNotice::showNoticeAt(QString text, QPoint centre) {
    // In the log too: what the user was told is the first thing a report of a failure needs.
    qInfo().noquote() << "---------- *** [Notice]" << text << "*** ----------";
    hide();
    m_text = text;
    placeAndStart(centre.isNull() ? m_defaultCentre : centre, true);
}

void CbNotice::placeAndStart(const QPoint& centre, bool fixSize) {
    // One line where it fits; a longer text (a file name, a hint what to do) wraps to the width of
    // the owner, so it never runs past the window's edges.
    const QFontMetrics metrics(font());
    const int room = availableWidth();
    // The width the text is laid out in when painted, which can be a fraction of a pixel more than
    // the metrics' rounded advance: a box that much too narrow breaks its last word onto a second
    // line the one-line box has no room for.
    const int oneLine = std::max(metrics.horizontalAdvance(m_text), wrappedTextSize(kUnboundedLine).width());
    int width = oneLine + kTextMargin;
    int height = m_noticeHeight;
    if (width > room) {
        const QSize wrapped = wrappedTextSize(room - kTextMargin);
        width = std::min(room, wrapped.width() + kTextMargin);
        height = std::max(m_noticeHeight, wrapped.height() + m_noticeHeight - metrics.height());
    }
    if (fixSize) {
        setFixedSize(width, height);
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(width, height);
    }
    QPoint topLeft(centre.x() - this->width() / 2, centre.y() - this->height() / 2);
    if (QWidget* owner = parentWidget()) {
        topLeft.setX(std::max(0, std::min(topLeft.x(), owner->width() - this->width())));
        topLeft.setY(std::max(0, std::min(topLeft.y(), owner->height() - this->height())));
    }
    move(topLeft);
    if (isWindow()) {
        QPainterPath outline;
        outline.addRoundedRect(QRectF(0, 0, this->width(), this->height()), cornerRadius(), cornerRadius());
        SeeThroughWindow::fitToShape(this, outline);
    }
    startNoticeAnimation();
}

int CbNotice::availableWidth() const {
    int room = 0;
    if (const QWidget* owner = parentWidget()) {
        room = owner->width() - 2 * kEdgeGap;
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        room = screen->availableGeometry().width() - 2 * kEdgeGap;
    }
    return std::max(room, kTextMargin + metricsFloor());
}

QTextOption CbNotice::textOption() {
    // Between words where it can, anywhere inside a word longer than a line: a folder path has no
    // blanks and would otherwise run past the box.
    QTextOption option(Qt::AlignCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

QSize CbNotice::wrappedTextSize(int lineWidth) const {
    QTextLayout layout(m_text, font());
    layout.setTextOption(textOption());
    qreal height = 0;
    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, height));
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return QSize(qCeil(widest), qCeil(height));
}

int CbNotice::metricsFloor() const {
    // Never narrower than a few characters, however small the owner.
    return QFontMetrics(font()).averageCharWidth() * 8;
}

void CbNotice::startNoticeAnimation() {
    m_animation->stop();
    show();
    raise();
    activateWindow();
    m_effect->setOpacity(1.0);
    // One linear run from above 1 down to 0: the effect clamps to 1, so the first part of the run
    // shows as fully opaque and only the last fade-time milliseconds fade.
    m_animation->setStartValue(m_fadeTime / 1000.0 + m_shownTime / 1000.0);
    m_animation->setDuration(m_shownTime + m_fadeTime);
    m_animation->setEndValue(m_fadeTime <= 0 ? 1.0 : 0.0);
    m_animation->start();
    update();
}

void CbNotice::onHideAnimotionFinish() {
    emit sigFinished();
    hide();
}

void CbNotice::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    const int radius = cornerRadius();
    path.addRoundedRect(QRectF(0, 0, width(), height()), radius, radius);
    painter.fillPath(path, m_backgroundColor);
    painter.setPen(m_textColor);
    painter.setFont(font());
    painter.drawText(QRectF(kTextMargin / 2, 0, width() - kTextMargin, height()), m_text, textOption());
}

void CbNotice::mousePressEvent(QMouseEvent* event) {
    if (event->x() > 5) {
        QWidget::mousePressEvent(event); // left unaccepted: the press goes on to the parent
    } else {
        event->accept();
    }
    hide();
}
