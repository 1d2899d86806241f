#include "keyboardButCustom.h"

#include "keyColorRgbFrameItem.h"

#include <QPainter>
#include <QPen>

namespace {
QColor withMarkAlpha(QColor color) {
    color.setAlpha(keyboardButCustom::kMarkAlpha);
    return color;
}
} // namespace

keyboardButCustom::keyboardButCustom(QWidget* parent) : QToolButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(keyWidth, keyHeight);
}

void keyboardButCustom::setKeySize(int width, int height) {
    keyWidth = width;
    keyHeight = height;
    setFixedSize(width, height);
}

void keyboardButCustom::setKeyPosition(int x, int y) {
    keyX = x;
    keyY = y;
    keyPoint = QPoint(x, y);
}

void keyboardButCustom::setKeyInfo(int code, QString label) {
    keyCode = code;
    keyChar = std::move(label);
}

void keyboardButCustom::setMatrixPosition(int row, int column) {
    matrixRow = row;
    matrixColumn = column;
}

void keyboardButCustom::setCustomized(bool on) {
    assigned = on;
    repaintLook();
}

void keyboardButCustom::setSelected(bool on, bool repaint) {
    selected = on;
    if (repaint)
        repaintLook();
}

void keyboardButCustom::setHover(bool on) {
    hovered = on;
    repaintLook();
}

void keyboardButCustom::setRectSelected(bool on) {
    rectSelected = on;
    repaintLook();
}

void keyboardButCustom::setRemappable(bool on) {
    remappable = on;
}

void keyboardButCustom::setSelectable(bool on) {
    selectable = on;
}

void keyboardButCustom::setLightView(bool on) {
    if (on == lightView)
        return;
    lightView = on;
    // One look goes, the other comes: the key's own painting and the layer's.
    update();
    if (lightLayer)
        lightLayer->buttonChanged(this);
    emit lightViewChanged(on);
}

void keyboardButCustom::setRepaintOnColorChange(bool on) {
    if (on == repaintOnColorChange)
        return;
    repaintOnColorChange = on;
    // Colours handed over while painting was off show now.
    if (on && lightView)
        repaintLook();
}

void keyboardButCustom::setLightColor(QColor color) {
    // The light engine hands colours on each preview tick; painting follows only a colour that
    // changed while the light look is on screen (the assignment look does not show it).
    if (color == lightColor)
        return;
    lightColor = color;
    if (repaintOnColorChange && lightView)
        repaintLook();
}

void keyboardButCustom::setLightLayer(keyColorRgbFrameItem* layer) {
    lightLayer = layer;
    update();
}

void keyboardButCustom::repaintLook() {
    // In the light look under a layer the key paints nothing itself: the layer over it does.
    if (lightView && lightLayer)
        lightLayer->buttonChanged(this);
    else
        update();
}

void keyboardButCustom::setCustomLightColor(QColor color) {
    customLightColor = color;
}

void keyboardButCustom::setThemeColors(QColor selectedColor, QColor accentColor) {
    hoverFillColor = withMarkAlpha(accentColor);
    hoverBorderColor = accentColor;
    selectedFillColor = withMarkAlpha(selectedColor);
    selectedBorderColor = selectedColor;
    assignedFillColor = withMarkAlpha(accentColor);
    assignedBorderColor = accentColor;
    lightHighlightColor = accentColor;
    repaintLook();
}

void keyboardButCustom::setHoverFillColor(QColor color) {
    hoverFillColor = withMarkAlpha(color);
}

void keyboardButCustom::setHoverBorderColor(QColor color) {
    hoverBorderColor = color;
}

void keyboardButCustom::setSelectedFillColor(QColor color) {
    selectedFillColor = withMarkAlpha(color);
}

void keyboardButCustom::setSelectedBorderColor(QColor color) {
    selectedBorderColor = color;
}

void keyboardButCustom::setAssignedFillColor(QColor color) {
    assignedFillColor = withMarkAlpha(color);
}

void keyboardButCustom::setAssignedBorderColor(QColor color) {
    assignedBorderColor = color;
}

void keyboardButCustom::setEnterNotch(int width, int height) {
    notchWidth = width;
    notchHeight = height;
    notchRestWidth = keyWidth - width;
    notchRestHeight = keyHeight - height;
}

void keyboardButCustom::repaintKey() {
    repaintLook();
}

void keyboardButCustom::enterEvent(QEvent* event) {
    hovered = true;
    emit sigCustomButMouseEnter();
    QToolButton::enterEvent(event);
}

void keyboardButCustom::leaveEvent(QEvent* event) {
    hovered = false;
    emit sigCustomButMouseLeave();
    QToolButton::leaveEvent(event);
}

void keyboardButCustom::paintKeyShape(QPainter& painter, const QColor& fill, const QColor& border) const {
    painter.fillRect(contentsRect().adjusted(1, 1, -1, -1), fill);
    QPen pen(border, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    painter.drawRoundedRect(QRect(0, 0, keyWidth, keyHeight), 6, 6);
}

void keyboardButCustom::lightLookColours(QColor* fill, QColor* border) const {
    if (!selectable) {
        *fill = lightColor;
        *border = lightColor;
        return;
    }
    const bool marked = hovered || rectSelected;
    const QColor none(0, 0, 0, 0);
    // A black light is no light: the picture shows through, outlined only while marked.
    const bool black = lightColor.red() == 0 && lightColor.green() == 0 && lightColor.blue() == 0;
    *fill = black ? none : lightColor;
    *border = marked ? lightHighlightColor : *fill;
}

void keyboardButCustom::paintLightLook(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    QColor fill;
    QColor border;
    lightLookColours(&fill, &border);
    paintKeyShape(painter, fill, border);
}

QImage keyboardButCustom::outlineCoverage() const {
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    paintKeyShape(painter, Qt::transparent, Qt::white);
    return image;
}

void keyboardButCustom::paintAssignmentLook(QPainter& painter) {
    if (assigned) {
        painter.setBrush(Qt::transparent);
        paintKeyShape(painter, assignedFillColor, assignedBorderColor);
    }
    if (selected) {
        paintFill = hovered ? hoverFillColor : selectedFillColor;
        paintBorder = hovered ? hoverBorderColor : selectedBorderColor;
        paintKeyShape(painter, paintFill, paintBorder);
        return;
    }
    if (hovered && selectable) {
        paintFill = hoverFillColor;
        paintBorder = hoverBorderColor;
        paintKeyShape(painter, paintFill, paintBorder);
    }
    if (!remappable)
        paintKeyShape(painter, QColor(200, 0, 0, kMarkAlpha), QColor(200, 0, 0));
}

void keyboardButCustom::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event)
    // The base button's own painting (frame, text) never shows: the picture carries the legend.
    if (lightView && lightLayer)
        return;
    QPainter painter(this);
    if (lightView) {
        paintLightLook(painter);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    paintAssignmentLook(painter);
}
