// One tile of the device list: the keyboard's picture with its product and device name, an orange
// frame on the tile of the keyboard on display, a dimming layer while the keyboard is offline. A
// click reports the tile's record; what a click means is the device page's business.
#pragma once

#include "ElidedLabel.h"
#include "hidStructInfoAll.h"

#include <QWidget>

class QFrame;
class QLabel;

class DDeviceListItem : public QWidget {
    Q_OBJECT
public:
    explicit DDeviceListItem(QWidget* parent = nullptr);
    ~DDeviceListItem() override;

    void setHidInfo(hidStructInfoAll record);
    void setSelected(bool selected);
    void setOnline(int online);
    hidStructInfoAll getHidInfo() const { return hidInfo; }
    int getOnlineStatus() const { return online; }

    // Read-only views for the device page and tests.
    QWidget* dimmingLayer() const { return overlay; }
    QFrame* imageFrame() const { return frame_DeviceImageBg; }
    ElidedLabel* productLabel() const { return label_ProductName; }
    ElidedLabel* deviceLabel() const { return label_DeviceName; }

signals:
    void sigHidItemMouseClicked(hidStructInfoAll hidStuInfo);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void buildForm();

    QFrame* frame = nullptr;
    QFrame* frame_DeviceImageBg = nullptr;
    QLabel* label_DeviceImage = nullptr;
    QFrame* frame_3 = nullptr;
    ElidedLabel* label_ProductName = nullptr;
    ElidedLabel* label_DeviceName = nullptr;
    QWidget* overlay = nullptr;
    int online = 0;
    hidStructInfoAll hidInfo;
};
