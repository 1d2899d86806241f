#include "DDevicePage.h"

#include "ArrowWidget.h"
#include "BatteryItem.h"
#include "CbNotice.h"
#include "DCustomKeysPage.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDeviceListItem.h"
#include "DLightsConfigPage.h"
#include "DOnboardDownload.h"
#include "DPerformancePage.h"
#include "DProfileDefaults.h"
#include "DProfileMenuToolWidget.h"
#include "DProfileOperations.h"
#include "DToolTipExplain.h"
#include "DevicePageImages.h"
#include "MainHidInterFace.h"
#include "dragShowArea.h"
#include "hidDeviceJoinFrame.h"
#include "keySelectFrame.h"
#include "keyboardButCustom.h"
#include "lightDealMain.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <cstring>

namespace {

const char* const kDefaultCompanyLink = "https://www.corvyn-keyboards.com";
const char* const kLinkTemplate =
    "<span style=\"font-family:\"%3\";font-size:12pt; color:#ff6666;\"></span><a href=\"Company|%1|\"><span "
    "style=\"font-size:10pt; text-decoration:underline; color:rgb(%2);\">%1</span>";

bool isInteractiveMode(int ledType) {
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

QString recordKey(const hidStructInfoAll& record) {
    const QString path =
        QString::fromLatin1(record.hidPath, int(strnlen(record.hidPath, sizeof(record.hidPath))));
    return path.isEmpty()
               ? QString::fromLatin1(record.hidName, int(strnlen(record.hidName, sizeof(record.hidName))))
               : path;
}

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

DDevicePage::DDevicePage(QWidget* parent) : QWidget(parent), listLogic(enumerationSource, *this) {
    DevicePageImages::ensureLoaded();
    registerHidStructInfoAll();
    qRegisterMetaType<colorInfoData>("colorInfoData");
    buildForm();

    pushButton_Test->hide();
    pushButton_ChangModeTest->hide();
    label_ChangModeTest->hide();
    label_Multiple->hide();

    desktopPath = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    companyLink = QString::fromLatin1(kDefaultCompanyLink);
    QSettings defaults(QStringLiteral(":/images/configDir/DravikDefaultConfig.ini"), QSettings::IniFormat);
    defaults.setIniCodec("UTF_8");
    if (defaults.contains(QStringLiteral("CompanyLink/ComLink")))
        companyLink = defaults.value(QStringLiteral("CompanyLink/ComLink")).toString();
    retranslateTexts();
    connect(label_Url, &QLabel::linkActivated, this, &DDevicePage::onLickActivited, Qt::DirectConnection);

    label_ElectricityNum->setValue(60);
    notice = new CbNotice(this);
    notice->setFontPixelSize(14);
    stackedWidget_3->setCurrentWidget(page_TipShow);
    lightEngine = new lightDealMain(nullptr);

    customKeysPage = new DCustomKeysPage(page_CustomKeys);
    page_CustomKeys->layout()->addWidget(customKeysPage);
    connect(customKeysPage, &DCustomKeysPage::sigDefaultLayerAndFnLayerSwitch, this,
            &DDevicePage::onDefaultLayerAndFnLayerSwitch);
    connect(customKeysPage, &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage, this,
            &DDevicePage::onEveryPageBackTip);
    connect(customKeysPage, &DCustomKeysPage::sigTheKeyboardIntoDownloading, this,
            &DDevicePage::onTheKeyboardIntoDownloading);
    connect(customKeysPage, &DCustomKeysPage::sigAutoIntoCustomKeysPage, this,
            &DDevicePage::onAutoIntoCustomKeysPage);
    connect(customKeysPage, &DCustomKeysPage::sigInteractLightsPointXY, this,
            &DDevicePage::onInteractLightsPointXY);

    lightsConfigPage = new DLightsConfigPage(page_LightsConfig);
    page_LightsConfig->layout()->addWidget(lightsConfigPage);
    connect(lightsConfigPage, &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage, this,
            &DDevicePage::onEveryPageBackTip);
    connect(lightsConfigPage, &DLightsConfigPage::sigSelectCurrentLightTypeIndex_KB, this,
            &DDevicePage::onSelectCurrentLightTypeIndex_KB);
    connect(lightsConfigPage, &DLightsConfigPage::sigSelectCurrentLightTypeIndex_Side, this,
            &DDevicePage::onSelectCurrentLightTypeIndex_Side);
    connect(lightsConfigPage, &DLightsConfigPage::sigLightConfigHaveChanged, this,
            &DDevicePage::onLightConfigHaveChanged);
    connect(lightsConfigPage, &DLightsConfigPage::sigCustomLightItemHaveChanged, this,
            &DDevicePage::onCustomLightItemHaveChanged);
    connect(lightsConfigPage, &DLightsConfigPage::sigLightConfigHaveChanged_Custom, this,
            &DDevicePage::onLightConfigHaveChanged_Custom);

    partsNotice = std::make_unique<DPageNotice>(notice, [this] { return noticePosition(); });
    performancePage = new DPerformancePage(page_Performance);
    page_Performance->layout()->addWidget(performancePage);
    performancePage->setNotice(partsNotice.get());
    // The page decides what reaches the keyboard: the performance page's own handling of its
    // signals would send the times and the locks a second time.
    disconnect(performancePage, &DPerformancePage::sigLightAndKeyboardSleepTime, performancePage,
               &DPerformancePage::onLightAndKeyboardSleepTime);
    disconnect(performancePage, &DPerformancePage::sigLockWinKeyAbout, performancePage,
               &DPerformancePage::onLockWinKeyAbout);
    connect(performancePage, &DPerformancePage::sigResetoreCurrentProfile, this,
            &DDevicePage::onResetoreCurrentProfile);
    connect(performancePage, &DPerformancePage::sigLightAndKeyboardSleepTime, this,
            &DDevicePage::onLightAndKeyboardSleepTime);
    connect(performancePage, &DPerformancePage::sigLockWinKeyAbout, this, &DDevicePage::onLockWinKeyAbout);

    profileOps = new DProfileOperations(DDataManager::getInstance()->getUserConfigDir(), this);
    profileDialogs = &qtDialogs;
    profileOps->setDialogs(profileDialogs);
    profileOps->setNotice(partsNotice.get());
    profileOps->setDesktopPath(desktopPath);
    connect(profileOps, &DProfileOperations::sigProfileApplied, this, &DDevicePage::onProfileApplied);
    connect(profileOps, &DProfileOperations::sigProfileListChanged, this,
            [this] { profileOps->fillProfileCombo(comboBox_profileList); });
    onboardDownload = new DOnboardDownload(this);

    for (QToolButton* button :
         {toolButton_CustomKey, toolButton_LightConfig, toolButton_MacroDialog, toolButton_Performance})
        button->installEventFilter(this);
    tabGroup = new QButtonGroup(this);
    tabGroup->addButton(toolButton_CustomKey, 0);
    tabGroup->addButton(toolButton_LightConfig, 1);
    tabGroup->addButton(toolButton_Performance, 2);
    toolButton_CustomKey->setChecked(true);
    connect(tabGroup, &QButtonGroup::idClicked, this, &DDevicePage::onCurIndexChangedMainPage);

    label_Charging->hide();
    chargingLevel = 0;
    batteryTimer = new QTimer(this);
    batteryTimer->setInterval(50);
    connect(batteryTimer, &QTimer::timeout, this, &DDevicePage::onTimerChangingBatteryNum);

    QMetaObject::connectSlotsByName(this);
    QTimer::singleShot(200, this, &DDevicePage::onLoadDeviceList);
}

DDevicePage::~DDevicePage() {
    // The links' workers run threads of their own; every link, current or retired, closes them.
    const QList<DDeviceKeyboardLink*> links = hidLinkMap.values() + retiredLinks;
    hidLinkMap.clear();
    retiredLinks.clear();
    currentLink = nullptr;
    qDeleteAll(links);
    delete lightEngine;
}

void DDevicePage::buildForm() {
    setObjectName(QStringLiteral("DDevicePage"));
    setWindowTitle(QStringLiteral("DDevicePage"));
    resize(1280, 700);
    const QString font = QStringLiteral("font-family: \"微软雅黑\"; font-weight: 75;");
    auto* horizontalLayout = hbox(this);

    frame_left = named<QFrame>(this, "frame_left");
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

    auto* frame_Right = named<QFrame>(this, "frame_Right");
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
    pushButton_Test->setText(QStringLiteral("测试按键"));
    pushButton_ChangModeTest = named<QPushButton>(frame_TestOperate, "pushButton_ChangModeTest");
    pushButton_ChangModeTest->setText(QStringLiteral("切换主模式"));
    label_ChangModeTest = named<QLabel>(frame_TestOperate, "label_ChangModeTest");
    label_ChangModeTest->setMinimumWidth(75);
    label_ChangModeTest->setStyleSheet(QStringLiteral("color: rgb(62,214,51); font-size: 12pt; ") + font);
    label_ChangModeTest->setText(tr("Keyboard"));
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
    label_ElectricityNum->setMinimumWidth(28);
    vbox(frame_Battery, 6, QMargins(0, 13, 12, 0))->addWidget(label_ElectricityNum);
    toolRow->addWidget(frame_Battery);

    auto* frame_4 = named<QFrame>(frame_2, "frame_4");
    frame_4->setMaximumWidth(135);
    auto* profileRow = hbox(frame_4, 6, QMargins(0, 11, 0, 0));
    stackedWidget_2 = named<QStackedWidget>(frame_4, "stackedWidget_2");
    auto* page_ProfileList = named<QWidget>(stackedWidget_2, "page_ProfileList");
    comboBox_profileList = named<QComboBox>(page_ProfileList, "comboBox_profileList");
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
            // The open list in the profile menu's colours rather than the desktop's.
            " QComboBox QAbstractItemView{background-color: rgb(32,32,55); color: rgb(175,175,175);"
            " border: 1px solid rgb(52,52,86); outline: none;"
            " selection-background-color: rgb(42,42,65); selection-color: rgb(255,143,31);}")
            .arg(fieldStyle.arg(QStringLiteral("52,52,86"))));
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

void DDevicePage::retranslateTexts() {
    label_Url->setText(
        QString::fromLatin1(kLinkTemplate)
            .arg(companyLink, QStringLiteral("255,143,31"), QStringLiteral("Microsoft YaHei")));
    label_Url->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setText(tr("Device List"));
    label_Tip->setText(tr("Device not connected"));
}

void DDevicePage::updateLanguage() {
    retranslateTexts();
    if (currentItem != nullptr) {
        customKeysPage->updateLanguage();
        lightsConfigPage->updateLightModeLabel();
        performancePage->updateLanguage();
    }
}

void DDevicePage::setDeviceListVisible(bool visible) {
    frame_left->setVisible(visible);
}

void DDevicePage::stopLightEngineIfRunning() {
    if (lightEngine->isKbLightThreadRunning() || lightEngine->isSideLightThreadRunning())
        stopLightEngine();
}

void DDevicePage::updateHidDeviceList(int kind, QString path) {
    listLogic.updateHidDeviceList(kind, path);
}

QPoint DDevicePage::noticePosition() const {
    return QPoint(rect().center().x(), 40);
}

QList<DDeviceListItem*> DDevicePage::listItems() const {
    QList<DDeviceListItem*> items;
    for (const DeviceListEntry& entry : listLogic.entries()) {
        if (DDeviceListItem* tile = tilesById.value(entry.itemId, nullptr))
            items.append(tile);
    }
    return items;
}

bool DDevicePage::isBatteryTimerRunning() const {
    return batteryTimer->isActive();
}

bool DDevicePage::isTipPageShown() const {
    return stackedWidget_3->currentWidget() == page_TipShow;
}

// ---------------------------------------------------------------------------------------------
// The device list logic's requests
// ---------------------------------------------------------------------------------------------

void DDevicePage::listChanged() {
    const QList<DeviceListEntry> entries = listLogic.entries();
    const int shownId = listLogic.currentItemId();
    QMap<int, DDeviceListItem*> kept;
    hidItemMap.clear();
    for (const DeviceListEntry& entry : entries) {
        DDeviceListItem* tile = tilesById.take(entry.itemId);
        if (tile == nullptr) {
            tile = new DDeviceListItem(scrollAreaWidgetContents_2);
            connect(tile, &DDeviceListItem::sigHidItemMouseClicked, this,
                    &DDevicePage::onHidItemMouseClicked);
        }
        tile->setHidInfo(entry.record);
        tile->setSelected(entry.itemId == shownId && entry.record.onlineStatus != 0);
        kept.insert(entry.itemId, tile);
        hidItemMap.insert(recordKey(entry.record), tile);
    }
    // Tiles the list no longer holds (an offline entry replaced by another) are deleted, not leaked.
    for (DDeviceListItem* gone : qAsConst(tilesById)) {
        if (gone == currentItem)
            currentItem = nullptr;
        gone->hide();
        gone->deleteLater();
    }
    tilesById = kept;

    // Re-lay the tiles in display order above the closing spacer, 10 px apart, 12 px in from the
    // panel's left edge.
    for (DDeviceListItem* tile : qAsConst(tilesById))
        deviceListLayout->removeWidget(tile);
    deviceListLayout->setContentsMargins(12, 0, 0, 0);
    deviceListLayout->setSpacing(10);
    int row = 0;
    for (const DeviceListEntry& entry : entries) {
        DDeviceListItem* tile = tilesById.value(entry.itemId);
        deviceListLayout->insertWidget(row++, tile, 0);
        tile->show();
    }
}

void DDevicePage::showTipPage() {
    stackedWidget_3->setCurrentWidget(page_TipShow);
}

void DDevicePage::showDevicePage() {
    stackedWidget_3->setCurrentWidget(page_HaveDevice);
}

void DDevicePage::announceNames(const QString& productName, const QString& likeName) {
    emit sigReturnHidLikeName(productName, likeName);
}

void DDevicePage::showNotice(const QString& text) {
    notice->showNoticeAt(text, noticePosition());
}

void DDevicePage::createLink(const hidStructInfoAll& record) {
    auto* link = new DDeviceKeyboardLink();
    connect(link, &DDeviceKeyboardLink::sigCustomEventChangProfile, this,
            &DDevicePage::onCustomEventChangProfile);
    connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, this, &DDevicePage::onRuningOnboard0x19Cmd);
    connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x18Cmd, this, &DDevicePage::onRuningOnboard0x18Cmd);
    connect(link, &DDeviceKeyboardLink::sigQN9080Recv0x0bCmd, this, &DDevicePage::onQN9080Recv0x0bCmd);
    connect(link, &DDeviceKeyboardLink::sigRuningOnboardDownloadStatus, this,
            &DDevicePage::onRuningOnboardDownloadStatus);
    connect(link, &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity, this,
            &DDevicePage::onSendChargingStatusAndElectricity);
    connect(link, &DDeviceKeyboardLink::sigDongleStatus, this, &DDevicePage::onDongleStatus);
    connect(link, &DDeviceKeyboardLink::sigWaitForDataReturn_0x0d, this,
            &DDevicePage::onWaitForDataReturn_0x0d);
    connect(link, &DDeviceKeyboardLink::sigSleepTimeSetSuccessful, this,
            &DDevicePage::onSleepTimeSetSuccessful);
    connect(link, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend, this,
            &DDevicePage::onLightConfigHaveChanged_HidSend);
    connect(link, &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09, this,
            &DDevicePage::onCustomLight_ConfigHaveChanged_HidSend0x09);

    const QString path = recordKey(record);
    // A path that comes back gets a new link; the one it had before is already retired by the
    // removal, but a link still listed under the path is retired here so nothing is lost.
    if (DDeviceKeyboardLink* older = hidLinkMap.take(path))
        retiredLinks.append(older);
    hidLinkMap.insert(path, link);
    link->initHid(record);
    if (!link->isReady()) {
        waitTimer.start();
        QPointer<DDeviceKeyboardLink> guard(link);
        while (guard && !guard->isReady() && waitTimer.elapsed() < linkReadyWaitMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!guard)
            return;
    }
    link->setDongleStatusEnabled(true);
}

void DDevicePage::closeLink(const QString& hidPath, bool shown) {
    Q_UNUSED(shown)
    DDeviceKeyboardLink* link = hidLinkMap.take(hidPath);
    if (link == nullptr)
        return;
    // The keyboard a download writes to went away: the download ends with its failure notice.
    if (link == downloadLink)
        endDownloadForGoneKeyboard();
    if (MainHidInterFace* worker = link->getHidInterface()) {
        worker->hidApi_Close(2);
        worker->quit();
    }
    if (link == currentLink) {
        currentLink = nullptr;
        currentHidInterface = nullptr;
    }
    retiredLinks.append(link);
}

void DDevicePage::releaseShownKeyboard(ReleaseCause cause) {
    if (currentLink != nullptr && currentLink == downloadLink)
        endDownloadForGoneKeyboard();
    if (joinFrame)
        joinFrame->setLightView(false);
    stopLightEngineIfRunning();
    if (cause == ReleaseCause::Unplugged)
        customKeysPage->setInteractLightsHook(false, 3);
    if (cause != ReleaseCause::Switch) {
        batteryTimer->stop();
        clearKeyboardView();
    }
    currentItem = nullptr;
    currentLink = nullptr;
    currentHidInterface = nullptr;
    setKeyboardCommands(nullptr);
}

void DDevicePage::setKeyboardCommands(DDeviceKeyboardLink* link) {
    // The parts keep a plain pointer: they are handed the new adapter before the old one goes.
    auto commands = link ? std::make_unique<DKeyboardCommandsOf<DDeviceKeyboardLink>>(link) : nullptr;
    profileOps->setKeyboardCommands(commands.get());
    performancePage->setKeyboardCommands(commands.get());
    linkCommands = std::move(commands);
}

void DDevicePage::clearKeyboardView() {
    DDataManager::getInstance()->setKeySelectFrame(nullptr);
    DDataManager::getInstance()->setKeyButtonList({});
    DDataManager::getInstance()->setKeyButtonMap({});
    std::memset(keyButtons, 0, sizeof(keyButtons));
    for (int row = 0; row < lightDealMain::kRows; ++row)
        for (int column = 0; column < lightDealMain::kColumns; ++column)
            lightEngine->setKeyButton(row, column, nullptr);
    lightEngine->setSideLightButtons({});
    delete viewContainer;
    viewContainer = nullptr;
    joinFrame = nullptr;
    dragArea = nullptr;
}

void DDevicePage::showDevice(const hidStructInfoAll& record) {
    const QString path = recordKey(record);
    currentHidInfo = record;
    currentItem = hidItemMap.value(path, nullptr);
    currentLink = hidLinkMap.value(path, nullptr);
    currentHidInterface = currentLink ? currentLink->getHidInterface() : nullptr;
    currentSN = currentLink ? currentLink->getSerialNumber() : QString();
    setKeyboardCommands(currentLink);

    zoomScale = 1.0f;
    label_Multiple->setText(QStringLiteral("1.0"));
    lightsConfigPage->setHidInterface(currentHidInterface);
    lightEngine->setDeviceInfo(record);
    lightEngine->setHidInterface(currentHidInterface);
    if (currentLink) {
        lightsConfigPage->setLightTypeInfo(currentLink->getKbLightTypeInfo(),
                                           currentLink->getSideLightTypeInfo());
        lightEngine->setLightTypeInfo(currentLink->getKbLightTypeInfo(), currentLink->getSideLightTypeInfo());
    }

    // The keyboard view is rebuilt for every shown keyboard.
    clearKeyboardView();
    viewContainer = new QWidget(hidDeviceShowFrame);
    viewContainer->setObjectName(QStringLiteral("viewContainer"));
    auto* stack = new QGridLayout(viewContainer);
    stack->setContentsMargins(0, 0, 0, 0);
    joinFrame = new hidDeviceJoinFrame(viewContainer);
    dragArea = new dragShowArea(viewContainer);
    stack->addWidget(joinFrame, 0, 0);
    stack->addWidget(dragArea, 0, 0);
    dragArea->hide();
    hidDeviceShowFrame->layout()->addWidget(viewContainer);
    joinFrame->setHidInfo(record);
    joinFrame->setScale(zoomScale);
    connect(joinFrame, &hidDeviceJoinFrame::sigDragAreaMoveOneKey, this, &DDevicePage::onDragAreaMoveOneKey);
    connect(dragArea, &dragShowArea::sigDragArea, this, &DDevicePage::onDragArea_SelectKeys);
    connect(dragArea, &dragShowArea::sigDragShowAreaMouseMovePoint, this,
            &DDevicePage::onDragShowAreaMouseMovePoint);
    connect(dragArea, &dragShowArea::sigDragAreaMousePressOrRelease, this,
            &DDevicePage::onDragAreaMousePressOrRelease);
    // The key layer publishes itself to the data object once its layout file is built; for a model
    // without one the data object keeps a null frame and empty tables, and the grid stays empty.
    keySelectFrame* keys = joinFrame->getKeyLayer();
    if (keys != nullptr && DDataManager::getInstance()->getKeySelectFrame() == keys) {
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 22; ++column)
                keyButtons[row][column] = keys->getKeyButtonAt(row, column);
    }
    viewContainer->show();
    firstDeviceShow = false;
    if (dragArea)
        dragArea->lower();
    joinFrame->raise();
    joinFrame->show();
    const QPointer<DDeviceKeyboardLink> shownLink(currentLink);
    loadDeviceProfiles(record);
    // The waits for the link run the event loop: a keyboard that went meanwhile is not started.
    if (currentLink != shownLink || joinFrame == nullptr)
        return;
    startLightEngine();
}

void DDevicePage::reinquireLightConfig() {
    if (currentLink)
        currentLink->reinquireLightConfig();
}

// ---------------------------------------------------------------------------------------------
// List, receivers and links
// ---------------------------------------------------------------------------------------------

void DDevicePage::onLoadDeviceList() {
    listLogic.onLoadDeviceList();
}

void DDevicePage::onHidItemMouseClicked(hidStructInfoAll hidStuInfo) {
    // The download writes to the shown keyboard until it ends; another keyboard must wait.
    if (DOnboardDownload::isRunning()) {
        notice->showNoticeAt(tr("Please wait until the download has finished"), noticePosition());
        return;
    }
    int itemId = 0;
    for (auto it = tilesById.cbegin(); it != tilesById.cend(); ++it) {
        if (it.value() == sender())
            itemId = it.key();
    }
    if (itemId == 0) {
        DeviceListEntry entry;
        if (listLogic.findEntry(recordKey(hidStuInfo), &entry))
            itemId = entry.itemId;
    }
    listLogic.onHidItemMouseClicked(itemId);
}

void DDevicePage::onDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName) {
    listLogic.onDongleStatus(is24GValid, strCurrentHidPath, strCurrentHidName);
}

void DDevicePage::onUpdateDeviceListShow() {
    listChanged();
}

void DDevicePage::onWaitForDataReturn_0x0d(QString, QString) {}

void DDevicePage::onSleepTimeSetSuccessful() {
    if (fromOtherLink(currentLink))
        return;
    sleepTimeAcked = true;
    performancePage->onSleepTimeSetSuccessful();
}

void DDevicePage::onQN9080Recv0x0bCmd(int) {}

// ---------------------------------------------------------------------------------------------
// Battery, connection label and zoom
// ---------------------------------------------------------------------------------------------

void DDevicePage::onSendChargingStatusAndElectricity(int ChargingStatus, int Electricity, int KeyboardMode,
                                                     int is24GValid, QString strCurrentSN) {
    if (KeyboardMode == 1 && is24GValid == 1)
        return;
    if (strCurrentSN != currentSN)
        return;
    const int level = ChargingStatus == 2 ? 100 : Electricity;
    if (ChargingStatus == 1 || ChargingStatus == 2) {
        label_Charging->show();
        label_ElectricityNum->setShowPercent(false);
        if (ChargingStatus == 1) {
            if (!batteryTimer->isActive()) {
                chargingLevel = 0;
                batteryTimer->start();
            }
        } else {
            batteryTimer->stop();
            label_ElectricityNum->setShowPercent(true);
            label_ElectricityNum->setValue(level);
        }
    } else {
        label_Charging->hide();
        label_ElectricityNum->setShowPercent(true);
        batteryTimer->stop();
        label_ElectricityNum->setValue(Electricity);
    }
    label_Mode->setText(KeyboardMode == 0 ? QStringLiteral("USB") : QStringLiteral("2.4G"));
}

void DDevicePage::onTimerChangingBatteryNum() {
    label_ElectricityNum->setValue(chargingLevel);
    chargingLevel = chargingLevel + 1 >= 100 ? 0 : chargingLevel + 1;
}

void DDevicePage::on_pushButton_MoreBig_clicked() {
    if (label_Multiple->text() == QLatin1String("2.0"))
        return;
    zoomScale += 0.1f;
    label_Multiple->setText(QString::number(zoomScale, 'f', 1));
    if (joinFrame)
        joinFrame->setScale(zoomScale);
}

void DDevicePage::on_pushButton_MoreSmall_clicked() {
    if (label_Multiple->text() == QLatin1String("1.0"))
        return;
    zoomScale -= 0.1f;
    label_Multiple->setText(QString::number(zoomScale, 'f', 1));
    if (joinFrame)
        joinFrame->setScale(zoomScale);
}

// ---------------------------------------------------------------------------------------------
// Tabs, tool-tips, link, toast
// ---------------------------------------------------------------------------------------------

void DDevicePage::onCurIndexChangedMainPage(int selIndex) {
    currentKbLightMode = -1;
    currentMainPage = selIndex;
    keySelectFrame* keys = DDataManager::getInstance()->getKeySelectFrame();
    if (selIndex == 1) {
        if (joinFrame)
            joinFrame->lower();
        if (dragArea) {
            dragArea->raise();
            dragArea->show();
        }
        if (joinFrame)
            joinFrame->setLightView(true);
        if (keys)
            keys->setSideLightsVisible(true);
    } else {
        if (dragArea)
            dragArea->lower();
        if (joinFrame) {
            joinFrame->raise();
            joinFrame->show();
            joinFrame->setLightView(false);
        }
        if (keys) {
            keys->setSideLightsVisible(false);
            keys->setKeysSelectable(true);
        }
    }
    switch (selIndex) {
    case 0:
        stackedWidget->setCurrentWidget(page_CustomKeys);
        customKeysPage->resetForLayer(currentLayer);
        label_ChangModeTest->setText(tr("Keyboard"));
        break;
    case 1:
        stackedWidget->setCurrentWidget(page_LightsConfig);
        lightsConfigPage->loadKeyboardLightMode();
        label_ChangModeTest->setText(tr("Light"));
        break;
    case 2:
        stackedWidget->setCurrentWidget(page_Performance);
        performancePage->loadPerformanceSettings();
        label_ChangModeTest->setText(tr("Keyboard"));
        break;
    case 3:
        emit sigShowMacroPage();
        break;
    default:
        break;
    }
}

void DDevicePage::onAutoIntoCustomKeysPage() {
    toolButton_CustomKey->setChecked(true);
    stackedWidget->setCurrentWidget(page_CustomKeys);
}

void DDevicePage::on_toolButton_MacroDialog_clicked() {
    customKeysPage->setInteractLightsHook(false);
    emit sigShowMacroPage();
}

bool DDevicePage::eventFilter(QObject* watched, QEvent* event) {
    const QList<QObject*> tabs{toolButton_CustomKey, toolButton_LightConfig, toolButton_MacroDialog,
                               toolButton_Performance};
    const int index = tabs.indexOf(watched);
    if (index >= 0) {
        if (event->type() == QEvent::Enter)
            showTabToolTip(index);
        else if (event->type() == QEvent::Leave && arrowPopup)
            arrowPopup->hide();
    }
    return QWidget::eventFilter(watched, event);
}

void DDevicePage::showTabToolTip(int index) {
    static const char* const texts[] = {QT_TR_NOOP("Key Custom"), QT_TR_NOOP("Light Setting"),
                                        QT_TR_NOOP("Macro"), QT_TR_NOOP("Performance")};
    QWidget* buttons[] = {toolButton_CustomKey, toolButton_LightConfig, toolButton_MacroDialog,
                          toolButton_Performance};
    if (arrowPopup)
        arrowPopup->deleteLater();
    auto* text = new DToolTipExplain;
    auto* popup = new ArrowWidget(1, this);
    popup->setWidgetSize(230, 70);
    popup->setArrowPos(30);
    popup->setContentWidget(text);
    arrowPopup = popup;
    QWidget* button = buttons[index];
    const QPoint bottomCentre = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
    popup->move(bottomCentre - QPoint(38, button->height() + 74));
    text->setText(tr(texts[index]));
    popup->show();
}

void DDevicePage::onEveryPageBackTip(QString strTip) {
    notice->showNoticeAt(strTip, noticePosition());
}

void DDevicePage::onLickActivited(QString) {
    QDesktopServices::openUrl(QUrl(companyLink, QUrl::TolerantMode));
}

void DDevicePage::onCloseMenuWidow() {
    if (arrowPopup)
        arrowPopup->hide();
}

void DDevicePage::on_pushButton_ProfileOperate_clicked() {
    auto* menu = new DProfileMenuToolWidget(this);
    connect(menu, &DProfileMenuToolWidget::sigCloseMenuWidow, this, &DDevicePage::onCloseMenuWidow);
    connect(menu, &DProfileMenuToolWidget::sigProfileCreate, this, &DDevicePage::onProfileCreate);
    connect(menu, &DProfileMenuToolWidget::sigProfileDelete, this, &DDevicePage::onProfileDelete);
    connect(menu, &DProfileMenuToolWidget::sigProfileExport, this, &DDevicePage::onProfileExport);
    connect(menu, &DProfileMenuToolWidget::sigProfileImport, this, &DDevicePage::onProfileImport);
    connect(menu, &DProfileMenuToolWidget::sigProfileModifyName, this, &DDevicePage::onProfileModifyName);
    if (arrowPopup)
        arrowPopup->deleteLater();
    auto* popup = new ArrowWidget(1, this);
    popup->setWidgetSize(160, 180);
    popup->setArrowPos(120);
    popup->setContentWidget(menu);
    arrowPopup = popup;
    const QPoint centre = pushButton_ProfileOperate->mapToGlobal(
        QPoint(pushButton_ProfileOperate->width() / 2, pushButton_ProfileOperate->height()));
    popup->move(centre.x() - 127, centre.y() - 206);
    popup->show();
    popup->activateWindow();
}

// ---------------------------------------------------------------------------------------------
// Profiles, layers, sleep times and key locks
// ---------------------------------------------------------------------------------------------

void DDevicePage::setProfileDialogs(DProfileDialogs* dialogs) {
    profileDialogs = dialogs ? dialogs : &qtDialogs;
    profileOps->setDialogs(profileDialogs);
}

bool DDevicePage::isRenamePageShown() const {
    return stackedWidget_2->currentIndex() == 1;
}

void DDevicePage::loadDeviceProfiles(const hidStructInfoAll& record) {
    // The serial number names the keyboard's folder: give the link its time to read it.
    if (currentLink && !currentLink->isReady()) {
        waitTimer.start();
        QPointer<DDeviceKeyboardLink> guard(currentLink);
        while (guard && !guard->isReady() && waitTimer.elapsed() < 1500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!guard || guard != currentLink)
            return;
    }
    currentSN = currentLink ? currentLink->getSerialNumber() : QString();
    currentHidInfo = record;
    currentLayer = 0;
    profileOps->setPageCentre(rect().center());
    if (!profileOps->loadDeviceProfiles(record, currentSN)) {
        // Not a keyboard, or its files could not be made: the page still opens on the keys tab.
        if (std::strcmp(record.deviceType, "keyboard") == 0)
            qWarning() << "device page: the keyboard's profile files could not be prepared";
        profileFolder.clear();
        toolButton_CustomKey->setChecked(true);
        onCurIndexChangedMainPage(0);
        return;
    }
    profileFolder = profileOps->profileFolder();
    if (currentLink) {
        currentLink->saveLightInfo(0);
        if (!currentLink->getSideLightTypeInfo().lightTypeList.isEmpty())
            currentLink->saveLightInfo(1);
        currentLink->checkSleepTime();
    }
}

void DDevicePage::onProfileApplied(const QByteArray& path, int index) {
    std::memset(profilePath, 0, sizeof(profilePath));
    std::memcpy(profilePath, path.constData(), size_t(qMin(path.size(), int(sizeof(profilePath)) - 1)));
    profileIndex = index;
    currentLayer = profileOps->currentLayer();
    // A rename left open names the profile it was opened for; Save must not give that name to the
    // profile, layer or keyboard now current.
    if (isRenamePageShown())
        on_pushButton_Cancel_clicked();

    toolButton_CustomKey->setChecked(true);
    onCurIndexChangedMainPage(0);
    if (currentLink) {
        currentLink->setProfileIndex(profileIndex);
        currentLink->setXmlPath(profilePath);
    }
    customKeysPage->setProfileIndex(profileIndex);
    customKeysPage->setProfilePath(profilePath);
    lightsConfigPage->setProfileIndex(profileIndex);
    lightsConfigPage->setProfilePath(profilePath);
    lightsConfigPage->setHidInterface(currentHidInterface);
    if (currentLink)
        lightsConfigPage->setLightTypeInfo(currentLink->getKbLightTypeInfo(),
                                           currentLink->getSideLightTypeInfo());
    performancePage->setProfileIndex(profileIndex);
    performancePage->setProfilePath(profilePath);
    lightEngine->setHidInterface(currentHidInterface);
}

void DDevicePage::onProfileCreate() {
    onCloseMenuWidow();
    profileOps->onProfileCreate();
}

void DDevicePage::onProfileDelete() {
    onCloseMenuWidow();
    profileOps->onProfileDelete();
}

void DDevicePage::onProfileExport() {
    onCloseMenuWidow();
    profileOps->onProfileExport();
}

void DDevicePage::onProfileImport() {
    onCloseMenuWidow();
    profileOps->setPageCentre(rect().center());
    profileOps->onProfileImport();
}

void DDevicePage::onProfileModifyName() {
    onCloseMenuWidow();
    const QString name = profileOps->currentProfileName();
    if (name.isEmpty())
        return;
    lineEdit_profileName->setText(name);
    stackedWidget_2->setCurrentIndex(1);
}

void DDevicePage::on_pushButton_Save_clicked() {
    if (profileOps->renameCurrentProfile(lineEdit_profileName->text()))
        stackedWidget_2->setCurrentIndex(0);
}

void DDevicePage::on_pushButton_Cancel_clicked() {
    lineEdit_profileName->clear();
    stackedWidget_2->setCurrentIndex(0);
}

void DDevicePage::on_comboBox_profileList_currentIndexChanged(QString arg1) {
    qDebug() << "----------------------------------------profileName:" << arg1;
    // By the item's index, not its name: two profiles may carry the same name.
    const QVariant index = comboBox_profileList->currentData();
    if (index.isValid())
        profileOps->switchProfile(index.toInt());
}

void DDevicePage::onDefaultLayerAndFnLayerSwitch(int pageIndex) {
    const QList<QPair<int, int>> keys =
        currentLink ? currentLink->getSupportKeyList() : QList<QPair<int, int>>();
    profileOps->onDefaultLayerAndFnLayerSwitch(pageIndex, keys);
    currentLayer = profileOps->currentLayer();
}

void DDevicePage::onResetoreCurrentProfile() {
    profileOps->onResetoreCurrentProfile();
}

void DDevicePage::onLightAndKeyboardSleepTime(int lightSleepTime, int keyboardSleepTime) {
    sleepTimeAcked = false;
    performancePage->applySleepTime(lightSleepTime, keyboardSleepTime);
}

void DDevicePage::onLockWinKeyAbout(int feature1, int feature2, int feature3, int feature4) {
    performancePage->onLockWinKeyAbout(feature1, feature2, feature3, feature4);
}

bool DDevicePage::fromOtherLink(const DDeviceKeyboardLink* wanted) const {
    const auto* link = qobject_cast<const DDeviceKeyboardLink*>(sender());
    return link != nullptr && link != wanted;
}

void DDevicePage::onCustomEventChangProfile(int changeProfileIndex) {
    // A key of another, background keyboard must not switch the shown keyboard's profile.
    if (currentLink == nullptr || fromOtherLink(currentLink))
        return;
    profileOps->onCustomEventChangProfile(changeProfileIndex);
}

// ---------------------------------------------------------------------------------------------
// Onboard download
// ---------------------------------------------------------------------------------------------

void DDevicePage::onTheKeyboardIntoDownloading() {
    if (DOnboardDownload::isRunning()) {
        // The running download clears the key page's busy state when it ends.
        notice->showNoticeAt(DOnboardDownload::resultText(DOnboardDownload::Result::Busy), noticePosition());
        return;
    }
    QVector<int> keyCodes;
    for (keyboardButCustom* key : DDataManager::getInstance()->getKeyButtonList())
        keyCodes.append(key ? key->getKeyCode() : 0);

    DOnboardDownload::Result result = DOnboardDownload::Result::Failed;
    if (currentHidInterface != nullptr && currentLink != nullptr && !profileFolder.isEmpty()) {
        downloadLink = currentLink;
        onboardDownload->setHidInterface(currentHidInterface);
        const QPointer<DDevicePage> self(this);
        result = onboardDownload->onTheKeyboardIntoDownloading(profileFolder, keyCodes);
        if (!self)
            return;
        downloadLink = nullptr;
    } else {
        qWarning() << "device page: Download without a shown keyboard";
    }
    customKeysPage->downloadFinished();
    notice->showNoticeAt(DOnboardDownload::resultText(result), noticePosition());
}

void DDevicePage::onRuningOnboard0x19Cmd() {
    if (!fromOtherLink(downloadLink))
        onboardDownload->onRuningOnboard0x19Cmd();
}

void DDevicePage::onRuningOnboard0x18Cmd() {
    if (!fromOtherLink(downloadLink))
        onboardDownload->onRuningOnboard0x18Cmd();
}

void DDevicePage::onRuningOnboardDownloadStatus(int statusNun) {
    if (!fromOtherLink(downloadLink))
        onboardDownload->onRuningOnboardDownloadStatus(statusNun);
}

void DDevicePage::endDownloadForGoneKeyboard() {
    if (DOnboardDownload::isRunning())
        onboardDownload->onKeyboardGone();
}

// ---------------------------------------------------------------------------------------------
// Routing between the lighting page, the key page, the light engine and the keyboard view
// ---------------------------------------------------------------------------------------------

void DDevicePage::dropRectSelection() {
    if (joinFrame)
        joinFrame->selectRect(0, 0, 0, 0);
}

void DDevicePage::setCustomLook(bool on) {
    if (dragArea)
        dragArea->setDragEnabled(on);
    if (keySelectFrame* keys = DDataManager::getInstance()->getKeySelectFrame())
        keys->setKeysSelectable(on);
}

void DDevicePage::setInteractHook(bool on) {
    customKeysPage->setInteractLightsHook(on);
}

void DDevicePage::onSelectCurrentLightTypeIndex_KB(int lightIndex, colorInfoData colorInfoDataStu) {
    if (currentKbLightMode == 10 && lightIndex != 10)
        dropRectSelection();
    setInteractHook(isInteractiveMode(colorInfoDataStu.ledType));
    setCustomLook(lightIndex == 10);
    currentKbLightMode = lightIndex;
    lightEngine->setKeyboardColorInfoDataStu(colorInfoDataStu);
}

void DDevicePage::onSelectCurrentLightTypeIndex_Side(int, colorInfoData colorInfoDataStu) {
    lightEngine->setSideColorInfoDataStu(colorInfoDataStu);
}

void DDevicePage::onLightConfigHaveChanged(int, colorInfoData colorInfoDataStu) {
    if (colorInfoDataStu.hidType == 0)
        lightEngine->setKeyboardColorInfoDataStuHaveChanged(colorInfoDataStu);
    else if (colorInfoDataStu.hidType == 1)
        lightEngine->setSideColorInfoDataStuHaveChanged(colorInfoDataStu);
}

void DDevicePage::onLightConfigHaveChanged_Custom(int, colorInfoData colorInfoDataStu) {
    const QColor colour(colorInfoDataStu.topR, colorInfoDataStu.topG, colorInfoDataStu.topB, 255);
    if (joinFrame) {
        for (keyboardButCustom* key : joinFrame->getSelectedKeyList()) {
            key->setLightColor(colour);
            key->setCustomLightColor(colour);
        }
    }
    lightEngine->updateCustomLightColors(1, customLightUsingFlagIndex);
    saveCustomLight(joinFrame ? joinFrame->getSelectedKeyList() : QList<keyboardButCustom*>());
    lightsConfigPage->sendCurrentCustomLight();
}

void DDevicePage::saveCustomLight(const QList<keyboardButCustom*>&) {
    if (profilePath[0] == 0)
        return;
    DProfileDefaults(QByteArray(profilePath), currentHidInfo.layoutKeyCount, false)
        .saveCustomLight(profileIndex, lightsConfigPage->currentCustomLightIndex(), keyButtons);
}

void DDevicePage::onCustomLightItemHaveChanged(int flagIndex, QString strCustomLightIndex, QString) {
    const QColor black(0, 0, 0, 255);
    for (auto& row : keyButtons) {
        for (keyboardButCustom* key : row) {
            if (key) {
                key->setLightColor(black);
                key->setCustomLightColor(black);
            }
        }
    }
    if (profilePath[0] != 0) {
        std::list<customLightDataInfo> items;
        const QByteArray index = QByteArray::number(profileIndex);
        CDravikXML_ProFileCustomLightInfoSelectAll(profilePath, index.constData(),
                                                   strCustomLightIndex.toUtf8().constData(), &items);
        for (const customLightDataInfo& item : items) {
            const int row = item.row;
            const int column = item.column;
            if (row < 0 || row > 5 || column < 0 || column > 21 || keyButtons[row][column] == nullptr)
                continue;
            const QColor colour(item.R, item.G, item.B, 255);
            keyButtons[row][column]->setLightColor(colour);
            keyButtons[row][column]->setCustomLightColor(colour);
        }
    }
    customLightUsingFlagIndex = flagIndex;
    lightEngine->updateCustomLightColors(0, flagIndex);
}

void DDevicePage::onLightConfigHaveChanged_HidSend(int hidType, int ledType) {
    lightsConfigPage->showLightTarget(hidType, ledType);
    if (hidType == 0) {
        dropRectSelection();
        setCustomLook(false);
        setInteractHook(isInteractiveMode(ledType));
    }
    if (currentMainPage == 0) {
        if (keySelectFrame* keys = DDataManager::getInstance()->getKeySelectFrame())
            keys->setKeysSelectable(true);
    }
}

void DDevicePage::onCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType,
                                                              int usingCustomIndex) {
    dropRectSelection();
    setCustomLook(true);
    lightsConfigPage->selectCustomLightSlot(hidType, ledType, usingCustomIndex);
}

void DDevicePage::onInteractLightsPointXY(int indexX, int indexY) {
    lightEngine->setInteractKeyPoint(indexX, indexY);
}

DDevicePage::DragRect DDevicePage::orderDragCorners(int startX, int startY, int endX, int endY) {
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

void DDevicePage::onDragArea_SelectKeys(int startX, int startY, int endX, int endY) {
    if (currentMainPage != 1 || currentKbLightMode != 10 || joinFrame == nullptr)
        return;
    // A click without movement keeps the selection the clicks built.
    if (startX == endX && startY == endY)
        return;
    const DragRect r = orderDragCorners(startX, startY, endX, endY);
    joinFrame->selectRect(r.left, r.top, r.right, r.bottom);
}

void DDevicePage::onDragShowAreaMouseMovePoint(int moveX, int moveY) {
    if (currentMainPage != 1 || currentKbLightMode != 10 || joinFrame == nullptr)
        return;
    joinFrame->hoverAt(moveX, moveY);
}

void DDevicePage::onDragAreaMousePressOrRelease(bool isMousePress) {
    if (currentMainPage != 1 || currentKbLightMode != 10 || joinFrame == nullptr)
        return;
    joinFrame->setOneKeySelect(isMousePress);
}

void DDevicePage::onDragAreaMoveOneKey(bool isSelectedOneKey) {
    if (dragArea)
        dragArea->setOneKeyMode(isSelectedOneKey);
}

void DDevicePage::startLightEngine() {
    for (int row = 0; row < lightDealMain::kRows; ++row)
        for (int column = 0; column < lightDealMain::kColumns; ++column)
            lightEngine->setKeyButton(row, column, keyButtons[row][column]);
    if (keySelectFrame* keys = DDataManager::getInstance()->getKeySelectFrame())
        lightEngine->setSideLightButtons(keys->getSideLightButtonList());
    lightEngine->initMusicalRhythm(currentHidInfo.layoutKeyCount, 11, 30.0, 930.0);
    lightEngine->loadProfileLightConfig();
    lightEngine->setUpdateUiEnabled(true);
    lightEngine->setLightThreadsRunning(true);
    lightEngine->setLightSynchronize(true);
}

void DDevicePage::stopLightEngine() {
    lightEngine->setLightSynchronize(false);
    lightEngine->setUpdateUiEnabled(false);
    lightEngine->setLightThreadsRunning(false);
}
