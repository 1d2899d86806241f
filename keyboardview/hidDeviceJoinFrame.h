#pragma once

#include "KeyLayoutFile.h"

#include <dravik_sdk.h>

#include <QList>
#include <QSize>
#include <QWidget>

#include <cstring>

class QFrame;
class QScrollArea;
class keyboardButCustom;
class keyColorRgbFrameItem;
class keyboardImageFrameItem;
class keySelectFrame;

// The keyboard view: the shown model's picture with its key layer on top, in a key area sized per
// model and zoomable from 1.0 to 2.0. At large zooms the key area outgrows the window and the view
// scrolls instead of pushing the window wider. It also keeps the rectangle / one-key selection and
// the hovered key of the light tab's Custom mode.
class hidDeviceJoinFrame : public QWidget {
    Q_OBJECT

public:
    explicit hidDeviceJoinFrame(QWidget* parent = nullptr);

    // Builds the layers for a device record; only its HID path and model code (hidName) are read,
    // so the device page's record and the SDK's hidStu both fit.
    template <typename DeviceRecord> void setHidInfo(DeviceRecord record) {
        setLayerRecord(
            makeLayerRecord(record.hidPath, sizeof(record.hidPath), record.hidName, sizeof(record.hidName)));
    }
    // The record the layers receive: fixed ids, the given path and model, placeholder texts.
    static hidStu makeLayerRecord(const char* hidPath, size_t pathSize, const char* model, size_t modelSize);

    void setScale(float zoom);
    float getScale() const { return viewScale; }
    void setLightView(bool on);
    void clearLightView();

    // Rectangle selection and hover, in this view's coordinates.
    void selectRect(int startX, int startY, int endX, int endY);
    void hoverAt(int x, int y);
    void setOneKeySelect(bool pressed);
    QList<keyboardButCustom*> getSelectedKeyList() const { return selectedKeys; }
    keyboardButCustom* getHoveredKey() const { return hoveredKey; }

    static int roundScaled(float value);

    keySelectFrame* getKeyLayer() const { return keyLayer; }
    keyboardImageFrameItem* getImageLayer() const { return imageLayer; }
    QFrame* getKeyArea() const { return frame_hidSpace; }
    QScrollArea* getScrollArea() const { return scrollArea; }
    QSize getAreaSize() const { return QSize(areaWidth, areaHeight); }
    QList<keyPositionInfo> getRowHeads() const { return rowHeads; }

signals:
    void sigDragAreaMoveOneKey(bool isSelectedOneKey);

public slots:
    void onKeyboardAlreadyLoad();

private:
    void setupForm();
    void setLayerRecord(const hidStu& record);
    QPoint keyAreaOrigin() const;

    QScrollArea* scrollArea = nullptr;
    QFrame* frame_Bg666 = nullptr;
    QFrame* frame_hidSpace = nullptr;
    keySelectFrame* keyLayer = nullptr;
    keyColorRgbFrameItem* keyColorLayer = nullptr;
    keyboardImageFrameItem* imageLayer = nullptr;
    QWidget* layerContainer = nullptr;
    int areaWidth = 20;
    int areaHeight = 20;
    float viewScale = 1.0f;
    bool oneKeyPressed = false;
    QList<keyboardButCustom*> selectedKeys;
    keyboardButCustom* hoveredKey = nullptr;
    keyPositionInfo positionGrid[KeyLayoutFile::kRows][KeyLayoutFile::kColumns] = {};
    QList<keyPositionInfo> rowHeads;
};
