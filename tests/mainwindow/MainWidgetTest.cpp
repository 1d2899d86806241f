// The main window offscreen: its form, first-run settings, pictures, list toggle, dialogs over
// their overlay, closing to the tray or quitting, dragging and resizing, and device changes from
// notifications and from a software keyboard plugged while the window runs.
#include "AutoStartEntry.h"
#include "CbNotice.h"
#include "DDataManager.h"
#include "DDevicePage.h"
#include "DFirwareInfoShow.h"
#include "DMacroPage.h"
#include "DMainWidget.h"
#include "DMainWidgetForm.h"
#include "DSettingsDia.h"
#include "DUpdateFirmwareDia.h"
#include "DeviceChangeNotifier.h"
#include "ElidedLabel.h"
#include "MainWindowTestEnv.h"
#include "NameElide.h"
#include "QtLinguist.h"
#include "SimKeyboardRig.h"
#include "StyleSheetPictures.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRawFont>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTranslator>

#include <array>
#include <cstring>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

QList<int> g_exits;

class MainWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_exits.clear();
        DMainWidget::setProcessExit([](int code) { g_exits << code; });
        DMainWidget::setTrayProbe([] { return false; });
        DMainWidget::setSdkStart({});
    }
    void TearDown() override {
        DMainWidget::setSdkStart({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static QString settingsPath() {
        return MainWindowTestEnv::userConfigDir() + QStringLiteral("/DravikConfig.ini");
    }
    static void removeSettings() {
        QFile::remove(settingsPath());
        corvyn::AutoStartEntry::remove();
    }
    static void flushDeletes() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }
    static void sendMouse(QWidget* w, QEvent::Type type, const QPoint& local, Qt::MouseButton button,
                          Qt::MouseButtons buttons) {
        QMouseEvent event(type, local, w->mapToGlobal(local), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    }
};

TEST_F(MainWidgetTest, FirstRunWritesSettingsAndAutostartAndALaterRunKeepsTheUsersChoice) {
    removeSettings();
    {
        DMainWidget window;
        EXPECT_EQ(window.userSettingsPath(), settingsPath());
    }
    {
        const QSettings file(settingsPath(), QSettings::IniFormat);
        for (const char* key :
             {"AutoStart/isAutoStart", "MinimizeToTray/isMinimizeToTray", "CloseToTray/isCloseToTray"}) {
            EXPECT_TRUE(file.value(key).toBool()) << key;
        }
    }
    EXPECT_TRUE(corvyn::AutoStartEntry::isSet());
    EXPECT_EQ(corvyn::AutoStartEntry::programPath(), QCoreApplication::applicationFilePath());

    // The user turned auto start off (the settings dialog removes the entry); a new start keeps it off.
    {
        QSettings file(settingsPath(), QSettings::IniFormat);
        file.setValue("AutoStart/isAutoStart", false);
    }
    corvyn::AutoStartEntry::remove();
    { DMainWidget window; }
    EXPECT_FALSE(QSettings(settingsPath(), QSettings::IniFormat).value("AutoStart/isAutoStart").toBool());
    EXPECT_FALSE(QFile::exists(corvyn::AutoStartEntry::entryPath()));
}

TEST_F(MainWidgetTest, FormSdkAndPictures) {
    DMainWidget window;
    EXPECT_EQ(DMainWidget::instance(), &window);
    Ui::DMainWidget* ui = window.form();
    EXPECT_EQ(ui->frame_Title->height(), 45);
    EXPECT_EQ(ui->stackedWidget->currentWidget(), ui->page_TitleMode02);
    EXPECT_EQ(ui->stackedWidget_Main->currentWidget(), ui->page_Device);
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    for (const char* name :
         {"frame_Bg", "frame_Title", "frame_4", "frame_HidLikeName", "frame_WindowOperate", "frame_but",
          "pushButton_Setting", "pushButton_Min", "pushButton_Max", "pushButton_Close", "frame_Main",
          "page_Device", "page_Home", "page_Macro", "page_Linkage", "label_SdkVer"}) {
        EXPECT_NE(window.findChild<QWidget*>(name), nullptr) << name;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    EXPECT_EQ(window.minimumSize(), MainWindowFrame::minimumSizeFor(screen->availableGeometry().size()));

    // The SDK started: its version went into the hidden label, the supported list and the macro file exist.
    EXPECT_TRUE(window.sdkStarted());
    EXPECT_FALSE(ui->label_SdkVer->isVisibleTo(&window));
    char version[1024] = {};
    CDravikSDK_VersionStr(version);
    EXPECT_EQ(ui->label_SdkVer->text(), QString::fromLocal8Bit(version));
    EXPECT_FALSE(window.supportedDevices().empty());
    const QString macroPath = MainWindowTestEnv::userConfigDir() + "/appMacro.xml";
    EXPECT_STREQ(window.macroFilePath(), QFile::encodeName(macroPath).constData());
    EXPECT_EQ(CDravikXML_CheckStoreFile(window.macroFilePath()), 0);
    char handedOn[DDataManager::pathBufferSize] = {};
    DDataManager::getInstance()->getMacroXmlPath(handedOn);
    EXPECT_STREQ(handedOn, window.macroFilePath());
    // No chip-vendor library here: the route is unavailable, not broken.
    EXPECT_EQ(window.JL_loadUfwData, nullptr);
    EXPECT_EQ(window.JL_queryDevicePidVid, nullptr);

    struct Picture {
        const char* path;
        QSize size;
    } pictures[] = {
        {":/images/mainpage/settingDef.png", {18, 18}},
        {":/images/mainpage/settingSel.png", {18, 18}},
        {":/images/mainpage/minWindowDef.png", {16, 16}},
        {":/images/mainpage/minWindowSel.png", {16, 16}},
        {":/images/mainpage/maxWindowDef.png", {16, 16}},
        {":/images/mainpage/maxWindowSel.png", {16, 16}},
        {":/images/mainpage/intoMaxWindowDef.png", {16, 16}},
        {":/images/mainpage/intoMaxWindowSel.png", {16, 16}},
        {":/images/mainpage/closeWindowDef.png", {16, 16}},
        {":/images/mainpage/closeWindowSel.png", {16, 16}},
        {":/images/leftTopLogo.png", {200, 30}},
        {":/images/dravikLogo.png", {64, 64}},
        {":/images/trayLogo.ico", {32, 32}},
        {":/images/listCtrlHideDef.png", {10, 100}},
        {":/images/listCtrlHideSel.png", {10, 100}},
        {":/images/listCtrlShowDef.png", {10, 100}},
        {":/images/listCtrlShowSel.png", {10, 100}},
    };
    for (const Picture& p : pictures) {
        const QPixmap pixmap(QString::fromLatin1(p.path));
        EXPECT_FALSE(pixmap.isNull()) << p.path;
        EXPECT_EQ(pixmap.size(), p.size) << p.path;
    }
    EXPECT_FALSE(window.windowIcon().isNull());
}

// Every picture a style sheet names must be compiled in: Qt draws nothing, and says nothing, for
// a missing one (a check box without its box, a button without its face).
TEST_F(MainWidgetTest, EveryPictureAStyleSheetNamesExists) {
    DMainWidget window;
    window.show();
    window.form()->pushButton_Setting->click();
    ASSERT_NE(window.findChild<DSettingsDia*>(), nullptr);
    QWidgetList widgets = window.findChildren<QWidget*>();
    widgets << &window;
    const StyleSheetPictures pictures = styleSheetPictures(widgets);
    EXPECT_TRUE(pictures.missing.isEmpty()) << pictures.missing.join('\n').toStdString();
    // The window's buttons, the tiles, the tabs and the performance page's check boxes at least.
    EXPECT_GT(pictures.named, 20);
}

TEST_F(MainWidgetTest, TrayMenuOrderAndLanguageRefreshKeepsTheDeviceNames) {
    DMainWidget window;
    ASSERT_NE(window.trayMenu(), nullptr);
    QStringList texts;
    for (QAction* a : window.trayMenu()->actions()) {
        texts << (a->isSeparator() ? QStringLiteral("|") : a->text());
    }
    EXPECT_EQ(texts, (QStringList{"Minimize(&N)", "Maximize(&X)", "Revert(&R)", "|", "Quit(&Q)"}));
    EXPECT_EQ(window.trayIcon(), nullptr); // no tray here

    window.onReturnHidLikeName("Corvyn", "T41");
    window.omUpdataAllUI();
    EXPECT_EQ(window.form()->label_ProductName->fullText(), "Corvyn");
    EXPECT_EQ(window.form()->label_DeviceName->fullText(), "T41");
    EXPECT_EQ(window.windowTitle(), window.titleText());
    EXPECT_EQ(window.form()->label_AppName->text(), window.titleText());
    EXPECT_NE(window.titleText(), "DMainWidget");
}

bool hasLabel(QWidget* root, const QString& text) {
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (label->text() == text) {
            return true;
        }
    }
    return false;
}

// The tray menu goes with its window, as everything else the window made.
// A long product or model name in the header ends in an ellipsis inside its label and is whole in
// the label's tip, as every other name; a short one is shown as it is, in either direction.
TEST_F(MainWidgetTest, TheHeaderCutsALongKeyboardNameWithAnEllipsis) {
    const QString longName = QStringLiteral("ИгроваяКлавиатураСПодсветкойИМакросамиДляДлинныхВечеров");
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QApplication::setLayoutDirection(direction);
        DMainWidget window;
        window.show();
        window.onReturnHidLikeName(longName, longName + longName);
        QCoreApplication::processEvents();
        for (ElidedLabel* label : {window.form()->label_ProductName, window.form()->label_DeviceName}) {
            const QString shown = NameElide::plain(label->text());
            EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
            EXPECT_TRUE(label->fullText().startsWith(shown.chopped(1))) << shown.toStdString();
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
            EXPECT_EQ(label->toolTip(), label->fullText());
        }
        window.onReturnHidLikeName("Corvyn", "T41");
        QCoreApplication::processEvents();
        EXPECT_EQ(window.form()->label_ProductName->text(), "Corvyn");
        EXPECT_TRUE(window.form()->label_ProductName->toolTip().isEmpty());
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

TEST_F(MainWidgetTest, TheTrayMenuGoesWithTheWindow) {
    QPointer<QMenu> menu;
    {
        DMainWidget window;
        menu = window.trayMenu();
        ASSERT_FALSE(menu.isNull());
    }
    EXPECT_TRUE(menu.isNull()) << "the tray menu outlived its window";
}

TEST_F(MainWidgetTest, LanguageRefreshReachesTheTrayAndTheDevicePage) {
    DMainWidget window;
    ASSERT_NE(window.devicePage(), nullptr);
    ASSERT_TRUE(hasLabel(window.devicePage(), "Device List"));
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QStringLiteral(CORVYN_QM_DIR "/Zh_SM.qm")));
    QCoreApplication::installTranslator(&chinese);
    window.omUpdataAllUI();
    EXPECT_EQ(window.trayActions().at(3)->text(), QString::fromUtf8("退出(&Q)"));
    EXPECT_TRUE(hasLabel(window.devicePage(), QString::fromUtf8("设备列表")));
    EXPECT_FALSE(hasLabel(window.devicePage(), "Device List"));
    QCoreApplication::removeTranslator(&chinese);
    window.omUpdataAllUI();
    EXPECT_TRUE(hasLabel(window.devicePage(), "Device List"));
}

TEST_F(MainWidgetTest, CloseHidesOrQuits) {
    struct Case {
        bool tray;
        QVariant closeToTray; // invalid: key absent
        bool hidesOnly;
    } cases[] = {
        {true, true, true},    {true, false, false}, {true, QVariant(), false}, // absent reads as false
        {true, "1", true},     {false, true, false}, // nothing would bring it back: quit
        {false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "tray " << c.tray << " closeToTray " << c.closeToTray.toString().toStdString());
        DMainWidget::setTrayProbe([tray = c.tray] { return tray; });
        DMainWidget window;
        EXPECT_EQ(window.trayIcon() != nullptr, c.tray);
        {
            QSettings file(settingsPath(), QSettings::IniFormat);
            if (c.closeToTray.isValid())
                file.setValue("CloseToTray/isCloseToTray", c.closeToTray);
            else
                file.remove("CloseToTray/isCloseToTray");
        }
        window.show();
        g_exits.clear();
        window.form()->pushButton_Close->click();
        EXPECT_FALSE(window.isVisible());
        if (c.hidesOnly) {
            EXPECT_TRUE(g_exits.isEmpty());
            EXPECT_TRUE(window.trayIcon()->isVisible());
        } else {
            EXPECT_EQ(g_exits, QList<int>{0});
        }
    }
    // The tray's own Quit always ends the program with code 0, and its Minimise hides.
    DMainWidget::setTrayProbe([] { return true; });
    DMainWidget window;
    window.show();
    window.trayActions().at(0)->trigger();
    EXPECT_FALSE(window.isVisible());
    window.iconActivated(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(window.isVisible());
    window.iconActivated(QSystemTrayIcon::Context);
    EXPECT_TRUE(window.isVisible());
    g_exits.clear();
    window.trayActions().at(3)->trigger();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(g_exits, QList<int>{0});
}

// A tray that comes after the window (the panel starting after the program at login) and goes
// again (the panel ending or restarting), with the window hidden in it in each way it can be.
TEST_F(MainWidgetTest, TheTrayIconAndCloseToTrayFollowATrayThatComesAndGoes) {
    QSettings(settingsPath(), QSettings::IniFormat).setValue("CloseToTray/isCloseToTray", true);
    bool tray = false;
    DMainWidget::setTrayProbe([&tray] { return tray; });
    DMainWidget window;
    window.show();
    window.form()->pushButton_Setting->click();
    const QPointer<DSettingsDia> dialog = window.findChild<DSettingsDia*>();
    ASSERT_FALSE(dialog.isNull());
    QCheckBox* closeToTray = dialog->form().checkBox_Close;
    EXPECT_EQ(window.trayIcon(), nullptr);
    EXPECT_FALSE(closeToTray->isEnabled());

    const struct {
        const char* what;
        std::function<void()> hide;
    } hidings[] = {
        {"close button", [&window] { window.form()->pushButton_Close->click(); }},
        {"tray's Minimise", [&window] { window.trayActions().at(0)->trigger(); }},
        {"started hidden", [&window] { window.hide(); }},
    };
    for (const auto& h : hidings) {
        SCOPED_TRACE(h.what);
        tray = true;
        window.onSystemTrayChanged();
        ASSERT_NE(window.trayIcon(), nullptr);
        EXPECT_TRUE(window.trayIcon()->isVisible());
        EXPECT_TRUE(closeToTray->isEnabled());
        EXPECT_TRUE(closeToTray->isChecked());
        // The window goes to the tray; nothing ends.
        g_exits.clear();
        h.hide();
        EXPECT_FALSE(window.isVisible());
        EXPECT_TRUE(g_exits.isEmpty());

        tray = false;
        window.onSystemTrayChanged();
        EXPECT_EQ(window.trayIcon(), nullptr);
        EXPECT_TRUE(window.isVisible()) << "the window would be out of reach";
        EXPECT_FALSE(window.isMinimized());
        EXPECT_FALSE(closeToTray->isEnabled());
        EXPECT_FALSE(closeToTray->isChecked());
    }
    // Without the tray, closing quits again.
    window.form()->pushButton_Close->click();
    EXPECT_EQ(g_exits, QList<int>{0});
}

TEST_F(MainWidgetTest, ListToggleMovesTheButtonAndRepaintsTheStrip) {
    DMainWidget window;
    window.resize(1280, 715);
    window.show();
    QPushButton* toggle = window.listToggleButton();
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->geometry(), MainWindowFrame::listButtonGeometry(window.contentsRect().height(), true));
    EXPECT_EQ(toggle->x(), 163);

    const auto stripPixel = [&window] { return window.grab().toImage().pixelColor(80, 400); };
    EXPECT_EQ(stripPixel(), QColor(34, 34, 58));
    toggle->click();
    EXPECT_FALSE(window.deviceListShown());
    EXPECT_EQ(toggle->x(), 5);
    EXPECT_TRUE(toggle->styleSheet().contains("listCtrlShowDef.png"));
    EXPECT_EQ(stripPixel(), QColor(26, 27, 49));
    toggle->click();
    EXPECT_TRUE(window.deviceListShown());
    EXPECT_EQ(toggle->x(), 163);
    EXPECT_EQ(stripPixel(), QColor(34, 34, 58));
    EXPECT_EQ(window.grab().toImage().pixelColor(600, 400), QColor(26, 27, 49));

    // The button follows a resize.
    window.resize(1400, 900);
    EXPECT_EQ(toggle->y(), (window.contentsRect().height() - 300) / 2);
}

TEST_F(MainWidgetTest, SettingsDialogOverItsOverlayGoesWithIt) {
    {
        QSettings file(settingsPath(), QSettings::IniFormat);
        file.setValue("AutoStart/isAutoStart", true);
        file.setValue("CloseToTray/isCloseToTray", false);
        file.setValue("Theme/selectThemeIndex", 1);
        file.remove("Language/selectLanguageIndex");
    }
    DMainWidget window;
    window.move(40, 30);
    window.show();
    window.form()->pushButton_Setting->click();
    auto* dialog = window.findChild<DSettingsDia*>();
    ASSERT_NE(dialog, nullptr);
    QPointer<QWidget> overlay = window.overlay();
    ASSERT_FALSE(overlay.isNull());
    EXPECT_EQ(overlay->objectName(), "widget");
    EXPECT_EQ(overlay->geometry(), window.rect());
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->size(), QSize(700, 500));
    EXPECT_EQ(dialog->pos(), QPoint(40 + (window.width() - 700) / 2, 30 + (window.height() - 500) / 2));
    EXPECT_TRUE(dialog->windowFlags() & Qt::Tool);
    EXPECT_TRUE(dialog->form().checkBox_AutoStart->isChecked());
    EXPECT_FALSE(dialog->form().checkBox_Close->isChecked());
    EXPECT_EQ(dialog->themeIndex(), 1);
    // No stored language: Simplified Chinese is shown, and nothing is loaded or stored.
    EXPECT_EQ(dialog->form().comboBox_Language->currentIndex(), 0);
    EXPECT_FALSE(QSettings(settingsPath(), QSettings::IniFormat).contains("Language/selectLanguageIndex"));

    // The overlay follows the window's size while the dialog is open.
    window.resize(window.width() + 50, window.height() + 20);
    EXPECT_EQ(overlay->geometry(), window.rect());

    // No keyboard can be upgraded: the dialog says so.
    QSignalSpy asked(dialog, &DSettingsDia::sigFirmwareUpgradeCheck);
    dialog->form().pushButton_UpgradeCheck->click();
    EXPECT_EQ(asked.count(), 1);
    EXPECT_EQ(dialog->notice()->currentText(), "No upgradeable devices found");
    EXPECT_TRUE(dialog->notice()->isVisible());

    QSignalSpy closed(dialog, &DSettingsDia::sigSettingsWindowClose);
    QPointer<DSettingsDia> guard(dialog);
    dialog->findChild<QPushButton*>("pushButton_Close")->click();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(overlay->isVisible());
    flushDeletes();
    EXPECT_TRUE(guard.isNull());
    EXPECT_TRUE(overlay.isNull());
    // Offline keyboard tiles dim themselves with overlays of the same name deeper down, once the
    // device list has loaded: only the window's own overlay is looked for.
    EXPECT_TRUE(window.findChildren<QWidget*>("widget", Qt::FindDirectChildrenOnly).isEmpty());

    // Opening again makes a new overlay and reads the file again; Escape closes as the button does.
    QSettings(settingsPath(), QSettings::IniFormat).setValue("Language/selectLanguageIndex", 13);
    window.form()->pushButton_Setting->click();
    ASSERT_NE(window.overlay(), nullptr);
    ASSERT_NE(window.findChild<DSettingsDia*>(), nullptr);
    EXPECT_EQ(window.findChild<DSettingsDia*>()->form().comboBox_Language->currentText(), "Français");
    QPointer<QWidget> second = window.overlay();
    QTest::keyClick(window.findChild<DSettingsDia*>(), Qt::Key_Escape);
    flushDeletes();
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(window.findChild<DSettingsDia*>(), nullptr);
}

TEST_F(MainWidgetTest, MacroEditorGetsThePathAndSwitchesTheHookOffBeforeItCloses) {
    DMainWidget window;
    window.show();
    // Recording needs a current macro, which the editor selects once its list is in.
    ASSERT_EQ(CDravikXML_CreateMacroXmlParentNode(window.macroFilePath(), "1", "Macro1"), 0);
    window.onShowMacroPage();
    DMacroPage* page = window.macroPage();
    ASSERT_NE(page, nullptr);
    EXPECT_STREQ(page->macroFilePath(), window.macroFilePath());
    ASSERT_TRUE(MainWindowTestEnv::waitUntil([&] {
        return page->currentMacroIndex() == QStringLiteral("1");
    })) << page->currentMacroIndex().toStdString();
    EXPECT_EQ(page->size(), QSize(1050, 690));
    EXPECT_TRUE(page->isVisible());
    QPointer<QWidget> overlay = window.overlay();
    ASSERT_FALSE(overlay.isNull());

    // The hook's owner answers through the data object: first it cannot start, then it can.
    QStringList order;
    bool hookStarts = false;
    DDataManager* data = DDataManager::getInstance();
    QObject::connect(data, &DDataManager::sigHookRuningStrtusCtrl_MacroRecord, page,
                     [&order, &hookStarts, data](bool on) {
                         order << (on ? "hook on" : "hook off");
                         data->setHookCtrlResult(on ? hookStarts : true);
                     });
    QObject::connect(page, &DMacroPage::sigMacroPageClose, [&order] { order << "closed"; });
    page->switchRecordStatus();
    EXPECT_FALSE(page->isRecording());
    hookStarts = true;
    page->switchRecordStatus();
    EXPECT_TRUE(page->isRecording());
    page->switchRecordStatus();
    EXPECT_FALSE(page->isRecording());
    page->switchRecordStatus();
    ASSERT_TRUE(page->isRecording());
    order.clear();
    // Closing while recording: the hook goes off, then the close is announced.
    page->findChild<QPushButton*>("pushButton_Close")->click();
    EXPECT_EQ(order, (QStringList{"hook off", "closed"}));
    flushDeletes();
    EXPECT_EQ(window.macroPage(), nullptr);
    EXPECT_TRUE(overlay.isNull());

    // A path that does not fit the path buffer is refused, never cut.
    DMacroPage longPath(&window);
    const QByteArray tooLong(DRAVIK_FILE_PATH_SIZE, 'a');
    longPath.setMacroFilePath(tooLong.constData());
    EXPECT_STREQ(longPath.macroFilePath(), "");
    longPath.setMacroFilePath("/tmp/m.xml");
    EXPECT_STREQ(longPath.macroFilePath(), "/tmp/m.xml");
}

// The window manager and the task bar show window titles: every window is titled as its own
// title bar, in the language shown, through a language change and on reopening, never by its class.
TEST_F(MainWidgetTest, EveryWindowIsTitledInTheLanguageShown) {
    QtLinguist linguist(QStringLiteral(CORVYN_QM_DIR));
    DDataManager::getInstance()->setLanguageLoader([&](int language) { return linguist.load(language); });
    ASSERT_TRUE(linguist.load(QtLinguist::English));
    QSettings(settingsPath(), QSettings::IniFormat).setValue("Language/selectLanguageIndex", 3);
    DMainWidget window;
    window.show();
    const auto titles = [&window] {
        QStringList out{window.windowTitle()};
        window.onShowMacroPage();
        out << window.macroPage()->windowTitle();
        window.macroPage()->close();
        flushDeletes();
        window.form()->pushButton_Setting->click();
        auto* settings = window.findChild<DSettingsDia*>();
        out << (settings ? settings->windowTitle() : QString());
        DFirwareInfoShow info(settings);
        out << info.windowTitle();
        DUpdateFirmwareDia upgrade(&window);
        out << upgrade.windowTitle();
        return out;
    };
    const QStringList english{window.titleText(), "Macro Record", "Settings", "Firmware Info",
                              "Update Firmware"};
    EXPECT_EQ(titles(), english);
    EXPECT_NE(window.titleText(), "DMainWidget");

    // A language chosen in the settings dialog titles it at once, and every window opened later.
    auto* settings = window.findChild<DSettingsDia*>();
    ASSERT_NE(settings, nullptr);
    settings->form().comboBox_Language->setCurrentIndex(0); // 简体中文
    const QString chineseSettings = QCoreApplication::translate("QObject", "Settings");
    ASSERT_NE(chineseSettings, "Settings");
    EXPECT_EQ(settings->windowTitle(), chineseSettings);
    settings->close();
    flushDeletes();
    QStringList chinese{window.titleText()};
    for (const char* text : {"Macro Record", "Settings", "Firmware Info", "Update Firmware"})
        chinese << QCoreApplication::translate("QObject", text);
    EXPECT_EQ(titles(), chinese);
    for (int i = 1; i < chinese.size(); ++i)
        EXPECT_NE(chinese.at(i), english.at(i));
    window.findChild<DSettingsDia*>()->close();
    flushDeletes();
    DDataManager::getInstance()->setLanguageLoader(nullptr);
    linguist.load(QtLinguist::English);
}

// In English every text the window holds, shown or hidden, is in the Latin face alone: one sign of
// another script makes Qt open the Chinese face behind it, 3 MiB of memory for nothing shown.
TEST_F(MainWidgetTest, EveryEnglishTextIsInTheLatinFace) {
    QtLinguist linguist(QStringLiteral(CORVYN_QM_DIR));
    ASSERT_TRUE(linguist.load(QtLinguist::English));
    DMainWidget window;
    window.show();
    const QRawFont latin = QRawFont::fromFont(QFont(QStringLiteral("Noto Sans")));
    ASSERT_EQ(latin.familyName(), QStringLiteral("Noto Sans"));
    QStringList outside;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        QStringList texts;
        if (auto* label = qobject_cast<QLabel*>(w))
            texts << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts << button->text();
        else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        }
        for (const QString& text : texts) {
            for (const QChar c : text) {
                if (c.isPrint() && !c.isSpace() && !latin.supportsCharacter(c)) {
                    outside << w->objectName() + QStringLiteral(": ") + text;
                    break;
                }
            }
        }
    }
    EXPECT_TRUE(outside.isEmpty()) << outside.join('\n').toStdString();
}

TEST_F(MainWidgetTest, DragByTheTitleAndResizeByTheEdges) {
    DMainWidget window;
    window.setGeometry(100, 100, 1300, 760);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 20000));
    const QPoint start = window.pos();

    // Drag: press in the title bar, move, release.
    const QPoint grip(600, 20);
    sendMouse(&window, QEvent::MouseMove, grip, Qt::NoButton, Qt::NoButton);
    sendMouse(&window, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    QMouseEvent move(QEvent::MouseMove, grip + QPoint(50, 30), window.mapToGlobal(grip) + QPoint(50, 30),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &move);
    sendMouse(&window, QEvent::MouseButtonRelease, grip, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(window.pos(), start + QPoint(50, 30));
    EXPECT_EQ(window.size(), QSize(1300, 760));

    // Hover: the zone chooses edge and cursor.
    const QPoint corner(window.width() - 2, window.height() - 2);
    sendMouse(&window, QEvent::MouseMove, corner, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(window.resizeEdge(), MainWindowFrame::BottomRight);
    EXPECT_EQ(window.cursor().shape(), Qt::SizeFDiagCursor);
    sendMouse(&window, QEvent::MouseMove, QPoint(2, 400), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(window.resizeEdge(), MainWindowFrame::Left);
    EXPECT_EQ(window.cursor().shape(), Qt::SizeHorCursor);

    // Resize from the bottom-right corner.
    sendMouse(&window, QEvent::MouseMove, corner, Qt::NoButton, Qt::NoButton);
    const QPoint cornerGlobal = window.mapToGlobal(corner);
    sendMouse(&window, QEvent::MouseButtonPress, corner, Qt::LeftButton, Qt::LeftButton);
    QMouseEvent grow(QEvent::MouseMove, corner + QPoint(40, 30), cornerGlobal + QPoint(40, 30), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &grow);
    sendMouse(&window, QEvent::MouseButtonRelease, corner, Qt::LeftButton, Qt::NoButton);
    // The new size runs from the top-left corner to the cursor, which started 2 pixels inside.
    EXPECT_EQ(window.size(), QSize(1300 - 2 + 40, 760 - 2 + 30));
    EXPECT_EQ(window.resizeEdge(), MainWindowFrame::None);
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);

    // A press in the top zone over the title bar resizes rather than drags.
    const QPoint topEdge(600, 1);
    const QRect before = window.geometry();
    sendMouse(&window, QEvent::MouseMove, topEdge, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(window.resizeEdge(), MainWindowFrame::Top);
    sendMouse(&window, QEvent::MouseButtonPress, topEdge, Qt::LeftButton, Qt::LeftButton);
    QMouseEvent up(QEvent::MouseMove, topEdge - QPoint(0, 20), window.mapToGlobal(topEdge) - QPoint(0, 20),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &up);
    sendMouse(&window, QEvent::MouseButtonRelease, topEdge, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(window.geometry().top(), before.top() + 1 - 20);
    EXPECT_EQ(window.geometry().bottom(), before.bottom());

    // A press outside every zone and outside the title bar changes nothing.
    const QRect settled = window.geometry();
    const QPoint inside(700, 400);
    sendMouse(&window, QEvent::MouseMove, inside, Qt::NoButton, Qt::NoButton);
    sendMouse(&window, QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
    QMouseEvent wander(QEvent::MouseMove, inside + QPoint(80, 80),
                       window.mapToGlobal(inside) + QPoint(80, 80), Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(&window, &wander);
    sendMouse(&window, QEvent::MouseButtonRelease, inside, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(window.geometry(), settled);
}

TEST_F(MainWidgetTest, NoDragOrResizeWhileMaximised) {
    DMainWidget window;
    window.show();
    window.form()->pushButton_Max->click();
    ASSERT_TRUE(window.isMaximized());
    EXPECT_TRUE(window.form()->pushButton_Max->styleSheet().contains("intoMaxWindowDef.png"));
    const QPoint pos = window.pos();
    const QPoint grip(600, 20);
    sendMouse(&window, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    QMouseEvent move(QEvent::MouseMove, grip + QPoint(70, 70), window.mapToGlobal(grip) + QPoint(70, 70),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &move);
    sendMouse(&window, QEvent::MouseButtonRelease, grip, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(window.pos(), pos);

    // Nor is it resized from a zone the hover chose: pulling the corner outwards changes nothing.
    const QRect maximised = window.geometry();
    const QPoint corner(window.width() - 2, window.height() - 2);
    sendMouse(&window, QEvent::MouseMove, corner, Qt::NoButton, Qt::NoButton);
    ASSERT_EQ(window.resizeEdge(), MainWindowFrame::BottomRight);
    sendMouse(&window, QEvent::MouseButtonPress, corner, Qt::LeftButton, Qt::LeftButton);
    QMouseEvent pull(QEvent::MouseMove, corner + QPoint(60, 40), window.mapToGlobal(corner) + QPoint(60, 40),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &pull);
    sendMouse(&window, QEvent::MouseButtonRelease, corner, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(window.geometry(), maximised);
    EXPECT_EQ(window.resizeEdge(), MainWindowFrame::None);

    window.form()->pushButton_Max->click();
    EXPECT_FALSE(window.isMaximized());
    EXPECT_TRUE(window.form()->pushButton_Max->styleSheet().contains("maxWindowDef.png"));
}

QString textFor(const supportInfoStu& r, const char* path) {
    return QStringLiteral("HID#VID_%1&PID_%2#%3")
        .arg(QString::fromLatin1(r.vidText), QString::fromLatin1(r.pidText), QString::fromLatin1(path));
}

TEST_F(MainWidgetTest, NotificationsBecomeRescansAfterTheirPauseWithoutBlocking) {
    DMainWidget window;
    ASSERT_FALSE(window.supportedDevices().empty());
    const supportInfoStu& first = window.supportedDevices().front();
    QSignalSpy rescans(&window, &DMainWidget::sigDeviceRescanRequested);
    QSignalSpy into(&window, &DMainWidget::sigHidDeviceConnectChanging_Into);

    window.onDeviceArrivalText(textFor(first, "sim:a").toLower());
    // The pause runs on a timer: nothing has happened when the call returns.
    EXPECT_TRUE(window.deviceRescans().isEmpty());
    ASSERT_TRUE(MainWindowTestEnv::waitUntil([&] { return window.deviceRescans().size() == 1; }));
    EXPECT_EQ(window.deviceRescans(), QList<int>{11});
    ASSERT_EQ(into.count(), 1);
    EXPECT_EQ(into.at(0).at(0).toString(), textFor(first, "sim:a").toLower());
    EXPECT_EQ(rescans.at(0).at(1).toString(), "hidPath");

    EXPECT_FALSE(window.keyboardRemoved());
    window.onDeviceRemovalText(textFor(first, "sim:a"));
    ASSERT_TRUE(MainWindowTestEnv::waitUntil([&] { return window.deviceRescans().size() == 2; }));
    EXPECT_EQ(window.deviceRescans(), (QList<int>{11, 12}));
    EXPECT_TRUE(window.keyboardRemoved());

    // Unknown devices do nothing; a keyboard in update mode goes to the firmware slot, never on removal.
    window.onDeviceArrivalText("HID#VID_FFFF&PID_0001#/dev/hidraw7");
    window.onDeviceArrivalText("HID#VID_0416&PID_3F00#sim:boot");
    window.onDeviceRemovalText("HID#VID_1FC9&PID_F7DF#sim:boot");
    ASSERT_TRUE(MainWindowTestEnv::waitUntil([&] { return window.firmwareModeLookups() == 1; }));
    QTest::qWait(800);
    EXPECT_EQ(window.firmwareModeLookups(), 1);
    EXPECT_EQ(window.deviceRescans(), (QList<int>{11, 12}));
}

TEST_F(MainWidgetTest, FailedSdkStartOpensTheWindowAndNoDeviceChangeRescans) {
    QString keyboard;
    {
        DMainWidget started;
        ASSERT_FALSE(started.supportedDevices().empty());
        keyboard = textFor(started.supportedDevices().front(), "sim:a");
    }
    DMainWidget::setSdkStart([] { return std::array<int, 3>{0, -1, 0}; });
    DMainWidget window;
    window.show();
    EXPECT_FALSE(window.sdkStarted());
    EXPECT_TRUE(window.supportedDevices().empty());
    EXPECT_STREQ(window.macroFilePath(), "");
    char handedOut[DDataManager::pathBufferSize] = "unset";
    DDataManager::getInstance()->getMacroXmlPath(handedOut);
    EXPECT_STREQ(handedOut, "");
    EXPECT_EQ(window.JL_loadUfwData, nullptr);
    EXPECT_EQ(window.JL_queryDevicePidVid, nullptr);

    // The first arrival and removal of a supported keyboard find an empty list, not a missing one.
    window.onDeviceArrivalText(keyboard);
    window.onDeviceRemovalText(keyboard);
    // A keyboard in update mode still reaches the firmware slot: that test needs no list.
    window.onDeviceArrivalText("HID#VID_0416&PID_3F00#sim:boot");
    ASSERT_TRUE(MainWindowTestEnv::waitUntil([&] { return window.firmwareModeLookups() == 1; }));
    QTest::qWait(400);
    EXPECT_TRUE(window.deviceRescans().isEmpty());
    EXPECT_FALSE(window.keyboardRemoved());

    // The macro editor still opens over its overlay, without a file.
    window.onShowMacroPage();
    ASSERT_NE(window.macroPage(), nullptr);
    EXPECT_STREQ(window.macroPage()->macroFilePath(), "");
    window.macroPage()->on_pushButton_Close_clicked();
    flushDeletes();
    EXPECT_EQ(window.macroPage(), nullptr);
    EXPECT_EQ(window.overlay(), nullptr);
}

TEST_F(MainWidgetTest, PluggingAndUnpluggingASoftwareKeyboardRescans) {
    DMainWidget window;
    window.show();
    ASSERT_NE(window.deviceNotifier(), nullptr);
    ASSERT_TRUE(window.deviceNotifier()->simActive());
    SimKeyboardRig rig(QFile::encodeName(MainWindowTestEnv::simDir()).toStdString());
    ASSERT_TRUE(rig.add("mainwindow", "T41RGB"));
    ASSERT_TRUE(MainWindowTestEnv::waitUntil([&] { return !window.deviceRescans().isEmpty(); }))
        << "no arrival seen";
    EXPECT_EQ(window.deviceRescans(), QList<int>{11});
    EXPECT_TRUE(rig.stop("mainwindow"));
    ASSERT_TRUE(MainWindowTestEnv::waitUntil([&] { return window.deviceRescans().size() >= 2; }))
        << "no removal seen";
    EXPECT_EQ(window.deviceRescans(), (QList<int>{11, 12}));
    EXPECT_TRUE(window.keyboardRemoved());
}

} // namespace
