#pragma once

#include <QString>

#include <array>

// The colours and the text font of one theme. Colours are "r,g,b" or "r,g,b,a" texts as the theme
// loader leaves them; windows build their style sheets from them. Empty when the theme file lacks a key.
struct themeColorInfo {
    QString TextDefaultColor;
    QString TextHoverColor;
    QString TextCheckedColor;
    QString AllBgColor;
    QString AllThemeColor;
    QString MainWidgetBgColor;
    QString MainWidgetBorderColor;
    QString MainWidgetTitleColorStart;
    QString MainWidgetTitleColorStop;
    QString HomeBgColor;
    QString HomeScrollBarBgColor;
    QString HomeDeviceItemBgColor;
    QString HomeDeviceItemBorderColor;
    QString HomeDeviceItemProductTextColor;
    QString HomeDeviceItemNameTextColor;
    QString MacroBorderColor;
    QString MacroLeftBgColor;
    QString MacroCenterBgColor;
    QString MacroRightBgColor;
    QString MacroListItemTextColor;
    QString MacroListItemSelectedColor;
    QString MacroListItemHoverColor;
    QString DeviceBorderColor;
    QString DeviceLeftBgColor;
    QString DeviceCenterBgColor;
    QString DeviceRightBgColor;
    QString DeviceKeyClickedColor;
    QString DeviceKeyHaveCustomColor;
    QString DeviceLeftAreaItemHoverColor;
    QString DeviceLeftAreaItemSelectedColor;
    QString DeviceLeftAreaItemTextDefaultColor;
    QString DeviceLeftAreaItemTextSelectedColor;
    QString DeviceControlDefaultColor;
    QString DeviceControlHoverColor;
    QString DeviceListAreaDefaultBgColor;
    QString DeviceListItemHoverBgColor;
    QString DeviceListItemHorizontalBgColor;
    QString DeviceColorToolSliderTextColor;
    QString DeviceColorToolSliderTopColor;
    QString DeviceColorToolSliderBottomColor;
    QString DeviceBottomBgColor;
    QString DeviceOnboardBgColor;
    QString DeviceOnboardButColor;
    QString DeviceOnboardButDefaultTextColor;
    QString DeviceSoftkeyboardButColor;
    QString DeviceSoftkeyboardButDefaultTextColor;
    QString DeviceMouseBgColor;
    QString DeviceMouseDrawLineColor;
    QString DeviceMouseDrawEllipseColor;
    QString DeviceMouseLeftKeyTextColor;
    QString DeviceMouseDrawLineLeftKeyColor;
    QString DeviceMouseDrawEllipseLeftKeyColor;
    QString DeviceMouseDpiConfigItemHoverColor;
    QString DeviceMouseDpiConfigItemSelectedColor;
    QString SettingsTitleColorStart;
    QString SettingsTitleColorStop;
    QString SettingsBgColor;
    QString SettingsBorderColor;
    QString SettingsControlBorderColor;
    QString SettingsControlDefaultColor;
    QString SettingsControlHoverBgColor;
    QString SettingsControlSelectedBgColor;
    QString UpgradeBgColor;
    QString UpgradeBorderColor;
    QString UpgradeItemBorderColor;
    QString UpgradeProgressBarTopColor;
    QString UpgradeProgressBarBottomColor;
    QString TextFont;

    static constexpr int colourCount = 67;

    struct ColourField {
        const char* key;
        QString themeColorInfo::*member;
    };
    // The colour keys of the theme file group "ThemeColor", in record order.
    static const std::array<ColourField, colourCount>& colourFields();

    // Colour number i (0-66) of the record order.
    const QString& colour(int i) const;
    QString& colour(int i);
};
