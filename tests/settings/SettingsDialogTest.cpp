// The settings dialog offscreen, opened by the main window as the user opens it: the values it
// reads (sound ones for a damaged or out-of-range file), auto start and close-to-tray written and
// said only when really written, the language chosen reaching the main window, the About page
// from the default configuration, the firmware information dialog, and every way of closing it
// taking the main window's overlay away.
#include "AutoStartEntry.h"
#include "CbNotice.h"
#include "DDataManager.h"
#include "DFirwareInfoItem.h"
#include "DFirwareInfoShow.h"
#include "DMainWidget.h"
#include "DMainWidgetForm.h"
#include "DSettingsDia.h"
#include "MainWindowTestEnv.h"
#include "QtLinguist.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QString settingsPath() {
    return MainWindowTestEnv::userConfigDir() + QStringLiteral("/DravikConfig.ini");
}

void flushDeletes() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

class SettingsDialog : public ::testing::Test {
protected:
    void SetUp() override {
        DMainWidget::setProcessExit([](int) {});
        DMainWidget::setSdkStart({});
        QDir().mkpath(MainWindowTestEnv::userConfigDir());
        QFile::remove(settingsPath());
        corvyn::AutoStartEntry::remove();
        openWindow(true);
        // The window's first start stored its defaults and an autostart entry: each test starts
        // from an empty settings file and no entry instead.
        writeSettings({});
        corvyn::AutoStartEntry::remove();
    }
    void TearDown() override {
        window.reset();
        flushDeletes();
        QDir(settingsPath()).removeRecursively();
        QFile::remove(settingsPath());
        QFile::remove(autostartFolder());
        QDir(autostartFolder()).removeRecursively();
    }
    static QString autostartFolder() { return QFileInfo(corvyn::AutoStartEntry::entryPath()).path(); }
    void writeSettings(const QMap<QString, QString>& values) {
        QFile file(settingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QMap<QString, QStringList> groups;
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            groups[it.key().section('/', 0, 0)] << it.key().section('/', 1) + "=" + it.value();
        for (auto it = groups.cbegin(); it != groups.cend(); ++it)
            file.write(("[" + it.key() + "]\n" + it->join("\n") + "\n").toUtf8());
    }
    // A main window of a session with or without a system tray.
    void openWindow(bool tray) {
        window.reset();
        flushDeletes();
        DMainWidget::setTrayProbe([tray] { return tray; });
        window = std::make_unique<DMainWidget>();
        window->show();
    }
    DSettingsDia* open() {
        window->form()->pushButton_Setting->click();
        return window->findChild<DSettingsDia*>();
    }
    static QVariant stored(const char* key) {
        return QSettings(settingsPath(), QSettings::IniFormat).value(key);
    }

    std::unique_ptr<DMainWidget> window;
};

TEST_F(SettingsDialog, ShowsTheStoredValuesAndSoundOnesForValuesOutOfRange) {
    const struct {
        const char* what;
        QMap<QString, QString> file;
        int languagePosition;
        int theme;
        bool autoStart, closeToTray;
    } cases[] = {
        {"nothing stored", {}, 0, 0, false, false},
        {"French, light, both on",
         {{"Language/selectLanguageIndex", "13"},
          {"Theme/selectThemeIndex", "1"},
          {"AutoStart/isAutoStart", "true"},
          {"CloseToTray/isCloseToTray", "true"}},
         11,
         1,
         true,
         true},
        {"Arabic", {{"Language/selectLanguageIndex", "7"}}, 12, 0, false, false},
        {"language 0, theme 7",
         {{"Language/selectLanguageIndex", "0"}, {"Theme/selectThemeIndex", "7"}},
         0,
         0,
         false,
         false},
        {"language 99, theme -3",
         {{"Language/selectLanguageIndex", "99"}, {"Theme/selectThemeIndex", "-3"}},
         0,
         0,
         false,
         false},
        {"words where numbers belong",
         {{"Language/selectLanguageIndex", "English"}, {"Theme/selectThemeIndex", "blue"}},
         0,
         0,
         false,
         false},
        {"blue: known, not offered", {{"Theme/selectThemeIndex", "2"}}, 0, 2, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeSettings(c.file);
        const QByteArray before = [] {
            QFile f(settingsPath());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        DSettingsDia* dialog = open();
        ASSERT_NE(dialog, nullptr);
        Ui::DSettingsDia& ui = dialog->form();
        EXPECT_EQ(ui.comboBox_Language->currentIndex(), c.languagePosition);
        EXPECT_EQ(dialog->themeIndex(), c.theme);
        EXPECT_EQ(ui.comboBox_Theme->currentText(), c.theme == 1 ? "Light" : "Dark");
        EXPECT_EQ(ui.checkBox_AutoStart->isChecked(), c.autoStart);
        EXPECT_EQ(ui.checkBox_Close->isChecked(), c.closeToTray);
        EXPECT_FALSE(ui.checkBox_UsingBgImage->isChecked());
        // Opening writes nothing and switches no language.
        QFile f(settingsPath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before);
        dialog->close();
        flushDeletes();
    }
}

TEST_F(SettingsDialog, TheFormStartsOnGeneralWithItsHiddenPartsAndTheCodesTexts) {
    DSettingsDia* dialog = open();
    ASSERT_NE(dialog, nullptr);
    Ui::DSettingsDia& ui = dialog->form();
    EXPECT_EQ(dialog->size(), QSize(700, 500));
    EXPECT_TRUE(dialog->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_TRUE(ui.pushButton_General->isChecked());
    EXPECT_EQ(ui.stackedWidget->currentWidget(), ui.page_Settings);
    for (QWidget* hidden : {static_cast<QWidget*>(ui.frame_6), static_cast<QWidget*>(ui.frame_15),
                            static_cast<QWidget*>(ui.frame_18), static_cast<QWidget*>(ui.frame_19),
                            static_cast<QWidget*>(ui.checkBox_UsingBgImage)})
        EXPECT_FALSE(hidden->isVisibleTo(dialog)) << hidden->objectName().toStdString();
    EXPECT_EQ(ui.label_Title->text(), "Settings");
    EXPECT_EQ(ui.checkBox_AutoStart->text(), "Launch applications when the system starts (Minimized)");
    EXPECT_EQ(ui.pushButton_UpgradeCheck->text(), "Firmware upgrade check");
    EXPECT_EQ(ui.comboBox_Language->count(), 15);
    EXPECT_EQ(ui.comboBox_Theme->count(), 2) << "Dark and Light; Other only for a configuration of its own";
}

// Auto start writes the session's autostart entry (the program's path quoted, then --AutoUp) and
// removes it; close-to-tray is stored; each says so.
TEST_F(SettingsDialog, AutoStartWritesAndRemovesTheEntryAndCloseToTrayIsStored) {
    DSettingsDia* dialog = open();
    ASSERT_NE(dialog, nullptr);
    Ui::DSettingsDia& ui = dialog->form();
    ui.checkBox_AutoStart->click();
    EXPECT_TRUE(stored("AutoStart/isAutoStart").toBool());
    QFile entry(corvyn::AutoStartEntry::entryPath());
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    EXPECT_TRUE(text.contains("Exec=\"" + QCoreApplication::applicationFilePath() + "\" --AutoUp\n"))
        << text.toStdString();
    EXPECT_EQ(dialog->notice()->currentText(), "Set config success");

    ui.checkBox_AutoStart->click();
    EXPECT_FALSE(QFile::exists(corvyn::AutoStartEntry::entryPath()));
    EXPECT_FALSE(stored("AutoStart/isAutoStart").toBool());
    EXPECT_TRUE(QSettings(settingsPath(), QSettings::IniFormat).contains("AutoStart/isAutoStart"));

    ui.checkBox_Close->click();
    EXPECT_TRUE(stored("CloseToTray/isCloseToTray").toBool());
    EXPECT_EQ(dialog->notice()->currentText(), "Set config success");
    ui.checkBox_Close->click();
    EXPECT_FALSE(stored("CloseToTray/isCloseToTray").toBool());
}

// The lightness of the brightest pixel of a check box as drawn: of its text, or of its box.
int brightest(QCheckBox* box, bool text) {
    // Grabbed in the dialog, on the dark background the box stands on.
    const QImage image =
        box->window()->grab(QRect(box->mapTo(box->window(), QPoint(0, 0)), box->size())).toImage();
    QStyleOptionButton option;
    option.initFrom(box);
    const int boxWidth = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).right() + 1;
    int most = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = text ? boxWidth + 2 : 0; x < (text ? image.width() : boxWidth); ++x)
            most = std::max(most, image.pixelColor(x, y).lightness());
    return most;
}

// Without a system tray closing quits: close-to-tray shows that it cannot apply, off and disabled
// with a tip, in the language chosen; the stored choice is kept for a session that has a tray.
TEST_F(SettingsDialog, WithoutATrayCloseToTrayCannotApplyAndTheStoredChoiceWaits) {
    QtLinguist linguist(QStringLiteral(CORVYN_QM_DIR));
    DDataManager::getInstance()->setLanguageLoader([&](int language) { return linguist.load(language); });
    for (const char* storedChoice : {"true", "false"}) {
        SCOPED_TRACE(storedChoice);
        const bool on = QString(storedChoice) == "true";
        writeSettings({{"CloseToTray/isCloseToTray", storedChoice}, {"Language/selectLanguageIndex", "3"}});
        openWindow(false);
        DSettingsDia* dialog = open();
        ASSERT_NE(dialog, nullptr);
        QCheckBox* box = dialog->form().checkBox_Close;
        EXPECT_FALSE(box->isEnabled());
        EXPECT_FALSE(box->isChecked());
        EXPECT_EQ(box->toolTip(), "There is no system tray here: closing the window quits the program");
        // It looks disabled: its text and box dimmer than when it can be used.
        const int text = brightest(box, true), square = brightest(box, false);
        box->setEnabled(true);
        EXPECT_LT(text + 40, brightest(box, true));
        EXPECT_LT(square + 40, brightest(box, false));
        box->setEnabled(false);
        QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_FALSE(box->isChecked());
        // The tip follows the language.
        dialog->form().comboBox_Language->setCurrentIndex(0); // 简体中文
        EXPECT_EQ(box->toolTip(),
                  QObject::tr("There is no system tray here: closing the window quits the program"));
        EXPECT_NE(box->toolTip(), "There is no system tray here: closing the window quits the program");
        EXPECT_FALSE(box->isEnabled());
        dialog->form().comboBox_Language->setCurrentIndex(1); // English
        dialog->close();
        EXPECT_EQ(stored("CloseToTray/isCloseToTray").toBool(), on);

        openWindow(true);
        dialog = open();
        ASSERT_NE(dialog, nullptr);
        box = dialog->form().checkBox_Close;
        EXPECT_TRUE(box->isEnabled());
        EXPECT_EQ(box->isChecked(), on);
        EXPECT_TRUE(box->toolTip().isEmpty());
        dialog->close();
        flushDeletes();
    }
    DDataManager::getInstance()->setLanguageLoader(nullptr);
    linguist.load(QtLinguist::English);
}

// What cannot be stored is said, and the boxes keep showing what is really in effect.
// Users double-click buttons. The answer of the firmware check is said once, below the button, where
// a further click cannot take it away; once it is gone, a click asks again.
TEST_F(SettingsDialog, TheFirmwareCheckSaysItsAnswerOnceAndLeavesItInView) {
    DSettingsDia* dialog = open();
    ASSERT_NE(dialog, nullptr);
    QPushButton* check = dialog->form().pushButton_UpgradeCheck;
    static QStringList said;
    said.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            if (text.contains("No upgradeable devices found"))
                said << text;
        });
    QTest::mouseClick(check, Qt::LeftButton);
    QTest::mouseClick(check, Qt::LeftButton);
    qInstallMessageHandler(previous);
    EXPECT_EQ(said.size(), 1) << said.join('\n').toStdString();
    CbNotice* notice = dialog->notice();
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->currentText(), "No upgradeable devices found");
    const QRect button(check->mapTo(dialog, QPoint(0, 0)), check->size());
    EXPECT_FALSE(notice->geometry().intersects(button));

    notice->hide();
    QSignalSpy asked(dialog, &DSettingsDia::sigFirmwareUpgradeCheck);
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_EQ(asked.count(), 1);
    EXPECT_TRUE(notice->isVisible());
}

TEST_F(SettingsDialog, AWriteThatFailsIsSaidAndNotShownAsDone) {
    // No folder can be made for the autostart entry where a file of that name stands.
    QDir(autostartFolder()).removeRecursively();
    {
        QFile blocker(autostartFolder());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    DSettingsDia* dialog = open();
    ASSERT_NE(dialog, nullptr);
    Ui::DSettingsDia& ui = dialog->form();
    ui.checkBox_AutoStart->click();
    EXPECT_FALSE(ui.checkBox_AutoStart->isChecked());
    EXPECT_EQ(dialog->notice()->currentText(), "Set config failed");
    EXPECT_FALSE(corvyn::AutoStartEntry::isSet());
    EXPECT_FALSE(stored("AutoStart/isAutoStart").toBool())
        << "the setting does not claim an entry that is not there";
    dialog->close();
    flushDeletes();
    QFile::remove(autostartFolder());

    // A settings file that cannot be written (a folder stands in its place).
    QFile::remove(settingsPath());
    ASSERT_TRUE(QDir().mkpath(settingsPath()));
    dialog = open();
    ASSERT_NE(dialog, nullptr);
    dialog->form().checkBox_Close->click();
    EXPECT_EQ(dialog->notice()->currentText(), "Set config failed");
    EXPECT_FALSE(dialog->form().checkBox_Close->isChecked());
    dialog->form().checkBox_AutoStart->click();
    EXPECT_EQ(dialog->notice()->currentText(), "Set config failed");
    EXPECT_FALSE(dialog->form().checkBox_AutoStart->isChecked());
    EXPECT_FALSE(corvyn::AutoStartEntry::isSet())
        << "the entry is taken back when its setting cannot be stored";
}

// Combo position -> stored number -> catalogue loaded -> the main window speaks the language.
TEST_F(SettingsDialog, AChosenLanguageIsStoredLoadedAndReachesTheMainWindow) {
    QtLinguist linguist(QStringLiteral(CORVYN_QM_DIR));
    DDataManager::getInstance()->setLanguageLoader([&](int language) { return linguist.load(language); });
    writeSettings({{"Language/selectLanguageIndex", "3"}});
    ASSERT_TRUE(linguist.load(QtLinguist::English));
    window->omUpdataAllUI();
    auto* tip = window->findChild<QLabel*>("label_Tip");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->text(), "Device not connected");

    DSettingsDia* dialog = open();
    ASSERT_NE(dialog, nullptr);
    Ui::DSettingsDia& ui = dialog->form();
    ASSERT_EQ(ui.comboBox_Language->currentText(), "English");
    QSignalSpy updated(dialog, &DSettingsDia::sigUpdataAllUI);
    ui.comboBox_Language->setCurrentIndex(0); // 简体中文
    EXPECT_EQ(stored("Language/selectLanguageIndex").toInt(), 1);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(tip->text(), QString::fromUtf8("设备未连接"));
    EXPECT_EQ(ui.comboBox_Theme->count(), 2) << "the theme list is filled again, not doubled";
    EXPECT_EQ(ui.comboBox_Language->itemText(1), "English") << "the names stay as they are";

    // Japanese by position 5 is stored as 4.
    ui.comboBox_Language->setCurrentIndex(5);
    EXPECT_EQ(stored("Language/selectLanguageIndex").toInt(), 4);
    ui.comboBox_Language->setCurrentIndex(1);
    EXPECT_EQ(stored("Language/selectLanguageIndex").toInt(), 3);
    EXPECT_EQ(tip->text(), "Device not connected");
    dialog->close();
    DDataManager::getInstance()->setLanguageLoader(nullptr);
    linguist.load(QtLinguist::English);
}

// The line between the General/About column and the pages stands on the column's side facing the
// pages, in either reading direction and after a language change turns the direction.
TEST_F(SettingsDialog, TheColumnsLineStandsBetweenTheColumnAndThePages) {
    DSettingsDia* dialog = open();
    ASSERT_NE(dialog, nullptr);
    Ui::DSettingsDia& ui = dialog->form();
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft, Qt::LeftToRight}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        QApplication::setLayoutDirection(direction);
        QCoreApplication::processEvents();
        ASSERT_EQ(ui.frame_3->layoutDirection(), direction);
        const bool pagesOnTheLeft =
            ui.stackedWidget->mapTo(dialog, QPoint(0, 0)).x() < ui.frame_3->mapTo(dialog, QPoint(0, 0)).x();
        EXPECT_EQ(pagesOnTheLeft, direction == Qt::RightToLeft);
        // The line's colour in the column's edge facing the pages from top to bottom (the General
        // and About buttons keep clear of it), and nowhere else across the middle of the column.
        const QImage image = ui.frame_3->grab().toImage();
        const int edge = pagesOnTheLeft ? 1 : image.width() - 2;
        int covered = 0;
        for (int y = 0; y < image.height(); ++y)
            covered += image.pixelColor(edge, y) == QColor(52, 52, 86) ? 0 : 1;
        EXPECT_EQ(covered, 0) << "rows of the line covered";
        QList<int> line;
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, image.height() / 2) == QColor(52, 52, 86))
                line << x;
        }
        const QList<int> facingThePages =
            pagesOnTheLeft ? QList<int>{0, 1, 2}
                           : QList<int>{image.width() - 3, image.width() - 2, image.width() - 1};
        EXPECT_EQ(line, facingThePages);
    }
    dialog->close();
}

TEST_F(SettingsDialog, TheAboutPageShowsTheDefaultConfigurationsVersionCompanyAndLink) {
    DSettingsDia* dialog = open();
    ASSERT_NE(dialog, nullptr);
    Ui::DSettingsDia& ui = dialog->form();
    ui.pushButton_About->click();
    EXPECT_EQ(ui.stackedWidget->currentWidget(), ui.page_TipInfo);
    EXPECT_EQ(ui.label_AppVersion->text(), "V_2.01.01");
    EXPECT_EQ(ui.label_AppName->text(), "Corvyn");
    EXPECT_EQ(ui.label_Copyright->text(), "Copyright (C) 2024 Corvyn. All rights reserved.");
    EXPECT_EQ(dialog->companyLink(), "https://corvyn.example");
    EXPECT_TRUE(ui.label_Link->isVisibleTo(dialog));
    EXPECT_TRUE(ui.label_Link->text().contains("<a href=\"Company|Corvyn|\">"))
        << ui.label_Link->text().toStdString();
    EXPECT_TRUE(ui.label_Link->text().contains("color:rgb(255,143,31);\">Corvyn</span>"));
    ui.pushButton_General->click();
    EXPECT_EQ(ui.stackedWidget->currentWidget(), ui.page_Settings);
}

// A left double-click on the logo opens the firmware information modally, loaded 200 ms later;
// a single click or a right double-click does nothing.
TEST_F(SettingsDialog, ALeftDoubleClickOnTheLogoOpensTheFirmwareInformation) {
    DSettingsDia* dialog = open();
    ASSERT_NE(dialog, nullptr);
    QWidget* logo = dialog->form().frame_LogoSet;
    const auto send = [&](QEvent::Type type, Qt::MouseButton button) {
        QMouseEvent event(type, QPointF(5, 5), logo->mapToGlobal(QPoint(5, 5)), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(logo, &event);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonDblClick, Qt::RightButton);
    EXPECT_EQ(dialog->findChild<DFirwareInfoShow*>(), nullptr);

    int rowsSeen = -1;
    bool modal = false;
    QTimer::singleShot(400, [&] {
        auto* info = dialog->findChild<DFirwareInfoShow*>();
        if (info == nullptr)
            return;
        modal = info->isModal() && QApplication::activeModalWidget() == info;
        rowsSeen = info->rows().size();
        info->showInfoMap({{"X-B-C", "V2---"}, {"A", "V1---"}});
        const QList<DFirwareInfoItem*> rows = info->rows();
        if (rows.size() == 2 && rows[0]->titleLabel()->text() == "A" &&
            rows[1]->titleLabel()->text() == "B-C" && rows[1]->textLabel()->text() == "V2---")
            rowsSeen += 100;
        info->reject();
    });
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    EXPECT_TRUE(modal);
    EXPECT_EQ(rowsSeen, 100) << "no devices: an empty list after the load; then two rows in title order";
    EXPECT_NE(dialog->findChild<DFirwareInfoShow*>(), nullptr) << "it stays a child of the settings dialog";
}

// Close button, Escape and a close by the window system each take the overlay away, once.
TEST_F(SettingsDialog, EveryCloseAnnouncesItselfOnceAndTheOverlayGoes) {
    for (const char* how : {"button", "escape", "window system"}) {
        SCOPED_TRACE(how);
        DSettingsDia* dialog = open();
        ASSERT_NE(dialog, nullptr);
        QPointer<QWidget> overlay = window->overlay();
        ASSERT_TRUE(overlay && overlay->isVisible());
        QSignalSpy closed(dialog, &DSettingsDia::sigSettingsWindowClose);
        if (QString(how) == "button")
            dialog->form().pushButton_Close->click();
        else if (QString(how) == "escape")
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->close();
        EXPECT_EQ(closed.count(), 1);
        EXPECT_TRUE(overlay.isNull() || !overlay->isVisible());
        flushDeletes();
        EXPECT_EQ(window->findChild<DSettingsDia*>(), nullptr);
    }
}

} // namespace
