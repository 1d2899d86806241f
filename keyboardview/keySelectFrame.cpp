#include "keySelectFrame.h"

#include "ArrowWidget.h"
#include "DCustomEventTipExplain.h"
#include "DDataManager.h"
#include "keyboardButCustom.h"
#include "sideLightButtonCustom.h"

#include <dravik_sdk.h>

#include <QCoreApplication>
#include <QDebug>
#include <QFile>

#include <cstring>
#include <utility>

namespace {

constexpr int kEnterCode = 40;
constexpr int kFnCode = -10;
const QColor kClickedColor(250, 40, 45);
const QColor kAccentColor(255, 143, 31);

void setText(char* field, size_t size, const QByteArray& text) {
    std::memset(field, 0, size);
    std::memcpy(field, text.constData(), qMin(size - 1, static_cast<size_t>(text.size())));
}

} // namespace

keySelectFrame::keySelectFrame(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("keySelectFrame"));
    resize(804, 372);
    setWindowTitle(QStringLiteral("keySelectFrame"));
    // Also makes sure the layout resources are registered before the first load.
    DDataManager::getInstance();
}

keySelectFrame::~keySelectFrame() {
    // The tip is a top-level window without a parent: it would outlive the view otherwise.
    closeTip();
    if (DDataManager::getInstance()->getKeySelectFrame() == this)
        publishEmpty();
}

void keySelectFrame::setHidInfo(hidStu info) {
    info.hidName[sizeof(info.hidName) - 1] = '\0';
    loadKeyboardInfo(QString::fromLatin1(info.hidName));
}

bool keySelectFrame::loadKeyboardInfo(const QString& model) {
    QFile file(KeyLayoutFile::resourcePath(model));
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "------------------------ loadKeyboardInfo => fp == NULL -------------------------";
        // The tables of the previously shown keyboard refer to buttons that are gone or going.
        clearKeyboard();
        publishEmpty();
        return false;
    }
    const QByteArray text = file.readAll();
    file.close();
    return buildKeyboard(text.constData());
}

void keySelectFrame::publishEmpty() {
    DDataManager* data = DDataManager::getInstance();
    data->setKeyButtonMap({});
    data->setKeyButtonList({});
    data->setKeySelectFrame(nullptr);
}

void keySelectFrame::clearKeyboard() {
    closeTip();
    hasSideLights = false;
    specialEnter = false;
    specialEnterShape = 0;
    clickedKey = nullptr;
    // A second build on the same frame replaces the buttons of the first.
    for (keyboardButCustom* button : qAsConst(keyButtonList))
        delete button;
    qDeleteAll(sideLightButtons);
    sideLightButtons.clear();
    sideLightButtonMap.clear();
    keyButtonMap.clear();
    keyButtonList.clear();
    keyPositions.clear();
    sidePositions.clear();
    for (auto& row : keyButtonGrid)
        for (auto& cell : row)
            cell = nullptr;
}

bool keySelectFrame::buildKeyboard(const char* text) {
    clearKeyboard();
    KeyLayoutFile layout;
    if (text == nullptr || !layout.parse(QByteArray(text))) {
        qDebug() << "keySelectFrame: unusable key-layout file:" << layout.errorText();
        publishEmpty();
        return false;
    }
    hasSideLights = layout.hasSideLights();
    specialEnter = layout.hasSpecialEnter();
    if (specialEnter)
        specialEnterShape = layout.specialEnterShape();

    for (const KeyLayoutFile::SideSegment& segment : layout.sideSegments()) {
        const keyPositionInfo& p = segment.position;
        auto* button = new sideLightButtonCustom(this);
        button->setSegmentSize(p.Width, p.Height);
        const int x = p.PosX + sideLightOffsetX;
        const int y = p.PosY + sideLightOffsetY;
        button->setGeometry(x, y, p.Width, p.Height);
        button->setSegmentPosition(x, y);
        button->setSegmentInfo(p.code, segment.validStatus);
        button->hide();
        button->setLightColor(QColor(255, 0, 0));
        sideLightButtons.append(button);
        sideLightButtonMap.insert(p.code, button);
        sidePositions.append(p);
    }

    for (const KeyLayoutFile::KeyCell& cell : layout.keyCells()) {
        const keyPositionInfo& p = cell.position;
        auto* button = new keyboardButCustom(this);
        button->setKeySize(p.Width, p.Height);
        connect(button, &keyboardButCustom::clicked, this, &keySelectFrame::onKeyButtonClicked);
        connect(button, &keyboardButCustom::sigCustomButMouseEnter, this,
                &keySelectFrame::onCustomButMouseEnter);
        connect(button, &keyboardButCustom::sigCustomButMouseLeave, this,
                &keySelectFrame::onCustomButMouseLeave);
        if (p.code == kEnterCode && specialEnter)
            button->setEnterNotch(10, 30);
        const int x = p.PosX + 10;
        const int y = p.PosY + 10;
        button->setGeometry(x, y, p.Width, p.Height);
        button->setKeyPosition(x, y);
        button->setSelected(false, false);
        button->setKeyInfo(p.code, cell.label);
        button->setMatrixPosition(cell.row, cell.column);
        button->show();
        keyButtonMap.insert(p.code, button);
        if (cell.row >= 0 && cell.row < KeyLayoutFile::kRows && cell.column >= 0 &&
            cell.column < KeyLayoutFile::kColumns)
            keyButtonGrid[cell.row][cell.column] = button;
        keyButtonList.append(button);
        keyPositions.append(p);
    }

    DDataManager* data = DDataManager::getInstance();
    data->setKeyButtonMap(keyButtonMap);
    data->setKeyButtonList(keyButtonList);
    data->setKeySelectFrame(this);
    emit sigKeyboardAlreadyLoad();

    for (auto& row : keyButtonGrid) {
        for (keyboardButCustom* button : row) {
            if (button == nullptr)
                continue;
            button->setThemeColors(kClickedColor, kAccentColor);
            button->setRepaintOnColorChange(true);
        }
    }
    return true;
}

keyboardButCustom* keySelectFrame::getKeyButtonAt(int row, int column) const {
    if (row < 0 || row >= KeyLayoutFile::kRows || column < 0 || column >= KeyLayoutFile::kColumns)
        return nullptr;
    return keyButtonGrid[row][column];
}

void keySelectFrame::setKeysViewState(bool lightView, bool selectable) {
    // Every button of the layer, the cells without a key too: the map holds one button per key code,
    // so of a layout's blank cells (code 0) it holds only one, and the others would keep the look
    // they were built with. The light engine asks a button of the grid for the look, and a model
    // whose first row is blank (VD49) then never showed its light.
    for (keyboardButCustom* button : qAsConst(keyButtonList)) {
        button->setSelectable(selectable);
        button->setLightView(lightView);
    }
    if (clickedKey) {
        clickedKey->setSelected(false, true);
        clickedKey = nullptr;
    }
}

void keySelectFrame::setKeysSelectable(bool on) {
    for (keyboardButCustom* button : qAsConst(keyButtonList))
        button->setSelectable(on);
}

void keySelectFrame::setLightView(bool on) {
    for (keyboardButCustom* button : qAsConst(keyButtonList)) {
        button->setLightView(on);
        button->setRectSelected(false);
    }
    if (clickedKey) {
        clickedKey->setSelected(false, true);
        clickedKey = nullptr;
    }
}

void keySelectFrame::setSideLightsVisible(bool show) {
    if (!hasSideLights)
        return;
    for (sideLightButtonCustom* button : qAsConst(sideLightButtons)) {
        if (!show)
            button->hide();
        else if (button->getValidStatus() == 1)
            button->show();
    }
}

QString keySelectFrame::keyText(const keyboardButCustom* button) {
    if (button->getKeyCode() == 52)
        return QStringLiteral("' \"");
    QString text = button->getKeyChar();
    text.remove(QLatin1Char('"'));
    return text;
}

void keySelectFrame::onKeyButtonClicked() {
    auto* button = qobject_cast<keyboardButCustom*>(sender());
    if (button == nullptr || button == clickedKey)
        return;
    const QString text = keyText(button);
    if (text == QLatin1String("fn") || text == QLatin1String("Fn") || text == QLatin1String("FN"))
        return;
    if (!button->isRemappable())
        return;
    if (clickedKey)
        clickedKey->setSelected(false, true);
    button->setSelected(true, true);
    clickedKey = button;
    DDataManager::getInstance()->setCurrentKey(button->getKeyCode(), text);
}

void keySelectFrame::onCustomButMouseEnter() {
    auto* button = qobject_cast<keyboardButCustom*>(sender());
    if (button == nullptr)
        return;
    showTipFor(button);
}

void keySelectFrame::showTipFor(keyboardButCustom* button) {
    // An enter without its leave (a key under a freshly shown tip) must not leak the old tip.
    closeTip();
    const QString text = keyText(button);
    tipContent = new DCustomEventTipExplain(nullptr);

    DDataManager* data = DDataManager::getInstance();
    char profilePath[DDataManager::pathBufferSize] = {};
    data->getProfileXmlPath(profilePath);
    const QByteArray indexText = QByteArray::number(data->getProfileIndex());
    const QByteArray codeText = QByteArray::number(button->getKeyCode());

    keyOperateInfo record{};
    setText(record.keyCode, sizeof(record.keyCode), "-1");
    setText(record.type, sizeof(record.type), "-1");
    CDravikXML_SelectProFileKeyOperateInfo(profilePath, indexText.constData(), codeText.constData(), &record);
    record.keyCode[sizeof(record.keyCode) - 1] = '\0';

    QString title = data->getKeyFunctionDescription(record);
    const QString detail = data->getKeyFunctionDetail();
    const bool noItem = std::strcmp(record.keyCode, "-1") == 0;
    // Without an item the function's title is "Default", which reads as the Default layer even
    // while the FN layer is shown: the tip names the layer the key is looked at in instead.
    if (noItem)
        title = shownLayer == 0 ? QCoreApplication::translate("QObject", "Default layer")
                                : QCoreApplication::translate("QObject", "FN layer");
    if (noItem && button->getKeyCode() != kFnCode && button->isRemappable())
        tipContent->setData(text, title, text, true);
    else if (noItem)
        tipContent->setData(text, title, tr("Cannot remapped"), false);
    else
        tipContent->setData(text, title, detail, true);

    tipPopup = new ArrowWidget(1, nullptr);
    tipPopup->setWidgetSize(230, 120);
    tipPopup->setArrowPos(108);
    tipPopup->setContentWidget(tipContent);
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
    tipPopup->move(anchor - QPoint(115, button->height() + 120));
    tipPopup->show();
}

void keySelectFrame::onCustomButMouseLeave() {
    closeTip();
}

void keySelectFrame::closeTip() {
    if (tipPopup == nullptr && tipContent == nullptr)
        return;
    delete tipContent;
    tipContent = nullptr;
    if (tipPopup) {
        tipPopup->hide();
        delete tipPopup;
        tipPopup = nullptr;
    }
}
