#include "SVColorArea.h"

#include <QConicalGradient>
#include <QCursor>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QScreen>

#include <cmath>

SVColorArea::SVColorArea(QWidget* parent) : QWidget(parent) {
    setFixedSize(ColorDial::kSize, ColorDial::kSize);
    setFocusPolicy(Qt::NoFocus);
    buildDisc();
}

void SVColorArea::buildDisc() {
    const int d = ColorDial::kDiscDiameter;
    m_discPicture = QPixmap(d + 20, d + 20);
    m_discPicture.fill(Qt::transparent);
    QPainter p(&m_discPicture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QConicalGradient hues(d / 2 + 20, d / 2 + 20, -140);
    hues.setColorAt(0, Qt::green);
    hues.setColorAt(0.16, Qt::cyan);
    hues.setColorAt(0.32, Qt::blue);
    hues.setColorAt(0.48, Qt::magenta);
    hues.setColorAt(0.64, Qt::red);
    hues.setColorAt(0.8, Qt::yellow);
    hues.setColorAt(1, Qt::green);
    p.setBrush(hues);
    p.drawEllipse(20, 20, d, d);
    QRadialGradient glow(d / 2 + 20, d / 2 + 20, 43, d / 2 + 20, d / 2 + 20);
    glow.setColorAt(0, Qt::white);
    glow.setColorAt(1, Qt::transparent);
    p.setBrush(glow);
    p.drawEllipse(d / 2 - 17, d / 2 - 18, d - 3, d - 3);
}

void SVColorArea::resetDial() {
    if (m_dial.reset())
        dialChanged();
    update();
}

void SVColorArea::showColour(const QColor& colour) {
    if (m_dial.show(ColorDial::valueOfBrightness(colour.toHsv().value())))
        update();
}

void SVColorArea::dialChanged() {
    // Reported when the dial moves, never by a repaint: a repaint must not change a colour.
    emit sigMoveingStatus(int(m_dial.value()), int(ColorDial::rotationOf(m_dial.value())));
    update();
}

void SVColorArea::hueChangedSlot(int hue) {
    m_hue = hue;
    emit svChangedSignal(m_hue, m_saturation, m_value);
    update();
}

QColor SVColorArea::colourAt(const QPoint& globalPos, const QPoint& localPos) {
    const QString platform = QGuiApplication::platformName();
    const bool screenReadable = platform != QLatin1String("offscreen") && !platform.startsWith("wayland");
    if (screenReadable) {
        if (QScreen* screen = QGuiApplication::screenAt(globalPos)) {
            const QPoint onScreen = globalPos - screen->geometry().topLeft();
            const QImage pixel = screen->grabWindow(0, onScreen.x(), onScreen.y(), 1, 1).toImage();
            if (!pixel.isNull() && pixel.width() > 0 && pixel.height() > 0)
                return QColor(pixel.pixel(0, 0));
        }
    }
    if (!rect().contains(localPos))
        return Qt::white;
    const QImage own = grab(QRect(localPos, QSize(1, 1))).toImage();
    if (own.isNull() || own.width() == 0)
        return Qt::white;
    // Over the see-through corners the page behind shows; without it, white as an unread pixel.
    const QColor c = own.pixelColor(0, 0);
    return c.alpha() == 0 ? QColor(Qt::white) : QColor(c.red(), c.green(), c.blue());
}

void SVColorArea::print2() {
    const QColor c = colourAt(m_pressGlobal, m_pressLocal);
    const int r = c.red();
    const int g = c.green();
    const int b = c.blue();
    const auto hex = [](int v) {
        return QString::number(v, 16).toUpper().rightJustified(2, QLatin1Char('0'));
    };
    emit sigGetRGB(r, g, b);
    emit sigGetHexRGB(QStringLiteral("#%1%2%3").arg(hex(r), hex(g), hex(b)));
}

void SVColorArea::mousePressEvent(QMouseEvent* event) {
    emit sigMouseIsPress(true);
    const QPoint pos = event->pos();
    const ColorDial::Outcome out = m_dial.press(pos.x(), pos.y());
    // The dial's new state goes first: hearing the pick, the page moves the marker to the picked
    // colour's brightness, and a dial report after that would shade the pick by the marker's place.
    if (out.dialChanged)
        dialChanged();
    if (out.pick) {
        m_saturation = qBound(0, pos.x(), 255);
        m_value = qBound(0, 255 - pos.y(), 255);
        emit svChangedSignal(m_hue, m_saturation, m_value);
        m_pressGlobal = event->globalPos();
        m_pressLocal = pos;
        print2();
    }
}

void SVColorArea::mouseReleaseEvent(QMouseEvent*) {
    emit sigMouseIsPress(false);
}

void SVColorArea::mouseMoveEvent(QMouseEvent* event) {
    if (m_dial.move(event->pos().x(), event->pos().y()).dialChanged)
        dialChanged();
}

void SVColorArea::enterEvent(QEvent* event) {
    QWidget::enterEvent(event);
}

void SVColorArea::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
}

void SVColorArea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawPixmap(0, 0, m_discPicture);
    QConicalGradient ringShade(50, 50, 83);
    ringShade.setColorAt(0, QColor(255, 255, 255, 255));
    ringShade.setColorAt(1, QColor(0, 0, 0, 255));
    p.setPen(QPen(QBrush(ringShade), 6, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(10, 10, 100, 100);
    drawKnob(p);
}

void SVColorArea::drawKnob(QPainter& p) {
    p.save();
    p.setPen(Qt::NoPen);
    p.translate(60, 60);
    p.rotate(ColorDial::rotationOf(m_dial.value()));
    QLinearGradient knob(0, 0, 16, 16);
    knob.setColorAt(0, m_knobStartColor);
    knob.setColorAt(1, m_knobEndColor);
    p.setBrush(knob);
    p.drawEllipse(-10, -58, 16, 16);
    p.restore();
}
