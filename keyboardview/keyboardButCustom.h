#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QToolButton>

class QPainter;
class keyColorRgbFrameItem;

// One key cell of the keyboard view. It is transparent except for its marks, so the keyboard
// picture under it supplies the legend. Two looks: the assignment look (keys tab: assigned, clicked,
// hovered, not-remappable marks) and the light look (light tab: the key's light colour, and in
// Custom mode the hover and rectangle-selection outline). A key alone paints both itself; in the
// view the light layer over the keys paints the light look of every key in one pass, so a preview
// frame costs one paint instead of one per key.
class keyboardButCustom : public QToolButton {
    Q_OBJECT

public:
    explicit keyboardButCustom(QWidget* parent = nullptr);

    void setKeySize(int width, int height);
    void setKeyPosition(int x, int y);
    QPoint getKeyPosition() const { return keyPoint; }
    void setKeyInfo(int code, QString label);
    void setMatrixPosition(int row, int column);
    int getKeyCode() const { return keyCode; }
    QString getKeyChar() const { return keyChar; }
    int getRowIndex() const { return matrixRow; }
    int getColumnIndex() const { return matrixColumn; }
    bool isRemappable() const { return remappable; }

    void setCustomized(bool on);
    bool isCustomized() const { return assigned; }
    void setSelected(bool on, bool repaint);
    bool isSelected() const { return selected; }
    void setHover(bool on);
    bool isHovered() const { return hovered; }
    void setRectSelected(bool on);
    bool isRectSelected() const { return rectSelected; }
    void setRemappable(bool on);
    void setSelectable(bool on);
    bool isSelectable() const { return selectable; }
    void setLightView(bool on);
    bool isLightView() const { return lightView; }
    void setRepaintOnColorChange(bool on);
    bool repaintsOnColorChange() const { return repaintOnColorChange; }
    void setLightColor(QColor color);
    QColor getLightColor() const { return lightColor; }
    void setCustomLightColor(QColor color);
    QColor getCustomLightColor() const { return customLightColor; }

    // selected: the clicked-key colour; accent: hover, assigned and light-look highlight.
    void setThemeColors(QColor selectedColor, QColor accentColor);
    // Single colours; the fill setters force alpha 50. No repaint.
    void setHoverFillColor(QColor color);
    void setHoverBorderColor(QColor color);
    void setSelectedFillColor(QColor color);
    void setSelectedBorderColor(QColor color);
    void setAssignedFillColor(QColor color);
    void setAssignedBorderColor(QColor color);
    QColor getHoverBorderColor() const { return hoverBorderColor; }
    QColor getSelectedBorderColor() const { return selectedBorderColor; }
    QColor getLightHighlightColor() const { return lightHighlightColor; }

    // The notch of an Enter key; the key's size must be set first.
    void setEnterNotch(int width, int height);
    QSize getEnterNotch() const { return QSize(notchWidth, notchHeight); }
    QSize getEnterNotchRest() const { return QSize(notchRestWidth, notchRestHeight); }

    void repaintKey();

    // The layer that paints this key's light look; null: the key paints it itself.
    void setLightLayer(keyColorRgbFrameItem* layer);
    // The light look in the key's own coordinates (the painter's origin at the key's corner).
    void paintLightLook(QPainter& painter) const;
    // The light look's two colours: inside the outline (from one pixel in), and the outline's.
    void lightLookColours(QColor* fill, QColor* border) const;
    // The outline as the key paints it, opaque white on transparent: its alpha is the coverage.
    QImage outlineCoverage() const;

    static constexpr int kMarkAlpha = 50;

signals:
    // The light look came or went (the light tab shown or left).
    void lightViewChanged(bool on);
    void sigCustomButMouseEnter();
    void sigCustomButMouseLeave();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void paintKeyShape(QPainter& painter, const QColor& fill, const QColor& border) const;
    void paintAssignmentLook(QPainter& painter);
    // The look shown changed: the light look under a layer is repainted by the layer.
    void repaintLook();

    bool hovered = false;
    bool rectSelected = false;
    int keyWidth = 34;
    int keyHeight = 38;
    bool assigned = false;
    bool selected = false;
    int keyX = 0;
    int keyY = 0;
    int matrixRow = 0;
    int matrixColumn = 0;
    int keyCode = 0;
    QString keyChar;
    QPoint keyPoint;
    bool remappable = true;
    int notchWidth = 0;
    int notchHeight = 0;
    int notchRestWidth = 0;
    int notchRestHeight = 0;
    QColor paintFill = QColor(0, 0, 0, 0);
    QColor paintBorder = QColor(0, 0, 0, 0);
    bool selectable = true;
    bool lightView = false;
    bool repaintOnColorChange = false;
    QColor hoverFillColor = QColor(255, 49, 53, kMarkAlpha);
    QColor hoverBorderColor = QColor(255, 49, 53);
    QColor selectedFillColor = QColor(255, 128, 0, kMarkAlpha);
    QColor selectedBorderColor = QColor(255, 128, 0);
    QColor assignedFillColor = QColor(255, 49, 53, kMarkAlpha);
    QColor assignedBorderColor = QColor(255, 49, 53);
    QColor lightColor = QColor(0, 0, 0, 0);
    QColor lightHighlightColor = QColor(255, 49, 53);
    QColor customLightColor;
    QPointer<keyColorRgbFrameItem> lightLayer;
};
