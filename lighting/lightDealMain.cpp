#include "lightDealMain.h"

#include "keyboardButCustom.h"

#include <QDebug>

lightDealMain::lightDealMain(QObject* parent) : QObject(parent) {}

lightDealMain::~lightDealMain() = default;

void lightDealMain::setDeviceInfo(hidStructInfoAll record) {
    deviceInfo = record;
}

void lightDealMain::setLightTypeInfo(lightTypeInfo keyboard, lightTypeInfo side) {
    kbTypeInfo = keyboard;
    sideTypeInfo = side;
}

void lightDealMain::setHidInterface(MainHidInterFace* worker) {
    hidInterface = worker;
}

void lightDealMain::setKeyboardColorInfoDataStu(colorInfoData data) {
    kbColorInfo = data;
}

void lightDealMain::setSideColorInfoDataStu(colorInfoData data) {
    sideColorInfo_ = data;
}

void lightDealMain::setKeyboardColorInfoDataStuHaveChanged(colorInfoData data) {
    kbColorInfo = data;
}

void lightDealMain::setSideColorInfoDataStuHaveChanged(colorInfoData data) {
    sideColorInfo_ = data;
}

bool lightDealMain::inGrid(int row, int column) {
    return row >= 0 && row < kRows && column >= 0 && column < kColumns;
}

void lightDealMain::setKeyButton(int row, int column, keyboardButCustom* button) {
    if (!inGrid(row, column))
        return;
    grid[row][column] = button;
}

keyboardButCustom* lightDealMain::keyButton(int row, int column) const {
    if (!inGrid(row, column))
        return nullptr;
    return grid[row][column];
}

QColor lightDealMain::frameColor(int row, int column) const {
    if (!inGrid(row, column))
        return QColor();
    return frame[row][column];
}

void lightDealMain::updateCustomLightColors(int cause, int usingFlagIndex) {
    Q_UNUSED(cause)
    Q_UNUSED(usingFlagIndex)
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (grid[row][column])
                frame[row][column] = grid[row][column]->getCustomLightColor();
        }
    }
}

void lightDealMain::setInteractKeyPoint(int indexX, int indexY) {
    if (isReceiverStyle())
        interactPoint = QPoint(indexX, indexY);
}

void lightDealMain::initMusicalRhythm(int layoutKeyCount, int bandCount, double lowHz, double highHz) {
    rhythmKeys = layoutKeyCount;
    rhythmBands = bandCount;
    rhythmLowHz = lowHz;
    rhythmHighHz = highHz;
}

void lightDealMain::loadProfileLightConfig() {
    qDebug() << "light engine: profile light configuration loaded for" << deviceInfo.hidName;
}

void lightDealMain::setUpdateUiEnabled(bool enabled) {
    updateUiEnabled = enabled;
}

void lightDealMain::setLightThreadsRunning(bool running) {
    kbThreadRunning = running;
    sideThreadRunning = running;
}

void lightDealMain::setLightSynchronize(bool on) {
    lightSynchronize = on;
}
