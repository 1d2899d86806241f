#pragma once

#include "KeyLayoutFile.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

#include <cstdint>

struct hidStu;
class ArrowWidget;
class DCustomEventTipExplain;
class keyboardButCustom;
class sideLightButtonCustom;

// The key layer of the keyboard view: one key button per key cell and one side-light button per
// segment of the shown model's key-layout file, placed at the file's positions. It publishes its key
// tables to the data object, owns the one-key click selection of the keys tab, the assignment tip
// shown while the mouse rests on a key, and the switches that change the look of all keys at once.
//
// The published tables always describe a living frame: a model without a usable layout file
// publishes empty tables and no frame, and a frame going away withdraws its own tables, so nobody
// is left holding pointers to destroyed buttons.
class keySelectFrame : public QWidget {
    Q_OBJECT

public:
    explicit keySelectFrame(QWidget* parent = nullptr);
    ~keySelectFrame() override;

    // Only the record's model field (hidName) is read.
    void setHidInfo(hidStu info);
    // False when the model has no layout file or the file cannot be used.
    bool loadKeyboardInfo(const QString& model);
    // text: the whole NUL-terminated layout file.
    bool buildKeyboard(const char* text);

    // The layer whose items the tip describes: 0 Default, 1 FN. A key without an item in it is
    // named by that layer, so an FN-layer tip never reads as the Default layer.
    void setShownLayer(int layer) { shownLayer = layer == 0 ? 0 : 1; }
    int getShownLayer() const { return shownLayer; }

    void setKeysViewState(bool lightView, bool selectable);
    void setKeysSelectable(bool on);
    void setLightView(bool on);
    void setSideLightsVisible(bool show);

    QList<sideLightButtonCustom*> getSideLightButtonList() const { return sideLightButtons; }
    QMap<int, sideLightButtonCustom*> getSideLightButtonMap() const { return sideLightButtonMap; }
    QMap<int, keyboardButCustom*> getKeyButtonMap() const { return keyButtonMap; }
    QList<keyboardButCustom*> getKeyButtonList() const { return keyButtonList; }
    QList<keyPositionInfo> getKeyPositionList() const { return keyPositions; }
    QList<keyPositionInfo> getSidePositionList() const { return sidePositions; }
    bool hasSideLightButtons() const { return hasSideLights; }
    keyboardButCustom* getKeyButtonAt(int row, int column) const;
    keyboardButCustom* getClickedKey() const { return clickedKey; }
    bool hasSpecialEnter() const { return specialEnter; }
    int32_t getSpecialEnterShape() const { return specialEnterShape; }

    // The assignment tip while the mouse rests on a key; null otherwise.
    ArrowWidget* getTipPopup() const { return tipPopup; }
    DCustomEventTipExplain* getTipContent() const { return tipContent; }

    // The text a key stands for in clicks and tips.
    static QString keyText(const keyboardButCustom* button);

signals:
    void sigKeyboardAlreadyLoad();

public slots:
    void onKeyButtonClicked();
    void onCustomButMouseEnter();
    void onCustomButMouseLeave();
    // Also when the keys move under a resting mouse (the view scrolled): the tip would point at
    // a key that is no longer there.
    void closeTip();

private:
    void clearKeyboard();
    void publishEmpty();
    void showTipFor(keyboardButCustom* button);

    int shownLayer = 0;
    ArrowWidget* tipPopup = nullptr;
    DCustomEventTipExplain* tipContent = nullptr;
    bool hasSideLights = false;
    bool specialEnter = false;
    int32_t specialEnterShape = 0;
    int32_t sideLightOffsetX = 10;
    int32_t sideLightOffsetY = 10;
    QList<sideLightButtonCustom*> sideLightButtons;
    QList<keyPositionInfo> sidePositions;
    QMap<int, sideLightButtonCustom*> sideLightButtonMap;
    QMap<int, keyboardButCustom*> keyButtonMap;
    QList<keyboardButCustom*> keyButtonList;
    keyboardButCustom* keyButtonGrid[KeyLayoutFile::kRows][KeyLayoutFile::kColumns] = {};
    QList<keyPositionInfo> keyPositions;
    keyboardButCustom* clickedKey = nullptr;
};
