#include "hidDeviceJoinFrame.h"

#include "KeyViewGeometry.h"
#include "keyColorRgbFrameItem.h"
#include "keySelectFrame.h"
#include "keyboardButCustom.h"
#include "keyboardImageFrameItem.h"
#include "sideLightButtonCustom.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStackedLayout>

namespace {
// The view's own background, also under the picture's transparent parts.
const QColor kViewBackground(26, 27, 49);

void copyText(char* field, size_t fieldSize, const char* text, size_t textSize) {
    std::memset(field, 0, fieldSize);
    const size_t length = text ? strnlen(text, textSize) : 0;
    std::memcpy(field, text, qMin(length, fieldSize - 1));
}
} // namespace

hidDeviceJoinFrame::hidDeviceJoinFrame(QWidget* parent) : QWidget(parent) {
    setupForm();
}

void hidDeviceJoinFrame::setupForm() {
    setObjectName(QStringLiteral("hidDeviceJoinFrame"));
    resize(1104, 477);
    setWindowTitle(tr("Form"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("QWidget#hidDeviceJoinFrame{background-color: %1;}").arg(kViewBackground.name()));

    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    // The scroll area lets a zoomed key area grow past the window: its minimum size never becomes
    // the window's.
    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea_hidSpace"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidgetResizable(true);
    scrollArea->setAutoFillBackground(false);
    scrollArea->viewport()->setAutoFillBackground(false);
    outer->addWidget(scrollArea);
    // Set on the bars themselves: the main window's styled frames would otherwise win and leave
    // the desktop's light default bars under a zoomed keyboard.
    scrollArea->horizontalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:horizontal{height: 6px; background: rgb(52,52,86); border: none; margin: 0px;}"
        "QScrollBar::handle:horizontal{background: rgb(75,75,111); min-width: 20px; border-radius: 3px;}"
        "QScrollBar::handle:horizontal:hover{background: rgb(255,143,31);}"
        "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal{width: 0px; border: none;}"
        "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal{background: none;}"));
    scrollArea->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical{width: 6px; background: rgb(52,52,86); border: none; margin: 0px;}"
        "QScrollBar::handle:vertical{background: rgb(75,75,111); min-height: 20px; border-radius: 3px;}"
        "QScrollBar::handle:vertical:hover{background: rgb(255,143,31);}"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px; border: none;}"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: none;}"));

    frame_Bg666 = new QFrame();
    frame_Bg666->setObjectName(QStringLiteral("frame_Bg666"));
    frame_Bg666->setFrameShape(QFrame::NoFrame);
    frame_Bg666->setFrameShadow(QFrame::Raised);
    frame_Bg666->setAutoFillBackground(false);
    auto* bgLayout = new QHBoxLayout(frame_Bg666);
    bgLayout->setSpacing(0);
    bgLayout->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QGridLayout();
    grid->setSpacing(0);
    bgLayout->addLayout(grid);

    // No frame line: the layers must start exactly at the key area's corner, where the hit tests
    // and the key positions put them.
    frame_hidSpace = new QFrame(frame_Bg666);
    frame_hidSpace->setObjectName(QStringLiteral("frame_hidSpace"));
    frame_hidSpace->setMinimumSize(500, 180);
    frame_hidSpace->setFrameShape(QFrame::NoFrame);
    frame_hidSpace->setFrameShadow(QFrame::Raised);
    auto* spaceLayout = new QHBoxLayout(frame_hidSpace);
    spaceLayout->setSpacing(0);
    spaceLayout->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(frame_hidSpace, 1, 1);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);

    scrollArea->setWidget(frame_Bg666);
    // setWidget switches the content's background filling on; the view's own colour shows through.
    frame_Bg666->setAutoFillBackground(false);
    scrollArea->viewport()->setAutoFillBackground(false);
}

hidStu hidDeviceJoinFrame::makeLayerRecord(const char* hidPath, size_t pathSize, const char* model,
                                           size_t modelSize) {
    hidStu record{};
    record.vendorId = 0x1234;
    record.productId = 0x5678;
    copyText(record.hidPath, sizeof(record.hidPath), hidPath, pathSize);
    copyText(record.hidManufacturer, sizeof(record.hidManufacturer), "hidStu_hidManufacturer", 64);
    copyText(record.hidProduct, sizeof(record.hidProduct), "hidStu_hidProduct", 64);
    copyText(record.hidFirmwareNUC, sizeof(record.hidFirmwareNUC), "hidStu_hidFirmwareNUC", 64);
    copyText(record.hidName, sizeof(record.hidName), model, modelSize);
    record.interfaceNumber = 0;
    return record;
}

void hidDeviceJoinFrame::setLayerRecord(const hidStu& record) {
    const QString model = QString::fromLatin1(
        record.hidName, static_cast<int>(strnlen(record.hidName, sizeof(record.hidName))));
    const QSize size = KeyViewGeometry::keyboardSize(model);
    areaWidth = size.width() + 2 * KeyViewGeometry::kMargin;
    areaHeight = size.height() + 2 * KeyViewGeometry::kMargin;
    frame_hidSpace->setFixedSize(areaWidth, areaHeight);

    // A view shows one keyboard; building it twice would leave a second stack on the first.
    if (layerContainer)
        return;
    layerContainer = new QWidget(frame_hidSpace);
    layerContainer->setObjectName(QStringLiteral("layerContainer"));
    keyLayer = new keySelectFrame(layerContainer);
    keyColorLayer = new keyColorRgbFrameItem(layerContainer);
    imageLayer = new keyboardImageFrameItem(layerContainer);
    connect(keyLayer, &keySelectFrame::sigKeyboardAlreadyLoad, this,
            &hidDeviceJoinFrame::onKeyboardAlreadyLoad);
    // The wheel scrolls a zoomed view under a resting mouse, which gets no leave from the key.
    connect(scrollArea->horizontalScrollBar(), &QScrollBar::valueChanged, keyLayer,
            &keySelectFrame::closeTip);
    connect(scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, keyLayer, &keySelectFrame::closeTip);

    auto* stack = new QStackedLayout();
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(keyLayer);
    stack->addWidget(keyColorLayer);
    stack->addWidget(imageLayer);
    layerContainer->setLayout(stack);
    frame_hidSpace->layout()->addWidget(layerContainer);
    // Bottom up: picture, keys, and over them the light layer while the keys wear their light look.
    imageLayer->lower();
    keyColorLayer->raise();
    keyColorLayer->hide();

    imageLayer->setBackgroundColor(kViewBackground);
    imageLayer->setImage(record);
    keyLayer->setHidInfo(record);
    keyLayer->setKeysViewState(false, true);
}

void hidDeviceJoinFrame::onKeyboardAlreadyLoad() {
    keyColorLayer->setLayers(keyLayer, imageLayer);
    rowHeads.clear();
    for (auto& row : positionGrid)
        for (auto& cell : row)
            cell = keyPositionInfo{};
    const QList<keyPositionInfo> records = keyLayer->getKeyPositionList();
    if (records.isEmpty())
        return;
    rowHeads.append(records.first());
    int r = 0;
    int c = 0;
    for (const keyPositionInfo& record : records) {
        if (c != 0 && c % KeyLayoutFile::kColumns == 0) {
            ++r;
            c = 0;
            if (r >= KeyLayoutFile::kRows)
                break; // the grid has six rows; anything beyond cannot be placed
            rowHeads.append(record);
        }
        positionGrid[r][c] = record;
        ++c;
    }
}

int hidDeviceJoinFrame::roundScaled(float value) {
    return KeyViewGeometry::roundScaled(value);
}

void hidDeviceJoinFrame::setScale(float zoom) {
    const QSize area = KeyViewGeometry::scaledArea(QSize(areaWidth, areaHeight), zoom);
    frame_hidSpace->setFixedSize(area);
    viewScale = zoom;
    if (!keyLayer)
        return;

    const QMap<int, keyboardButCustom*> keys = keyLayer->getKeyButtonMap();
    for (const keyPositionInfo& record : keyLayer->getKeyPositionList()) {
        if (record.code == 0)
            continue; // blank cells keep their place
        keyboardButCustom* button = keys.value(record.code);
        if (!button)
            continue;
        const QRect rect = KeyViewGeometry::scaledKeyRect(record, zoom);
        button->setGeometry(rect);
        button->setKeyPosition(rect.x(), rect.y());
        button->setKeySize(rect.width(), rect.height());
        button->repaintKey();
    }

    if (!keyLayer->hasSideLightButtons())
        return;
    const QMap<int, sideLightButtonCustom*> sides = keyLayer->getSideLightButtonMap();
    for (const keyPositionInfo& record : keyLayer->getSidePositionList()) {
        if (record.SidePosition == 0)
            continue;
        sideLightButtonCustom* button = sides.value(record.code);
        if (!button)
            continue;
        const QRect rect = KeyViewGeometry::scaledSideRect(record, zoom, area);
        button->setGeometry(rect);
        button->setSegmentPosition(rect.x(), rect.y());
        button->setSegmentSize(rect.width(), rect.height());
    }
}

void hidDeviceJoinFrame::setLightView(bool on) {
    // The light tab's selection and hover are its own: the assignment look would draw a hovered key
    // like an assigned one, and the light tab would paint keys picked long ago. Each tab starts with
    // its own selection only.
    for (keyboardButCustom* button : qAsConst(selectedKeys))
        button->setRectSelected(false);
    selectedKeys.clear();
    if (hoveredKey)
        hoveredKey->setHover(false);
    hoveredKey = nullptr;
    oneKeyPressed = false;
    if (keyLayer)
        keyLayer->setLightView(on);
    if (keyColorLayer)
        keyColorLayer->setVisible(on);
}

void hidDeviceJoinFrame::clearLightView() {
    if (keyLayer)
        keyLayer->setLightView(false);
    if (keyColorLayer)
        keyColorLayer->hide();
}

QPoint hidDeviceJoinFrame::keyAreaOrigin() const {
    // Through the scroll area, so a scrolled key area is hit where it is drawn.
    return frame_hidSpace->mapTo(this, QPoint(0, 0));
}

void hidDeviceJoinFrame::selectRect(int startX, int startY, int endX, int endY) {
    for (keyboardButCustom* button : qAsConst(selectedKeys))
        button->setRectSelected(false);
    selectedKeys.clear();
    if (!keyLayer)
        return;
    const QList<keyPositionInfo> list = keyLayer->getKeyPositionList();
    const QVector<keyPositionInfo> records(list.begin(), list.end());
    const QMap<int, keyboardButCustom*> keys = keyLayer->getKeyButtonMap();
    for (int index :
         KeyViewGeometry::keysInRect(records, viewScale, keyAreaOrigin(), startX, startY, endX, endY)) {
        keyboardButCustom* button = keys.value(records[index].code);
        if (!button)
            continue;
        button->setRectSelected(true);
        selectedKeys.append(button);
    }
}

void hidDeviceJoinFrame::hoverAt(int x, int y) {
    if (oneKeyPressed)
        return;
    const QPoint origin = keyAreaOrigin();
    const int areaRight = origin.x() + frame_hidSpace->width();
    const QVector<keyPositionInfo> heads(rowHeads.begin(), rowHeads.end());
    const QPoint cell = KeyViewGeometry::hoverCell(heads, positionGrid, viewScale, origin, areaRight, x, y);
    bool found = false;
    if (cell.x() >= 0 && keyLayer) {
        keyboardButCustom* hit = keyLayer->getKeyButtonMap().value(positionGrid[cell.y()][cell.x()].code);
        if (hit) {
            found = true;
            if (hit != hoveredKey) {
                if (hoveredKey)
                    hoveredKey->setHover(false);
                hit->setHover(true);
                hoveredKey = hit;
            }
        }
    }
    if (!found && hoveredKey) {
        hoveredKey->setHover(false);
        hoveredKey = nullptr;
    }
    emit sigDragAreaMoveOneKey(found);
}

void hidDeviceJoinFrame::setOneKeySelect(bool pressed) {
    oneKeyPressed = pressed;
    if (!pressed || !hoveredKey)
        return;
    const int at = selectedKeys.indexOf(hoveredKey);
    if (at >= 0) {
        hoveredKey->setRectSelected(false);
        selectedKeys.removeAt(at);
    } else {
        hoveredKey->setRectSelected(true);
        selectedKeys.append(hoveredKey);
    }
}
