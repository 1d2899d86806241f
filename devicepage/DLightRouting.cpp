#include "DLightRouting.h"

DLightRouting::DLightRouting(Engine& engine, LightingPage& lights, KeyHook& hook, View& view)
    : m_engine(engine), m_lights(lights), m_hook(hook), m_view(view) {}

bool DLightRouting::isInteractiveMode(int ledType) {
    switch (ledType) {
    case 6:
    case 7:
    case 8:
    case 11:
    case 12:
    case 16:
        return true;
    default:
        return false;
    }
}

DLightRouting::DragRect DLightRouting::orderDragCorners(int startX, int startY, int endX, int endY) {
    DragRect r;
    if (startX < endX && startY < endY)
        r = {startX, startY, endX, endY};
    else if (startX > endX && startY > endY)
        r = {endX, endY, startX, startY};
    else if (startX < endX && startY > endY)
        r = {startX, endY, endX, startY};
    else if (startX > endX && startY < endY)
        r = {endX, startY, startX, endY};
    return r;
}

void DLightRouting::setMainPage(int index) {
    m_keyboardMode = -1;
    m_mainPage = index;
}

void DLightRouting::startEngine(int layoutKeyCount) {
    m_engine.setKeys(&m_view.keyGrid(), m_view.sideLights());
    m_customLightShown.reset();
    m_engine.start(layoutKeyCount);
    followProfileLight();
}

void DLightRouting::profileApplied() {
    if (!m_engine.isRunning())
        return;
    m_customLightShown.reset();
    m_engine.loadProfile();
    followProfileLight();
}

void DLightRouting::followProfileLight() {
    const int mode = m_engine.keyboardMode();
    // The keys hold no custom colours of this profile until a custom light is loaded into them;
    // without one to open on, the last profile's colours must not stay on the keyboard either.
    if (mode == customMode && !m_lights.loadProfileCustomLight())
        onCustomLightItemHaveChanged(-1, QString());
    const bool interactive = isInteractiveMode(mode);
    // A restart of the hook would end a key capture under way for nothing.
    if (m_hook.interactLightsHook() != interactive)
        m_hook.setInteractLightsHook(interactive);
}

void DLightRouting::stopEngineIfRunning() {
    if (m_engine.isRunning())
        m_engine.stop();
}

void DLightRouting::releaseKeyboard(bool unplugged) {
    stopEngineIfRunning();
    if (unplugged)
        m_hook.setInteractLightsHook(false);
}

void DLightRouting::onSelectCurrentLightTypeIndex_KB(int lightIndex, const colorInfoData& light) {
    if (m_keyboardMode == customMode && lightIndex != customMode)
        m_view.dropRectSelection();
    m_hook.setInteractLightsHook(isInteractiveMode(light.ledType));
    m_view.setCustomLook(lightIndex == customMode);
    m_keyboardMode = lightIndex;
    m_engine.setKeyboardMode(light);
}

void DLightRouting::onSelectCurrentLightTypeIndex_Side(int, const colorInfoData& light) {
    m_engine.setSideMode(light);
}

void DLightRouting::onLightConfigHaveChanged(int, const colorInfoData& light) {
    if (light.hidType == 0)
        m_engine.keyboardLightChanged(light);
    else if (light.hidType == 1)
        m_engine.sideLightChanged(light);
}

void DLightRouting::onLightConfigHaveChanged_Custom(int, const colorInfoData& light) {
    m_view.paintSelection(QColor(light.topR, light.topG, light.topB, 255));
    m_customLightShown.reset();
    m_engine.updateCustomLightColors(1, m_customLightSlot);
    m_view.storeCustomLight(m_lights.currentCustomLightIndex());
    m_lights.sendCurrentCustomLight();
}

void DLightRouting::onCustomLightItemHaveChanged(int flagIndex, const QString& customLightIndex) {
    // The light the keys already wear, announced again (choosing Custom announces it twice, the
    // keyboard's report of Custom once more): a receiver would only be sent the same slot again.
    if (m_customLightShown == customLightIndex && flagIndex == m_customLightSlot)
        return;
    m_view.loadCustomLight(customLightIndex);
    m_customLightSlot = flagIndex;
    m_customLightShown = customLightIndex;
    m_engine.updateCustomLightColors(0, flagIndex);
}

void DLightRouting::onLightConfigHaveChanged_HidSend(int hidType, int ledType) {
    m_lights.showLightTarget(hidType, ledType);
    if (hidType == 0) {
        m_view.dropRectSelection();
        m_view.setCustomLook(false);
        m_hook.setInteractLightsHook(isInteractiveMode(ledType));
    }
    if (m_mainPage == 0)
        m_view.setKeysSelectable(true);
}

void DLightRouting::onCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType,
                                                                int usingCustomIndex) {
    m_view.dropRectSelection();
    m_view.setCustomLook(true);
    m_lights.selectCustomLightSlot(hidType, ledType, usingCustomIndex);
}

void DLightRouting::onInteractLightsPointXY(int indexX, int indexY) {
    m_engine.setInteractKeyPoint(indexX, indexY);
}

void DLightRouting::onDragArea_SelectKeys(int startX, int startY, int endX, int endY) {
    // A click without movement keeps the selection the clicks built.
    if (!dragsSelect() || (startX == endX && startY == endY))
        return;
    const DragRect r = orderDragCorners(startX, startY, endX, endY);
    m_view.selectRect(r.left, r.top, r.right, r.bottom);
}

void DLightRouting::onDragShowAreaMouseMovePoint(int moveX, int moveY) {
    if (dragsSelect())
        m_view.hoverAt(moveX, moveY);
}

void DLightRouting::onDragAreaMousePressOrRelease(bool isMousePress) {
    if (dragsSelect())
        m_view.setOneKeySelect(isMousePress);
}

void DLightRouting::onDragAreaMoveOneKey(bool isSelectedOneKey) {
    m_view.setOneKeyMode(isSelectedOneKey);
}
