// The data object as the pages meet it: created on first use in a temporary home, its start-up
// writes, fonts, themes, paths, key tables, current key and the hook relay.
#include "DAppllication.h"
#include "DDataManager.h"
#include "rainbowColors.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstring>
#include <string>

namespace {

// Everything the data object touches lands in this folder; it is created before the data object.
QTemporaryDir& sandbox() {
    static QTemporaryDir* dir = [] {
        auto* d = new QTemporaryDir();
        qputenv("HOME", d->filePath("home").toUtf8());
        qputenv("XDG_DATA_HOME", d->filePath("data").toUtf8());
        qputenv("XDG_CONFIG_HOME", d->filePath("config").toUtf8());
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return d;
    }();
    return *dir;
}

DDataManager* data() {
    sandbox();
    static int argc = 1;
    static char name[] = "corvyn";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        auto* a = new QApplication(argc, argv);
        QApplication::setApplicationName("corvyn");
        DAppllication::applyApplicationFont();
        return a;
    }();
    Q_UNUSED(app)
    return DDataManager::getInstance();
}

TEST(DataObject, OneInstanceThatPreparedTheUserFolderAndFile) {
    DDataManager* d = data();
    EXPECT_EQ(d, DDataManager::getInstance());
    const QString config = sandbox().filePath("data/corvyn/UserConfig");
    EXPECT_EQ(d->getUserConfigDir(), config);
    EXPECT_TRUE(QDir(config).exists());
    const QSettings user(config + "/DravikConfig.ini", QSettings::IniFormat);
    EXPECT_EQ(user.value("Theme/selectThemeIndex").toString(), "0");
    EXPECT_EQ(user.value("ThemeBgImage/BgImageIsUsing").toString(), "false");
    EXPECT_EQ(user.value("oldVersion/VersionInfo").toString(), "V_2.01.01");
    EXPECT_EQ(d->getAppDirPath(), QCoreApplication::applicationDirPath());
    EXPECT_FALSE(d->isMyselfConfig());
    EXPECT_FALSE(d->getLightSynchronize());
}

TEST(DataObject, StateBeforeAnyUse) {
    DDataManager* d = data();
    EXPECT_EQ(d->getCurrentKeyCode(), -1);
    EXPECT_TRUE(d->getCurrentKeyName().isEmpty());
    EXPECT_EQ(d->getProfileIndex(), 1);
    EXPECT_EQ(d->getKeyFunctionDetail(), "Unknow");
    EXPECT_TRUE(d->getKeyNameMap().isEmpty());
    EXPECT_TRUE(d->getVkToHidMap().isEmpty());
    EXPECT_TRUE(d->getKeyButtonMap().isEmpty());
    EXPECT_TRUE(d->getKeyButtonList().isEmpty());
    EXPECT_EQ(d->getKeySelectFrame(), nullptr);
    char path[DDataManager::pathBufferSize];
    std::memset(path, 'x', sizeof(path));
    d->getMacroXmlPath(path);
    EXPECT_STREQ(path, ""); // never garbage, even before the first set
    for (const char* model : {"", "T41RGB", "whatever"}) {
        EXPECT_EQ(d->getSoftKeyboardLayoutNum(model), 31);
    }
}

TEST(DataObject, CurrentKeySignalsOnSetButNotOnClear) {
    DDataManager* d = data();
    QSignalSpy spy(d, &DDataManager::sigKeyButtonClickedReturnKeyCodeAndKeyChar);
    d->setCurrentKey(4, "A");
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 4);
    EXPECT_EQ(spy.at(0).at(1).toString(), "A");
    EXPECT_EQ(d->getCurrentKeyCode(), 4);
    EXPECT_EQ(d->getCurrentKeyName(), "A");
    d->setCurrentKey(-10, "Fn");
    EXPECT_EQ(spy.count(), 2);
    d->clearCurrentKey();
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(d->getCurrentKeyCode(), -1);
    EXPECT_TRUE(d->getCurrentKeyName().isEmpty());
}

TEST(DataObject, PathsAreCopiedAndOverlongOnesRefusedWhole) {
    DDataManager* d = data();
    ASSERT_TRUE(d->setProfileXmlPath("/home/u/.local/share/corvyn/UserConfig/T41/layer1.xml"));
    char out[DDataManager::pathBufferSize];
    d->getProfileXmlPath(out);
    EXPECT_STREQ(out, "/home/u/.local/share/corvyn/UserConfig/T41/layer1.xml");

    const std::string longest(DDataManager::pathBufferSize - 1, 'p');
    EXPECT_TRUE(d->setMacroXmlPath(longest.c_str()));
    d->getMacroXmlPath(out);
    EXPECT_EQ(std::string(out), longest);
    const std::string tooLong(DDataManager::pathBufferSize, 'q');
    EXPECT_FALSE(d->setMacroXmlPath(tooLong.c_str()));
    d->getMacroXmlPath(out);
    EXPECT_EQ(std::string(out), longest); // unchanged, not cut
    EXPECT_FALSE(d->setProfileXmlPath(nullptr));

    d->setProfileIndex(7);
    EXPECT_EQ(d->getProfileIndex(), 7);
    d->setProfileIndex(1);
}

TEST(DataObject, KeyTablesAreReplacedWholeAndHandedOutAsCopies) {
    DDataManager* d = data();
    d->setKeyNameMap({{4, "A"}, {-10, "Fn"}});
    d->setVkToHidMap({{0x41, 4}});
    QMap<int, QString> names = d->getKeyNameMap();
    names.insert(5, "B");
    EXPECT_EQ(d->getKeyNameMap().size(), 2);
    d->setKeyNameMap({{5, "B"}});
    EXPECT_EQ(d->getKeyNameMap(), (QMap<int, QString>{{5, "B"}}));
    EXPECT_EQ(d->getVkToHidMap().value(0x41), 4);
    d->setKeyNameMap({});
    d->setVkToHidMap({});
}

TEST(DataObject, HookRelayReturnsWhatTheReceiverStored) {
    DDataManager* d = data();
    // Nobody connected: the last stored result (initially false).
    EXPECT_FALSE(d->ctrlMacroRecordHook(true));
    auto connection = QObject::connect(
        d, &DDataManager::sigHookRuningStrtusCtrl_MacroRecord, d,
        [d](bool start) { d->setHookCtrlResult(start); }, Qt::DirectConnection);
    EXPECT_TRUE(d->ctrlMacroRecordHook(true));
    EXPECT_FALSE(d->ctrlMacroRecordHook(false));
    QObject::disconnect(connection);
    d->setHookCtrlResult(true);
    EXPECT_TRUE(d->ctrlMacroRecordHook(false));
    d->setHookCtrlResult(false);

    QSignalSpy keys(d, &DDataManager::sigRecviveStreamEX_MacroKeyboard);
    d->sendMacroKeyboardEvent(0x41, 0x1E, 1, 0x80);
    ASSERT_EQ(keys.count(), 1);
    EXPECT_EQ(keys.at(0).at(0).toInt(), 0x41);
    EXPECT_EQ(keys.at(0).at(1).toInt(), 0x1E);
    EXPECT_EQ(keys.at(0).at(2).toInt(), 1);
    EXPECT_EQ(keys.at(0).at(3).toInt(), 0x80);
    int seen = 0;
    QObject::connect(d, &DDataManager::sigRecviveStreamEX_MacroMouse, d, [&](int n, WPARAM w, LPARAM l) {
        seen = n;
        EXPECT_EQ(w, WPARAM(0x201));
        EXPECT_EQ(l, LPARAM(-5));
    });
    d->sendMacroMouseEvent(3, 0x201, -5);
    EXPECT_EQ(seen, 3);
}

TEST(Fonts, KindsFollowTheThemeFontFlag) {
    DDataManager* d = data();
    d->setTheme(0);
    d->setUseThemeFont(true);
    const QFont bold = d->getFont(0);
    const QFont normal = d->getFont(1);
    EXPECT_EQ(bold.family(), "Microsoft YaHei");
    EXPECT_EQ(bold.pointSize(), 10);
    EXPECT_EQ(bold.weight(), 75);
    EXPECT_FALSE(bold.italic());
    EXPECT_EQ(normal.family(), "Microsoft YaHei");
    EXPECT_EQ(normal.pointSize(), 10);
    EXPECT_EQ(normal.weight(), 50);

    // The default family font: the application font (pixel size 12) with the design's family.
    const QFont other = d->getFont(5);
    EXPECT_EQ(other.family(), "Microsoft YaHei");
    EXPECT_EQ(other.pixelSize(), 12);
    EXPECT_EQ(d->getFont(-1), other);
    EXPECT_NE(d->getFont(0), other);

    d->setUseThemeFont(false);
    for (int kind : {0, 1, 2, 5}) {
        EXPECT_EQ(d->getFont(kind), other) << kind;
    }
    d->setUseThemeFont(true);
}

TEST(Fonts, DesignFamilyIsDrawnInItsStandIns) {
    data();
    const QStringList substitutes = QFont::substitutes("Microsoft YaHei");
    ASSERT_FALSE(substitutes.isEmpty());
    EXPECT_EQ(QFont::substitutes(QString::fromUtf8("微软雅黑")), substitutes);
    EXPECT_EQ(QFont::substitutes("Microsoft Yahei"), substitutes);
    // Qt keeps the names in lower case.
    EXPECT_EQ(QFontInfo(QFont("Microsoft YaHei")).family().toLower(), substitutes.first());
    EXPECT_EQ(QFontInfo(data()->getFont(0)).family().toLower(), substitutes.first());
    EXPECT_TRUE(substitutes.contains("Noto Sans CJK SC", Qt::CaseInsensitive));
}

TEST(Themes, FallbacksAndTheAlphaRule) {
    DDataManager* d = data();
    d->setBgImageUsing(false);
    for (int index : {0, 7, -1}) {
        d->setTheme(index);
        const themeColorInfo t = d->getThemeColorInfo();
        EXPECT_EQ(t.TextDefaultColor, "205,205,205") << index;
        EXPECT_EQ(t.MainWidgetBgColor, "30,30,30") << index;
        EXPECT_EQ(t.TextFont, "Microsoft YaHei") << index;
    }
    d->setTheme(1);
    EXPECT_EQ(d->getThemeColorInfo().AllBgColor, "180,180,180");
    EXPECT_EQ(d->getThemeColorInfo().HomeBgColor, "240,240,240");

    // The flag is read at load time: it takes effect with the next setTheme.
    d->setBgImageUsing(true);
    EXPECT_EQ(d->getThemeColorInfo().HomeBgColor, "240,240,240");
    EXPECT_EQ(d->filterThemeColor("1,2,3,4"), "1,2,3,4");
    d->setTheme(1);
    EXPECT_EQ(d->getThemeColorInfo().HomeBgColor, "240,240,240,1");
    d->setBgImageUsing(false);
    EXPECT_EQ(d->filterThemeColor("1,2,3,4"), "1,2,3");

    // "Other" without its own configuration: the absent resource, so empty colours and family,
    // and the text fonts fall back to the platform family at 10 points.
    d->setTheme(4);
    EXPECT_TRUE(d->getThemeColorInfo().AllBgColor.isEmpty());
    EXPECT_TRUE(d->getThemeColorInfo().TextFont.isEmpty());
    EXPECT_EQ(d->getFont(0).pointSize(), 10);
    EXPECT_EQ(d->getFont(0).weight(), 75);
    d->setTheme(0);
}

TEST(Themes, RainbowRunsRedToMagentaOpaque) {
    ASSERT_EQ(rainbowColors.size(), 11u);
    EXPECT_EQ(rainbowColors.front(), QColor(255, 0, 0));
    EXPECT_EQ(rainbowColors[5], QColor(0, 255, 128));
    EXPECT_EQ(rainbowColors.back(), QColor(255, 0, 255));
    for (const QColor& c : rainbowColors) {
        EXPECT_EQ(c.alpha(), 255);
    }
}

} // namespace
