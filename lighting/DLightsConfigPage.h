// The light tab of the device page: the keyboard and side-light modes of the shown keyboard, their
// parameters and the custom lights of the profile. The device page routes what it reports to the
// light engine and the keyboard view; the page itself holds the profile file and the keyboard's
// worker it writes to.
#pragma once

#include "dravik_sdk.h"
#include "lightTypeInfo.h"

#include <QMetaType>
#include <QString>
#include <QWidget>

#include <array>

class MainHidInterFace;
class QLabel;

Q_DECLARE_METATYPE(colorInfoData)

class DLightsConfigPage : public QWidget {
    Q_OBJECT
public:
    explicit DLightsConfigPage(QWidget* parent = nullptr);
    ~DLightsConfigPage() override;

    void setProfileIndex(int index);
    // A path of 256 bytes or more is refused (logged) and leaves the page without a file.
    void setProfilePath(const char* path);
    void setHidInterface(MainHidInterFace* hidInterface);
    void setLightTypeInfo(lightTypeInfo keyboard, lightTypeInfo side);
    int currentCustomLightIndex() const;

    void updateLightModeLabel();
    void loadKeyboardLightMode();
    void sendCurrentCustomLight();
    void showLightTarget(int hidType, int ledType);
    void selectCustomLightSlot(int hidType, int ledType, int usingCustomIndex);

    // Read-only views for the device page and tests.
    int profileIndex() const { return m_profileIndex; }
    QByteArray profilePath() const { return QByteArray(m_profilePath.data()); }
    MainHidInterFace* hidInterface() const { return m_hidInterface; }
    lightTypeInfo keyboardLightTypes() const { return m_kbTypes; }
    lightTypeInfo sideLightTypes() const { return m_sideTypes; }
    int shownTarget() const { return m_shownTarget; }
    colorInfoData currentColorInfo() const { return m_current; }
    int deviceSlot() const { return m_deviceSlot; }

signals:
    void sigSomeMessageTip_LightsConfigPage(QString strTip);
    void sigSelectCurrentLightTypeIndex_KB(int lightIndex, colorInfoData colorInfoDataStu);
    void sigSelectCurrentLightTypeIndex_Side(int lightIndex, colorInfoData colorInfoDataStu);
    void sigLightConfigHaveChanged(int lightConfigChangedFrom, colorInfoData colorInfoDataStu);
    void sigLightConfigHaveChanged_Custom(int lightConfigChangedFrom, colorInfoData colorInfoDataStu);
    void sigCustomLightItemHaveChanged(int flagIndex, QString strCustomLightIndex,
                                       QString strCustomLightName);

private:
    colorInfoData profileColorInfo(int hidType, int ledType) const;

    QLabel* label_LightMode = nullptr;
    std::array<char, 256> m_profilePath{};
    int m_profileIndex = 1;
    MainHidInterFace* m_hidInterface = nullptr;
    lightTypeInfo m_kbTypes;
    lightTypeInfo m_sideTypes;
    colorInfoData m_current{};
    int m_shownTarget = 0; // 0 keyboard page, 1 side page
    int m_deviceSlot = -1;
    int m_customLightIndex = -1;
};
