#include "DKeyboardViewState.h"

#include "DDataManager.h"
#include "DProfileDefaults.h"
#include "dragShowArea.h"
#include "dravik_sdk.h"
#include "hidDeviceJoinFrame.h"
#include "keySelectFrame.h"
#include "keyboardButCustom.h"

#include <QGridLayout>
#include <QLayout>

#include <cstring>
#include <list>

namespace {

void setKeyColour(keyboardButCustom* key, const QColor& colour) {
    key->setLightColor(colour);
    key->setCustomLightColor(colour);
}

} // namespace

DKeyboardViewState::~DKeyboardViewState() = default;

void DKeyboardViewState::build(const hidStructInfoAll& record, QWidget* host) {
    clear();
    m_zoom = 1.0f;
    m_zoomText = QStringLiteral("1.0");
    m_layoutKeyCount = record.layoutKeyCount;
    m_container = new QWidget(host);
    m_container->setObjectName(QStringLiteral("viewContainer"));
    auto* stack = new QGridLayout(m_container);
    stack->setContentsMargins(0, 0, 0, 0);
    m_view = new hidDeviceJoinFrame(m_container);
    m_overlay = new dragShowArea(m_container);
    stack->addWidget(m_view, 0, 0);
    stack->addWidget(m_overlay, 0, 0);
    m_overlay->hide();
    host->layout()->addWidget(m_container);
    m_view->setHidInfo(record);
    m_view->setScale(m_zoom);
    // The key layer publishes itself to the data object once its layout file is built; for a model
    // without one the data object keeps a null frame and empty tables, and the grid stays empty.
    keySelectFrame* keys = m_view->getKeyLayer();
    if (keys != nullptr && DDataManager::getInstance()->getKeySelectFrame() == keys) {
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                m_keys[row][column] = keys->getKeyButtonAt(row, column);
    }
    m_container->show();
    m_overlay->lower();
    m_view->raise();
    m_view->show();
}

void DKeyboardViewState::clear() {
    DDataManager::getInstance()->setKeySelectFrame(nullptr);
    DDataManager::getInstance()->setKeyButtonList({});
    DDataManager::getInstance()->setKeyButtonMap({});
    std::memset(m_keys, 0, sizeof(m_keys));
    delete m_container;
    m_container = nullptr;
    m_view = nullptr;
    m_overlay = nullptr;
}

void DKeyboardViewState::setLightTab(bool on) {
    keySelectFrame* keys = DDataManager::getInstance()->getKeySelectFrame();
    if (on) {
        if (m_view)
            m_view->lower();
        if (m_overlay) {
            m_overlay->raise();
            m_overlay->show();
        }
        if (m_view)
            m_view->setLightView(true);
        if (keys)
            keys->setSideLightsVisible(true);
        return;
    }
    if (m_overlay)
        m_overlay->lower();
    if (m_view) {
        m_view->raise();
        m_view->show();
        m_view->setLightView(false);
    }
    if (keys) {
        keys->setSideLightsVisible(false);
        keys->setKeysSelectable(true);
    }
}

bool DKeyboardViewState::zoomIn() {
    return step(0.1f, "2.0");
}

bool DKeyboardViewState::zoomOut() {
    return step(-0.1f, "1.0");
}

bool DKeyboardViewState::step(float delta, const char* boundText) {
    if (m_zoomText == QLatin1String(boundText))
        return false;
    m_zoom += delta;
    m_zoomText = QString::number(m_zoom, 'f', 1);
    if (m_view)
        m_view->setScale(m_zoom);
    return true;
}

void DKeyboardViewState::setProfile(const QByteArray& path, int index, int layer) {
    m_profilePath = path;
    m_profileIndex = index;
    if (m_view && m_view->getKeyLayer())
        m_view->getKeyLayer()->setShownLayer(layer);
}

QList<sideLightButtonCustom*> DKeyboardViewState::sideLights() const {
    // The side lights of the key layer the data object holds, the one the engine and lighting page see.
    keySelectFrame* keys = DDataManager::getInstance()->getKeySelectFrame();
    return keys ? keys->getSideLightButtonList() : QList<sideLightButtonCustom*>();
}

void DKeyboardViewState::dropRectSelection() {
    if (m_view)
        m_view->selectRect(0, 0, 0, 0);
}

void DKeyboardViewState::setCustomLook(bool on) {
    if (m_overlay)
        m_overlay->setDragEnabled(on);
    setKeysSelectable(on);
}

void DKeyboardViewState::setKeysSelectable(bool on) {
    if (keySelectFrame* keys = DDataManager::getInstance()->getKeySelectFrame())
        keys->setKeysSelectable(on);
}

void DKeyboardViewState::selectRect(int left, int top, int right, int bottom) {
    if (m_view)
        m_view->selectRect(left, top, right, bottom);
}

void DKeyboardViewState::hoverAt(int x, int y) {
    if (m_view)
        m_view->hoverAt(x, y);
}

void DKeyboardViewState::setOneKeySelect(bool pressed) {
    if (m_view)
        m_view->setOneKeySelect(pressed);
}

void DKeyboardViewState::setOneKeyMode(bool overAKey) {
    if (m_overlay)
        m_overlay->setOneKeyMode(overAKey);
}

void DKeyboardViewState::paintSelection(const QColor& colour) {
    if (m_view == nullptr)
        return;
    for (keyboardButCustom* key : m_view->getSelectedKeyList())
        setKeyColour(key, colour);
}

void DKeyboardViewState::storeCustomLight(int customLightIndex) {
    if (m_profilePath.isEmpty())
        return;
    DProfileDefaults(m_profilePath, m_layoutKeyCount, false)
        .saveCustomLight(m_profileIndex, customLightIndex, m_keys);
}

void DKeyboardViewState::loadCustomLight(const QString& customLightIndex) {
    const QColor black(0, 0, 0, 255);
    for (auto& row : m_keys)
        for (keyboardButCustom* key : row)
            if (key)
                setKeyColour(key, black);
    if (m_profilePath.isEmpty())
        return;
    std::list<customLightDataInfo> items;
    const QByteArray index = QByteArray::number(m_profileIndex);
    CDravikXML_ProFileCustomLightInfoSelectAll(m_profilePath.constData(), index.constData(),
                                               customLightIndex.toUtf8().constData(), &items);
    for (const customLightDataInfo& item : items) {
        const int row = item.row;
        const int column = item.column;
        if (row < 0 || row >= rows || column < 0 || column >= columns || m_keys[row][column] == nullptr)
            continue;
        setKeyColour(m_keys[row][column], QColor(item.R, item.G, item.B, 255));
    }
}
