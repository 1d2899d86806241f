// The frames of both lights: the SDK's step of each effect and the preview colours made of it.
#include "lightDealMain.h"

#include "LightPreviewRenderer.h"
#include "keyboardButCustom.h"

#include <cstring>

QColor lightDealMain::frameColor(int row, int column) const {
    const Lock lock(engineLock);
    return inGrid(row, column) ? frame[row][column] : QColor();
}

QColor lightDealMain::sidePreviewColor(int index) const {
    const Lock lock(engineLock);
    return index >= 0 && index < kSideLeds ? sidePreview[index] : QColor();
}

void lightDealMain::clearPreviewColors() {
    clearKeyPreviewColors();
    clearSidePreviewColors();
}

void lightDealMain::clearKeyPreviewColors() {
    for (auto& row : frame)
        for (QColor& c : row)
            c = QColor(0, 0, 0);
}

void lightDealMain::clearSidePreviewColors() {
    for (QColor& c : sidePreview)
        c = QColor(0, 0, 0);
}

void lightDealMain::keyboardFrameCallback(ledRuningInfoStu* records) {
    if (frameEngine && records)
        frameEngine->dealKeyboardFrame(records);
}

void lightDealMain::sideFrameCallback(ledRuningInfoStu* records) {
    if (frameEngine && records)
        frameEngine->dealSideFrame(records);
}

void lightDealMain::stepKeyboard() {
    const Lock lock(engineLock);
    if (kbColorInfo.ledType == kMusicMode)
        dealMusicalRhythmFrame();
    else
        CDravikHid_keyboardLightColorRuning(&lightDealMain::keyboardFrameCallback);
}

void lightDealMain::stepSide() {
    const Lock lock(engineLock);
    CDravikHid_sideLightColorRuning(&lightDealMain::sideFrameCallback);
}

void lightDealMain::dealKeyboardFrame(const ledRuningInfoStu* records) {
    if (keyEffect.ledType == kCustomMode) {
        for (int key = 0; key < kKeys; ++key) {
            const QColor stored(keyFrame[key].r & 0xFF, keyFrame[key].g & 0xFF, keyFrame[key].b & 0xFF);
            if (keyboardButCustom* button = grid[key / kColumns][key % kColumns])
                button->setCustomLightColor(stored);
            frame[key / kColumns][key % kColumns] =
                LightPreviewRenderer::renderCustom(stored, keyBrightness, keyEffect.brightness);
        }
        return;
    }
    std::memcpy(keyFrame, records, sizeof(keyFrame));
    QColor out[kKeys];
    const bool rendered = LightPreviewRenderer::renderKeyboard(
        keyEffect, keyBrightness, keyFrame, &CDravikHid_lightColorMix, out, &speedRespondLevels);
    if (!rendered)
        return; // modes without a renderer keep the last preview
    for (int key = 0; key < kKeys; ++key)
        frame[key / kColumns][key % kColumns] = out[key];
}

void lightDealMain::dealSideFrame(const ledRuningInfoStu* records) {
    std::memcpy(sideFrame, records, sizeof(sideFrame));
    LightPreviewRenderer::renderSide(sideEffect, sideBrightness, sideFrame,
                                     static_cast<int>(sideStatusList.size()), sidePreview);
}
