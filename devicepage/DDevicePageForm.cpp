#include "DDevicePageForm.h"

#include "BatteryItem.h"
#include "DBatteryState.h"
#include "ElidedComboBox.h"
#include "KeyPageStyles.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char* const kLinkTemplate =
    "<span style=\"font-family:\"%3\";font-size:12pt; color:#ff6666;\"></span><a href=\"Company|%1|\"><span "
    "style=\"font-size:10pt; text-decoration:underline; color:rgb(%2);\">%1</span>";

QHBoxLayout* hbox(QWidget* owner, int spacing = 0, QMargins margins = QMargins()) {
    auto* layout = new QHBoxLayout(owner);
    layout->setSpacing(spacing);
    layout->setContentsMargins(margins);
    return layout;
}

QVBoxLayout* vbox(QWidget* owner, int spacing = 0, QMargins margins = QMargins()) {
    auto* layout = new QVBoxLayout(owner);
    layout->setSpacing(spacing);
    layout->setContentsMargins(margins);
    return layout;
}

template <typename W> W* named(QWidget* parent, const char* name) {
    W* widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QString pictureStyle(const char* name, const char* defName, const char* selName, bool checked) {
    QString style = QStringLiteral("#%1{border: none; border-image: url(:/images/%2);}"
                                   "#%1:hover, #%1:pressed{border-image: url(:/images/%3);}")
                        .arg(QLatin1String(name), QLatin1String(defName), QLatin1String(selName));
    if (checked)
        style += QStringLiteral("#%1:checked{border-image: url(:/images/%2);}")
                     .arg(QLatin1String(name), QLatin1String(selName));
    return style;
}

QToolButton* tabButton(QWidget* parent, const char* name, const char* picture, bool checkable) {
    auto* button = named<QToolButton>(parent, name);
    button->setFixedSize(28, 28);
    button->setCheckable(checkable);
    const QByteArray def = QByteArray(picture) + "Def.png";
    const QByteArray sel = QByteArray(picture) + "Sel.png";
    button->setStyleSheet(pictureStyle(name, def.constData(), sel.constData(), checkable));
    return button;
}

} // namespace

void Ui_DDevicePage::setupUi(QWidget* DDevicePage) {
    DDevicePage->setObjectName(QStringLiteral("DDevicePage"));
    DDevicePage->setWindowTitle(QStringLiteral("DDevicePage"));
    DDevicePage->resize(1280, 700);
    const QString font = QStringLiteral("font-family: \"微软雅黑\"; font-weight: 75;");
    auto* horizontalLayout = hbox(DDevicePage);

    frame_left = named<QFrame>(DDevicePage, "frame_left");
    frame_left->setFrameShape(QFrame::NoFrame);
    frame_left->setFixedWidth(155);
    auto* leftColumn = vbox(frame_left);
    auto* frame = named<QFrame>(frame_left, "frame");
    frame->setMinimumHeight(45);
    auto* titleRow = hbox(frame, 6);
    label = named<QLabel>(frame, "label");
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: rgb(158,158,158); font-size: 12pt; ") + font);
    titleRow->addWidget(label);
    leftColumn->addWidget(frame);

    auto* widget_4 = named<QWidget>(frame_left, "widget_4");
    auto* listColumn = vbox(widget_4);
    scrollArea_2 = named<QScrollArea>(widget_4, "scrollArea_2");
    scrollArea_2->setFrameShape(QFrame::NoFrame);
    scrollArea_2->setFocusPolicy(Qt::WheelFocus);
    scrollArea_2->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea_2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_2->setWidgetResizable(true);
    // On the bar itself: set on the scroll area, it lost to the main window's styled frames and
    // the bar came out as the desktop's light default.
    scrollArea_2->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical{width: 4px; background: rgb(52,52,86); border: none; margin: 0px;}"
        "QScrollBar::handle:vertical{background: rgb(75,75,111); min-height: 20px; border-radius: 2px;}"
        "QScrollBar::handle:vertical:hover{background: rgb(255,143,31);}"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}"));
    scrollAreaWidgetContents_2 = named<QWidget>(nullptr, "scrollAreaWidgetContents_2");
    scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("#scrollAreaWidgetContents_2{background-color: rgb(34,34,58);}"));
    deviceListLayout = vbox(scrollAreaWidgetContents_2);
    deviceListLayout->setObjectName(QStringLiteral("verticalLayout_17"));
    deviceListLayout->addItem(new QSpacerItem(20, 337, QSizePolicy::Minimum, QSizePolicy::Expanding));
    scrollArea_2->setWidget(scrollAreaWidgetContents_2);
    listColumn->addWidget(scrollArea_2);
    leftColumn->addWidget(widget_4, 1);

    auto* frame_Url = named<QFrame>(frame_left, "frame_Url");
    frame_Url->setFixedHeight(30);
    frame_Url->setStyleSheet(
        QStringLiteral("#frame_Url{border-top: 3px solid rgb(52,52,86); background-color: rgb(34,34,58);}"));
    auto* urlRow = hbox(frame_Url, 6, QMargins(0, 2, 0, 2));
    label_Url = named<QLabel>(frame_Url, "label_Url");
    label_Url->setStyleSheet(QStringLiteral("color: rgb(255,143,31); font-size: 10pt; ") + font);
    urlRow->addWidget(label_Url);
    leftColumn->addWidget(frame_Url);
    horizontalLayout->addWidget(frame_left);

    auto* frame_Right = named<QFrame>(DDevicePage, "frame_Right");
    frame_Right->setMinimumWidth(200);
    frame_Right->setStyleSheet(QStringLiteral("#frame_Right{background-color: rgb(26,27,49);}"));
    auto* rightColumn = vbox(frame_Right);
    stackedWidget_3 = named<QStackedWidget>(frame_Right, "stackedWidget_3");
    rightColumn->addWidget(stackedWidget_3);
    horizontalLayout->addWidget(frame_Right, 1);

    // Page 0: the shown keyboard.
    page_HaveDevice = named<QWidget>(stackedWidget_3, "page_HaveDevice");
    auto* haveColumn = vbox(page_HaveDevice);
    auto* frame_RightTop = named<QFrame>(page_HaveDevice, "frame_RightTop");
    auto* topColumn = vbox(frame_RightTop);
    auto* widget_Device = named<QWidget>(frame_RightTop, "widget_Device");
    auto* deviceRow = hbox(widget_Device);
    auto* stackedWidget_DeviceChang = named<QStackedWidget>(widget_Device, "stackedWidget_DeviceChang");
    auto* page_deviceShow = named<QWidget>(stackedWidget_DeviceChang, "page_deviceShow");
    auto* showRow = hbox(page_deviceShow);
    auto* frame_32 = named<QFrame>(page_deviceShow, "frame_32");
    frame_32->setMinimumWidth(30);
    auto* frame32Row = hbox(frame_32);
    hidDeviceShowFrame = named<QWidget>(frame_32, "hidDeviceShowFrame");
    hidDeviceShowFrame->setMinimumSize(500, 200);
    hbox(hidDeviceShowFrame)->setObjectName(QStringLiteral("horizontalLayout_17"));
    frame32Row->addWidget(hidDeviceShowFrame);
    showRow->addWidget(frame_32);
    stackedWidget_DeviceChang->addWidget(page_deviceShow);
    for (const char* pageName : {"page_MouseLight", "page_Onboard"}) {
        auto* page = named<QWidget>(stackedWidget_DeviceChang, pageName);
        hbox(page)->addWidget(named<QFrame>(page, pageName[5] == 'M' ? "mouseLightFrame" : "onboardFrame"));
        stackedWidget_DeviceChang->addWidget(page);
    }
    stackedWidget_DeviceChang->setCurrentWidget(page_deviceShow);
    deviceRow->addWidget(stackedWidget_DeviceChang);
    topColumn->addWidget(widget_Device, 1);

    auto* frame_Operate = named<QFrame>(frame_RightTop, "frame_Operate");
    frame_Operate->setFixedHeight(40);
    auto* operateRow = hbox(frame_Operate, 18, QMargins(0, 0, 9, 4));
    auto* frame_7 = named<QFrame>(frame_Operate, "frame_7");
    frame_7->setMinimumWidth(200);
    auto* tabRow = hbox(frame_7, 6, QMargins(0, 6, 0, 0));
    toolButton_CustomKey = tabButton(frame_7, "toolButton_CustomKey", "customMade", true);
    toolButton_LightConfig = tabButton(frame_7, "toolButton_LightConfig", "led", true);
    toolButton_Performance = tabButton(frame_7, "toolButton_Performance", "performance", true);
    toolButton_MacroDialog = tabButton(frame_7, "toolButton_MacroDialog", "macro", false);
    for (QToolButton* button :
         {toolButton_CustomKey, toolButton_LightConfig, toolButton_Performance, toolButton_MacroDialog})
        tabRow->addWidget(button);
    tabRow->addStretch();
    operateRow->addWidget(frame_7);

    auto* frame_2 = named<QFrame>(frame_Operate, "frame_2");
    frame_2->setMinimumWidth(40);
    auto* toolRow = hbox(frame_2, 6, QMargins(9, 0, 9, 0));
    toolRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* frame_TestOperate = named<QFrame>(frame_2, "frame_TestOperate");
    frame_TestOperate->setMinimumWidth(100);
    auto* testRow = hbox(frame_TestOperate, 10, QMargins(0, 2, 0, 0));
    pushButton_Test = named<QPushButton>(frame_TestOperate, "pushButton_Test");
    pushButton_ChangModeTest = named<QPushButton>(frame_TestOperate, "pushButton_ChangModeTest");
    label_ChangModeTest = named<QLabel>(frame_TestOperate, "label_ChangModeTest");
    label_ChangModeTest->setMinimumWidth(75);
    label_ChangModeTest->setStyleSheet(QStringLiteral("color: rgb(62,214,51); font-size: 12pt; ") + font);
    label_ChangModeTest->setText(QCoreApplication::translate("DDevicePage", "Keyboard"));
    pushButton_MoreSmall = named<QPushButton>(frame_TestOperate, "pushButton_MoreSmall");
    pushButton_MoreSmall->setFixedSize(28, 28);
    pushButton_MoreSmall->setStyleSheet(
        pictureStyle("pushButton_MoreSmall", "MultipleMoreSmallDef.png", "MultipleMoreSmallSel.png", false));
    pushButton_MoreBig = named<QPushButton>(frame_TestOperate, "pushButton_MoreBig");
    pushButton_MoreBig->setFixedSize(28, 28);
    pushButton_MoreBig->setStyleSheet(
        pictureStyle("pushButton_MoreBig", "MultipleMoreBigDef.png", "MultipleMoreBigSel.png", false));
    label_Multiple = named<QLabel>(frame_TestOperate, "label_Multiple");
    label_Multiple->setMinimumWidth(30);
    label_Multiple->setStyleSheet(QStringLiteral("color: rgb(255,143,31); font-size: 12pt; ") + font);
    label_Multiple->setText(QStringLiteral("1.0"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{pushButton_Test, pushButton_ChangModeTest, label_ChangModeTest,
                                         pushButton_MoreSmall, pushButton_MoreBig, label_Multiple})
        testRow->addWidget(w);
    toolRow->addWidget(frame_TestOperate);
    toolRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto* frame_8 = named<QFrame>(frame_2, "frame_8");
    label_Mode = named<QLabel>(frame_8, "label_Mode");
    label_Mode->setMinimumWidth(25);
    label_Mode->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label_Mode->setStyleSheet(QStringLiteral("color: rgb(255,143,31); font-size: 12pt; ") + font);
    label_Mode->setText(QStringLiteral("USB"));
    // As wide as the widest connection it names from the start: a status report that changes it,
    // or empties it and fills it again, never waits for the tool bar to make room.
    label_Mode->ensurePolished();
    const QFontMetrics modeMetrics(label_Mode->font());
    label_Mode->setMinimumWidth(std::max({25, modeMetrics.horizontalAdvance(QStringLiteral("USB")),
                                          modeMetrics.horizontalAdvance(QStringLiteral("2.4G"))}));
    vbox(frame_8, 6, QMargins(0, 12, 0, 0))->addWidget(label_Mode);
    toolRow->addWidget(frame_8);
    auto* frame_6 = named<QFrame>(frame_2, "frame_6");
    label_Charging = named<QLabel>(frame_6, "label_Charging");
    label_Charging->setFixedSize(12, 22);
    label_Charging->setPixmap(QPixmap(QStringLiteral(":/images/publicIco/Charging.png")));
    vbox(frame_6, 0, QMargins(0, 0, 4, 0))->addWidget(label_Charging);
    toolRow->addWidget(frame_6);
    auto* frame_Battery = named<QFrame>(frame_2, "frame_Battery");
    frame_Battery->setMinimumWidth(25);
    label_ElectricityNum = new BatteryItem(frame_Battery);
    label_ElectricityNum->setObjectName(QStringLiteral("label_ElectricityNum"));
    vbox(frame_Battery, 6, QMargins(0, 13, 12, 0))->addWidget(label_ElectricityNum);
    toolRow->addWidget(frame_Battery);

    auto* frame_4 = named<QFrame>(frame_2, "frame_4");
    frame_4->setMaximumWidth(135);
    auto* profileRow = hbox(frame_4, 6, QMargins(0, 11, 0, 0));
    stackedWidget_2 = named<QStackedWidget>(frame_4, "stackedWidget_2");
    auto* page_ProfileList = named<QWidget>(stackedWidget_2, "page_ProfileList");
    comboBox_profileList = named<ElidedComboBox>(page_ProfileList, "comboBox_profileList");
    hbox(page_ProfileList)->addWidget(comboBox_profileList);
    auto* page_ModifyName = named<QWidget>(stackedWidget_2, "page_ModifyName");
    auto* modifyRow = hbox(page_ModifyName, 2);
    lineEdit_profileName = named<QLineEdit>(page_ModifyName, "lineEdit_profileName");
    auto* frame_3 = named<QFrame>(page_ModifyName, "frame_3");
    auto* saveRow = hbox(frame_3, 2);
    pushButton_Save = named<QPushButton>(frame_3, "pushButton_Save");
    pushButton_Save->setFixedSize(18, 18);
    pushButton_Save->setStyleSheet(
        pictureStyle("pushButton_Save", "macro/sureDef.png", "macro/sureSel.png", false));
    pushButton_Cancel = named<QPushButton>(frame_3, "pushButton_Cancel");
    pushButton_Cancel->setFixedSize(18, 18);
    pushButton_Cancel->setStyleSheet(
        pictureStyle("pushButton_Cancel", "macro/cancelDef.png", "macro/cancelSel.png", false));
    saveRow->addWidget(pushButton_Save);
    saveRow->addWidget(pushButton_Cancel);
    modifyRow->addWidget(lineEdit_profileName);
    modifyRow->addWidget(frame_3);
    stackedWidget_2->addWidget(page_ProfileList);
    stackedWidget_2->addWidget(page_ModifyName);
    profileRow->addWidget(stackedWidget_2);
    toolRow->addWidget(frame_4);
    const QString fieldStyle =
        QStringLiteral("border: 1px solid rgb(%1); border-radius: 8px; color: rgb(175,175,175);"
                       " background-color: rgb(26,27,49); ") +
        font;
    comboBox_profileList->setStyleSheet(
        QStringLiteral(
            "QComboBox{%1} QComboBox:hover{border-color: rgb(255,143,31);}"
            // The arrow inside the rounded border, with no square box of its own drawn over it.
            " QComboBox::drop-down{subcontrol-origin: padding; subcontrol-position: center right; width: "
            "20px;"
            " border: none; background: transparent;}"
            " QComboBox::down-arrow{image: url(:/images/publicIco/comboxDef.png); width: 14px; height: 14px;}"
            " QComboBox::down-arrow:on{image: url(:/images/publicIco/comboxSel.png);}"
            // The open list in the profile menu's colours rather than the desktop's.
            " QComboBox QAbstractItemView{background-color: rgb(32,32,55); color: rgb(175,175,175);"
            " border: 1px solid rgb(52,52,86); outline: none;"
            " selection-background-color: rgb(42,42,65); selection-color: rgb(255,143,31);}"
            // A list that drops down under the box, as wide as the box: a pop-up in the menu's manner
            // is drawn in the desktop's colours and grows to the longest name, up to the screen.
            " QComboBox{combobox-popup: 0;}")
            .arg(fieldStyle.arg(QStringLiteral("52,52,86"))) +
        KeyPageStyles::scrollBar(QStringLiteral("QComboBox")));
    lineEdit_profileName->setStyleSheet(
        QStringLiteral("QLineEdit{%1} QLineEdit:hover{border-color: rgb(255,143,31);}")
            .arg(fieldStyle.arg(QStringLiteral("175,175,175"))));

    auto* frame_5 = named<QFrame>(frame_2, "frame_5");
    frame_5->setMinimumWidth(23);
    pushButton_ProfileOperate = named<QPushButton>(frame_5, "pushButton_ProfileOperate");
    pushButton_ProfileOperate->setMinimumSize(22, 20);
    pushButton_ProfileOperate->setStyleSheet(
        pictureStyle("pushButton_ProfileOperate", "publicIco/dianDef.png", "publicIco/dianSel.png", false));
    hbox(frame_5, 0, QMargins(3, 14, 0, 0))->addWidget(pushButton_ProfileOperate);
    toolRow->addWidget(frame_5);
    operateRow->addWidget(frame_2, 1);
    topColumn->addWidget(frame_Operate);
    haveColumn->addWidget(frame_RightTop, 1);

    auto* widget_RightBottom = named<QWidget>(page_HaveDevice, "widget_RightBottom");
    widget_RightBottom->setFixedHeight(255);
    widget_RightBottom->setAttribute(Qt::WA_StyledBackground, true);
    widget_RightBottom->setStyleSheet(
        QStringLiteral("#widget_RightBottom{border-top: 3px solid rgb(52,52,86);}"));
    auto* bottomRow = hbox(widget_RightBottom, 0, QMargins(0, 3, 12, 0));
    stackedWidget = named<QStackedWidget>(widget_RightBottom, "stackedWidget");
    stackedWidget->setStyleSheet(QStringLiteral("#stackedWidget{border-bottom-right-radius: 12px;}"));
    page_CustomKeys = named<QWidget>(stackedWidget, "page_CustomKeys");
    hbox(page_CustomKeys, 0, QMargins(1, 1, 0, 0));
    page_LightsConfig = named<QWidget>(stackedWidget, "page_LightsConfig");
    hbox(page_LightsConfig);
    page_Performance = named<QWidget>(stackedWidget, "page_Performance");
    hbox(page_Performance);
    stackedWidget->addWidget(page_CustomKeys);
    stackedWidget->addWidget(page_LightsConfig);
    stackedWidget->addWidget(page_Performance);
    bottomRow->addWidget(stackedWidget);
    haveColumn->addWidget(widget_RightBottom);
    stackedWidget_3->addWidget(page_HaveDevice);

    // Page 1: no keyboard.
    page_TipShow = named<QWidget>(stackedWidget_3, "page_TipShow");
    auto* tipRow = hbox(page_TipShow);
    auto* frame_28 = named<QFrame>(page_TipShow, "frame_28");
    auto* tipColumn = vbox(frame_28);
    tipColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* frame_29 = named<QFrame>(frame_28, "frame_29");
    auto* pictureRow = hbox(frame_29, 0, QMargins(0, 0, 0, 15));
    auto* frame_30 = named<QFrame>(frame_29, "frame_30");
    frame_30->setFixedSize(160, 160);
    frame_30->setStyleSheet(QStringLiteral("#frame_30{border-image: url(:/images/NoConnect.png);}"));
    pictureRow->addWidget(frame_30);
    tipColumn->addWidget(frame_29, 0, Qt::AlignHCenter);
    label_Tip = named<QLabel>(frame_28, "label_Tip");
    label_Tip->setAlignment(Qt::AlignCenter);
    label_Tip->setStyleSheet(QStringLiteral("color: rgb(255,143,31); font-size: 20pt; ") + font);
    tipColumn->addWidget(label_Tip);
    tipColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    tipRow->addWidget(frame_28);
    stackedWidget_3->addWidget(page_TipShow);
}

void Ui_DDevicePage::retranslateUi(const QString& companyLink) {
    label_Url->setText(
        QString::fromLatin1(kLinkTemplate)
            .arg(companyLink, QStringLiteral("255,143,31"), QStringLiteral("Microsoft YaHei")));
    label_Url->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setText(QCoreApplication::translate("DDevicePage", "Device List"));
    label_Tip->setText(QCoreApplication::translate("DDevicePage", "Device not connected"));
}

QString Ui_DDevicePage::defaultCompanyLink() {
    QSettings defaults(QStringLiteral(":/images/configDir/DravikDefaultConfig.ini"), QSettings::IniFormat);
    defaults.setIniCodec("UTF_8");
    return defaults
        .value(QStringLiteral("CompanyLink/ComLink"), QStringLiteral("https://www.corvyn-keyboards.com"))
        .toString();
}

void Ui_DDevicePage::showBattery(const DBatteryState& battery) {
    label_ElectricityNum->setVisible(battery.hasStatus());
    label_Charging->setVisible(battery.chargingIcon());
    label_ElectricityNum->setShowPercent(battery.showPercent());
    if (!battery.sweeping())
        label_ElectricityNum->setValue(battery.level());
    label_Mode->setText(battery.connection());
}
