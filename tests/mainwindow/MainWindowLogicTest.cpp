// The main window's decisions without a window: device-change classification, the frame's zones,
// cursors, resize rules and minimum sizes, first-run settings with the autostart entry, the macro
// file check, the chip-vendor library loader and the drawn pictures.
#include "DAutoStartSetting.h"
#include "DChipVendorLibrary.h"
#include "DFirstRunSettings.h"
#include "DMacroFileCheck.h"
#include "DeviceChangeClassifier.h"
#include "MainWindowFrame.h"
#include "MainWindowIcons.h"

#include "AutoStartEntry.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <cstring>

#include <gtest/gtest.h>

namespace {

supportInfoStu record(const char* vid, const char* pid) {
    supportInfoStu r{};
    std::strncpy(r.vidText, vid, sizeof r.vidText - 1);
    std::strncpy(r.pidText, pid, sizeof r.pidText - 1);
    return r;
}

using Event = DeviceChangeClassifier::Event;

TEST(DeviceChangeClassifier, DecisionTable) {
    const std::list<supportInfoStu> supported = {record("3A5C", "0104"), record("3a5c", "0206")};
    const std::list<supportInfoStu> none;
    const std::list<supportInfoStu> blank = {record("", "")};
    const std::list<supportInfoStu> bootSupported = {record("0416", "3f00")};
    struct Case {
        const char* name;
        Event event;
        QString path;
        const std::list<supportInfoStu>* list;
        DeviceChangeDecision expected;
    } cases[] = {
        {"supported arrival", Event::Arrival, "HID#VID_3A5C&PID_0104#sim:kb", &supported, {11, false}},
        {"lower-case path matches upper-case record",
         Event::Arrival,
         "hid#vid_3a5c&pid_0104#/dev/hidraw2",
         &supported,
         {11, false}},
        {"upper-case path matches lower-case record",
         Event::Arrival,
         "HID#VID_3A5C&PID_0206#sim:d",
         &supported,
         {11, false}},
        {"supported removal", Event::Removal, "HID#VID_3A5C&PID_0104#sim:kb", &supported, {12, false}},
        {"vendor only is no match", Event::Arrival, "HID#VID_3A5C&PID_0999#sim:x", &supported, {0, false}},
        {"unknown removal does nothing",
         Event::Removal,
         "HID#VID_1234&PID_5678#sim:x",
         &supported,
         {0, false}},
        {"empty list never matches", Event::Arrival, "HID#VID_3A5C&PID_0104#sim:kb", &none, {0, false}},
        {"empty list, removal", Event::Removal, "HID#VID_3A5C&PID_0104#sim:kb", &none, {0, false}},
        {"blank record matches every path", Event::Arrival, "anything", &blank, {11, false}},
        {"update mode 0416/3f00", Event::Arrival, "HID#VID_0416&PID_3F00#sim:boot", &supported, {0, true}},
        {"update mode 1FC9/F7DF lower case",
         Event::Arrival,
         "hid#vid_1fc9&pid_f7df#/dev/hidraw9",
         &supported,
         {0, true}},
        {"update mode with an empty list",
         Event::Arrival,
         "HID#VID_0416&PID_3F00#sim:boot",
         &none,
         {0, true}},
        {"update mode removal never arms the timer",
         Event::Removal,
         "HID#VID_0416&PID_3F00#sim:boot",
         &supported,
         {0, false}},
        {"mixed pairs are not update mode",
         Event::Arrival,
         "HID#VID_0416&PID_F7DF#sim:x",
         &supported,
         {0, false}},
        {"update mode that is also supported",
         Event::Arrival,
         "HID#VID_0416&PID_3F00#sim:boot",
         &bootSupported,
         {11, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DeviceChangeClassifier::classify(c.event, c.path, *c.list), c.expected) << c.name;
    }
}

TEST(DeviceChangeClassifier, UnterminatedFieldsAreReadWithinTheirSize) {
    supportInfoStu r{};
    std::memset(r.vidText, 'A', sizeof r.vidText); // no NUL: must not run into pidText
    std::strcpy(r.pidText, "0104");
    EXPECT_FALSE(DeviceChangeClassifier::recordMatches(r, "VID_AAAA&PID_0104"));
    EXPECT_TRUE(DeviceChangeClassifier::recordMatches(r, QString(16, 'A') + "0104"));
}

TEST(MainWindowFrame, MinimumSizeByScreen) {
    EXPECT_EQ(MainWindowFrame::minimumSizeFor({2560, 1440}), QSize(1450, 810));
    EXPECT_EQ(MainWindowFrame::minimumSizeFor({1920, 1080}), QSize(1280, 715));
    EXPECT_EQ(MainWindowFrame::minimumSizeFor({1920, 1040}), QSize(1280, 715)); // with a panel
    EXPECT_EQ(MainWindowFrame::minimumSizeFor({1921, 1000}), QSize(1450, 810));
    EXPECT_EQ(MainWindowFrame::minimumSizeFor({1600, 1081}), QSize(1450, 810));
    EXPECT_EQ(MainWindowFrame::minimumSizeFor({1366, 768}), QSize(1280, 715));
}

TEST(MainWindowFrame, ResizeZonesAndCursors) {
    const QPoint tl(100, 200);
    const QPoint br(1379, 914);
    using F = MainWindowFrame;
    struct Case {
        QPoint g;
        F::Edge edge;
        Qt::CursorShape cursor;
    } cases[] = {
        {{100, 200}, F::TopLeft, Qt::SizeFDiagCursor}, // in left and top: the corner wins
        {{104, 204}, F::TopLeft, Qt::SizeFDiagCursor},
        {{1379, 914}, F::BottomRight, Qt::SizeFDiagCursor},
        {{1375, 910}, F::BottomRight, Qt::SizeFDiagCursor},
        {{102, 912}, F::BottomLeft, Qt::SizeBDiagCursor},
        {{1377, 203}, F::TopRight, Qt::SizeBDiagCursor},
        {{100, 500}, F::Left, Qt::SizeHorCursor},
        {{104, 500}, F::Left, Qt::SizeHorCursor},
        {{105, 500}, F::None, Qt::ArrowCursor},
        {{1375, 500}, F::Right, Qt::SizeHorCursor},
        {{1374, 500}, F::None, Qt::ArrowCursor},
        {{700, 202}, F::Top, Qt::SizeVerCursor},
        {{700, 205}, F::None, Qt::ArrowCursor},
        {{700, 914}, F::Bottom, Qt::SizeVerCursor},
        {{700, 909}, F::None, Qt::ArrowCursor},
        {{700, 500}, F::None, Qt::ArrowCursor},
    };
    for (const Case& c : cases) {
        const F::Edge edge = F::edgeAt(c.g, tl, br);
        EXPECT_EQ(edge, c.edge) << c.g.x() << "," << c.g.y();
        EXPECT_EQ(F::cursorFor(edge), c.cursor) << c.g.x() << "," << c.g.y();
    }
}

TEST(MainWindowFrame, ResizeRules) {
    using F = MainWindowFrame;
    const QPoint tl(100, 100);
    const QPoint br(1499, 899); // 1400 x 800
    const QSize min(1280, 715);
    // Top and left follow while there is room above the minimum, else they stay.
    EXPECT_EQ(F::resizedRect(F::Top, {700, 150}, tl, br, min), QRect(QPoint(100, 150), br));
    EXPECT_EQ(F::resizedRect(F::Top, {700, 899 - 715}, tl, br, min), QRect(tl, br));
    EXPECT_EQ(F::resizedRect(F::Left, {200, 500}, tl, br, min), QRect(QPoint(200, 100), br));
    EXPECT_EQ(F::resizedRect(F::Left, {1499 - 1280, 500}, tl, br, min), QRect(tl, br));
    // Bottom and right take the distance from the top-left corner.
    EXPECT_EQ(F::resizedRect(F::Bottom, {700, 950}, tl, br, min), QRect(100, 100, 1400, 850));
    EXPECT_EQ(F::resizedRect(F::Right, {1600, 500}, tl, br, min), QRect(100, 100, 1500, 800));
    EXPECT_EQ(F::resizedRect(F::BottomRight, {1600, 950}, tl, br, min), QRect(100, 100, 1500, 850));
    EXPECT_EQ(F::resizedRect(F::TopLeft, {50, 60}, tl, br, min), QRect(QPoint(50, 60), br));
    EXPECT_EQ(F::resizedRect(F::TopRight, {1600, 60}, tl, br, min),
              QRect(QPoint(100, 60), QPoint(1599, 899)));
    EXPECT_EQ(F::resizedRect(F::BottomLeft, {50, 950}, tl, br, min),
              QRect(QPoint(50, 100), QPoint(1499, 949)));
    EXPECT_EQ(F::resizedRect(F::None, {50, 950}, tl, br, min), QRect(tl, br));
}

TEST(MainWindowFrame, ListButtonPlacement) {
    EXPECT_EQ(MainWindowFrame::listButtonGeometry(715, true), QRect(163, 207, 10, 100));
    EXPECT_EQ(MainWindowFrame::listButtonGeometry(715, false), QRect(5, 207, 10, 100));
    // Truncation toward zero: (299 - 300) / 2 is 0, not -1.
    EXPECT_EQ(MainWindowFrame::listButtonGeometry(299, true).y(), 0);
    EXPECT_EQ(MainWindowFrame::listButtonGeometry(297, true).y(), -1);
    EXPECT_EQ(MainWindowFrame::listStripColor(true), QColor(34, 34, 58));
    EXPECT_EQ(MainWindowFrame::listStripColor(false), QColor(26, 27, 49));
}

// Settings and the autostart entry live in a temporary configuration folder.
class ConfigFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        oldConfig_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.filePath("config")));
        settingsPath_ = dir_.filePath("UserConfig/DravikConfig.ini");
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", oldConfig_); }

    QTemporaryDir dir_;
    QByteArray oldConfig_;
    QString settingsPath_;
    const QString program_ = QStringLiteral("/opt/corvyn dir/bin/corvyn");
};

TEST_F(ConfigFolder, FirstRunWritesTheKeysAndTheAutostartEntry) {
    ASSERT_TRUE(corvyn::AutoStartEntry::entryPath().startsWith(dir_.path()));
    {
        QSettings kept(settingsPath_, QSettings::IniFormat);
        const QStringList written = DFirstRunSettings::apply(kept, settingsPath_, program_);
        EXPECT_EQ(written.size(), 3);
    }
    const QSettings file(settingsPath_, QSettings::IniFormat);
    for (const char* key :
         {"AutoStart/isAutoStart", "MinimizeToTray/isMinimizeToTray", "CloseToTray/isCloseToTray"}) {
        EXPECT_TRUE(file.contains(key)) << key;
        EXPECT_TRUE(file.value(key).toBool()) << key;
    }
    EXPECT_TRUE(corvyn::AutoStartEntry::isSet());
    EXPECT_EQ(corvyn::AutoStartEntry::programPath(), program_);
}

TEST_F(ConfigFolder, ALaterRunLeavesTheUsersValues) {
    {
        QSettings user(settingsPath_, QSettings::IniFormat);
        user.setValue("AutoStart/isAutoStart", false);
        user.setValue("CloseToTray/isCloseToTray", "0");
    }
    QSettings kept(settingsPath_, QSettings::IniFormat);
    EXPECT_EQ(DFirstRunSettings::apply(kept, settingsPath_, program_),
              QStringList{"MinimizeToTray/isMinimizeToTray"});
    const QSettings file(settingsPath_, QSettings::IniFormat);
    EXPECT_FALSE(file.value("AutoStart/isAutoStart").toBool());
    EXPECT_FALSE(file.value("CloseToTray/isCloseToTray").toBool());
    EXPECT_FALSE(QFile::exists(corvyn::AutoStartEntry::entryPath())); // AutoStart false: no entry written
}

TEST_F(ConfigFolder, AutoStartOffRemovesTheEntryAndOnBringsItBack) {
    QSettings user(settingsPath_, QSettings::IniFormat);
    ASSERT_TRUE(DAutoStartSetting::apply(user, true, program_));
    ASSERT_TRUE(QFile::exists(corvyn::AutoStartEntry::entryPath()));
    EXPECT_TRUE(DAutoStartSetting::apply(user, false, program_));
    EXPECT_FALSE(QFile::exists(corvyn::AutoStartEntry::entryPath()));
    EXPECT_FALSE(QSettings(settingsPath_, QSettings::IniFormat).value("AutoStart/isAutoStart").toBool());
    EXPECT_TRUE(DAutoStartSetting::apply(user, false, program_)); // already off: still fine
    EXPECT_TRUE(DAutoStartSetting::apply(user, true, program_));
    EXPECT_TRUE(corvyn::AutoStartEntry::isSet());
}

TEST(MacroFileCheck, MissingValidAndUnparsable) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("appMacro.xml");
    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));

    DMacroFileCheck::Result r = DMacroFileCheck::ensure(path, when);
    EXPECT_EQ(r.outcome, DMacroFileCheck::Outcome::Created);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(CDravikXML_CheckStoreFile(QFile::encodeName(path).constData()), 0);

    // A valid file is left exactly as it is.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray valid = f.readAll();
    f.close();
    r = DMacroFileCheck::ensure(path, when);
    EXPECT_EQ(r.outcome, DMacroFileCheck::Outcome::Valid);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), valid);
    f.close();

    // An unparsable file is kept aside, byte for byte, and a fresh one takes its place; a second
    // one in the same second does not overwrite the first.
    const QByteArray broken = "<macros><macro index=\"1\" name=\"mine\">";
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(broken + QByteArray::number(round));
        f.close();
        r = DMacroFileCheck::ensure(path, when);
        EXPECT_EQ(r.outcome, DMacroFileCheck::Outcome::ReplacedUnparsable);
        const QString expected = path + ".bad-20260304-050607" + (round == 0 ? "" : "-2");
        EXPECT_EQ(r.movedTo, expected);
        QFile aside(expected);
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), broken + QByteArray::number(round));
        EXPECT_EQ(CDravikXML_CheckStoreFile(QFile::encodeName(path).constData()), 0);
    }
}

// The first read of a valid file this run gives the later macro of a repeated index the next index
// past the highest; the first keeps its index, which keys of layer files may name.
TEST(MacroFileCheck, AValidFileHoldingAnIndexTwiceGetsAnIndexOfItsOwnForTheLaterMacro) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("appMacro.xml");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"(<dravikStore version="1"><macro index="1" name="One"/><macro index="2" name="Two"/>)"
            R"(<macro index="2" name="Twin"/><macro index="3" name="Three"/></dravikStore>)");
    f.close();
    EXPECT_EQ(DMacroFileCheck::ensure(path).outcome, DMacroFileCheck::Outcome::Valid);
    std::vector<macroNodeInfo> nodes;
    ASSERT_EQ(CDravikXML_SelectMacroAllNodes(QFile::encodeName(path).constData(), &nodes), 0);
    EXPECT_EQ(nodes, (std::vector<macroNodeInfo>{{"1", "One"}, {"2", "Two"}, {"3", "Three"}, {"4", "Twin"}}));
}

TEST(MacroFileCheck, AFolderThatCannotBeWrittenFails) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("missing-folder/appMacro.xml");
    EXPECT_EQ(DMacroFileCheck::ensure(path).outcome, DMacroFileCheck::Outcome::Failed);
}

TEST(ChipVendorLibrary, CompletePartialAndMissing) {
    const DChipVendorLibrary::EntryPoints complete = DChipVendorLibrary::load({FAKE_JL_COMPLETE});
    EXPECT_TRUE(complete.complete());
    ASSERT_NE(complete.JL_queryDevicePidVid, nullptr);
    EXPECT_EQ(complete.JL_queryDevicePidVid('A', nullptr, 0, nullptr, 0), 42);

    const DChipVendorLibrary::EntryPoints partial = DChipVendorLibrary::load({FAKE_JL_INCOMPLETE});
    EXPECT_FALSE(partial.complete());
    EXPECT_NE(partial.JL_loadUfwData, nullptr);
    EXPECT_EQ(partial.JL_queryDevicePidVid, nullptr);

    QTemporaryDir dir;
    const DChipVendorLibrary::EntryPoints missing =
        DChipVendorLibrary::load({dir.filePath("libjl_firmware_upgrade.so"), "libcorvyn-no-such-library.so"});
    EXPECT_FALSE(missing.complete());
    EXPECT_EQ(missing.JL_loadUfwData, nullptr);
    EXPECT_EQ(missing.JL_getUfwCrc, nullptr);

    // The candidates: beside the program first, the bare name (system search) last.
    const QStringList candidates = DChipVendorLibrary::candidates("/opt/corvyn/bin");
    ASSERT_FALSE(candidates.isEmpty());
    EXPECT_EQ(candidates.first(), "/opt/corvyn/bin/libjl_firmware_upgrade.so");
    EXPECT_EQ(candidates.last(), "libjl_firmware_upgrade.so");
}

// The pictures: the right sizes, drawn (not blank), and the highlighted ones differ from those at rest.
TEST(MainWindowIcons, EveryPictureIsDrawnAtItsSize) {
    int argc = 1;
    char name[] = "icons";
    char* argv[] = {name, nullptr};
    const struct PutBack {
        QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        bool was = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
        ~PutBack() { was ? qputenv("QT_QPA_PLATFORM", platform) : qunsetenv("QT_QPA_PLATFORM"); }
    } putBack;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QList<MainWindowIcons::Picture> all = MainWindowIcons::all();
    QHash<QString, QImage> byName;
    for (const auto& p : all) {
        byName.insert(p.file, p.image);
        int opaque = 0;
        for (int y = 0; y < p.image.height(); ++y)
            for (int x = 0; x < p.image.width(); ++x)
                opaque += qAlpha(p.image.pixel(x, y)) > 128 ? 1 : 0;
        EXPECT_GT(opaque, p.image.width() * p.image.height() / 20) << p.file.toStdString();
        EXPECT_LT(opaque, p.image.width() * p.image.height()) << p.file.toStdString() << " is a filled box";
    }
    EXPECT_EQ(all.size(), 17);
    EXPECT_EQ(byName["mainpage/closeWindowDef.png"].size(), QSize(16, 16));
    EXPECT_EQ(byName["mainpage/settingDef.png"].size(), QSize(18, 18));
    EXPECT_EQ(byName["leftTopLogo.png"].size(), QSize(200, 30));
    EXPECT_EQ(byName["listCtrlHideDef.png"].size(), QSize(10, 100));
    for (const char* kind : {"setting", "minWindow", "maxWindow", "intoMaxWindow", "closeWindow"}) {
        EXPECT_NE(byName[QString("mainpage/%1Def.png").arg(kind)],
                  byName[QString("mainpage/%1Sel.png").arg(kind)])
            << kind;
    }
    EXPECT_NE(byName["listCtrlHideDef.png"], byName["listCtrlShowDef.png"]);
    // The highlighted close button is drawn in the accent colour.
    const QImage sel = byName["mainpage/closeWindowSel.png"];
    const QColor centre = QColor::fromRgba(sel.pixel(8, 8));
    EXPECT_NEAR(centre.red(), 255, 30);
    EXPECT_NEAR(centre.green(), 143, 40);
    // The title logo carries its wordmark: light text pixels right of the mark.
    const QImage logo = byName["leftTopLogo.png"];
    int light = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 40; x < 200; ++x)
            light += QColor::fromRgba(logo.pixel(x, y)).lightness() > 200 && qAlpha(logo.pixel(x, y)) > 200
                         ? 1
                         : 0;
    EXPECT_GT(light, 100);
}

} // namespace
