// Settings at start-up, theme files and their colour filter, the files found beside the program,
// and the language table and loading. Plain logic on temporary files; no windows.
#include "DProgramFiles.h"
#include "DStartupSettings.h"
#include "DThemeLoader.h"
#include "QtLinguist.h"
#include "themeColorInfo.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace {

QCoreApplication* app() {
    static int argc = 1;
    static char name[] = "test_app_settings";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* instance = new QCoreApplication(argc, argv);
    return instance;
}

void writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QString defaultConfig() {
    return QString::fromLatin1(DStartupSettings::defaultConfigPath);
}

// ---- user settings at start-up ----

TEST(StartupSettings, FirstRunWritesDefaults) {
    QTemporaryDir dir;
    const QString user = dir.filePath("UserConfig/DravikConfig.ini");
    const DStartupValues values = DStartupSettings::apply(user, defaultConfig());
    EXPECT_EQ(values.themeIndex, 0);
    EXPECT_FALSE(values.bgImageUsing);
    EXPECT_FALSE(values.myselfConfig);
    EXPECT_FALSE(values.lightSynchronize);
    EXPECT_EQ(values.appVersion, "V_2.01.01");

    const QSettings written(user, QSettings::IniFormat);
    EXPECT_EQ(written.value("Theme/selectThemeIndex").toString(), "0");
    EXPECT_EQ(written.value("ThemeBgImage/BgImageIsUsing").toString(), "false");
    EXPECT_EQ(written.value("oldVersion/VersionInfo").toString(), "V_2.01.01");
    // Only the keys the start-up owns: language and tray keys belong to others.
    EXPECT_EQ(written.allKeys().size(), 3);
}

struct KeptCase {
    const char* name;
    QByteArray userFile;
    int themeIndex;
    bool bgImage;
    const char* storedTheme;
};

TEST(StartupSettings, KeepsPresentValuesAndMendsOnlyWhatTheDesignSays) {
    const KeptCase cases[] = {
        {"kept", "[Theme]\nselectThemeIndex=1\n[ThemeBgImage]\nBgImageIsUsing=true\n", 1, true, "1"},
        {"bool as number", "[Theme]\nselectThemeIndex=3\n[ThemeBgImage]\nBgImageIsUsing=1\n", 3, true, "3"},
        {"other without own config", "[Theme]\nselectThemeIndex=4\n", 0, false, "0"},
        {"only background key", "[ThemeBgImage]\nBgImageIsUsing=true\n", 0, true, "0"},
        {"out of range kept", "[Theme]\nselectThemeIndex=9\n", 9, false, "9"},
    };
    for (const KeptCase& c : cases) {
        QTemporaryDir dir;
        const QString user = dir.filePath("DravikConfig.ini");
        writeFile(user, c.userFile + "[Language]\nselectLanguageIndex=13\n[AutoStart]\nisAutoStart=false\n");
        const DStartupValues values = DStartupSettings::apply(user, defaultConfig());
        EXPECT_EQ(values.themeIndex, c.themeIndex) << c.name;
        EXPECT_EQ(values.bgImageUsing, c.bgImage) << c.name;
        const QSettings written(user, QSettings::IniFormat);
        EXPECT_EQ(written.value("Theme/selectThemeIndex").toString(), c.storedTheme) << c.name;
        // Keys of other owners are left exactly as they were.
        EXPECT_EQ(written.value("Language/selectLanguageIndex").toString(), "13") << c.name;
        EXPECT_EQ(written.value("AutoStart/isAutoStart").toString(), "false") << c.name;
    }
}

TEST(StartupSettings, RecordedVersionFollowsTheDefaultConfiguration) {
    QTemporaryDir dir;
    const QString user = dir.filePath("DravikConfig.ini");
    writeFile(user, "[oldVersion]\nVersionInfo=V_1.02.00\n");
    DStartupSettings::apply(user, defaultConfig());
    EXPECT_EQ(QSettings(user, QSettings::IniFormat).value("oldVersion/VersionInfo").toString(), "V_2.01.01");

    // A default configuration without the version key falls back to V_1.00.00.
    const QString bare = dir.filePath("bare.ini");
    writeFile(bare, "[MyselfConfig]\nuserConfig=true\n[LightSynchronize]\nisSynchronize=true\n");
    writeFile(user, "[Theme]\nselectThemeIndex=4\n");
    const DStartupValues values = DStartupSettings::apply(user, bare);
    EXPECT_EQ(values.appVersion, "V_1.00.00");
    EXPECT_TRUE(values.myselfConfig);
    EXPECT_TRUE(values.lightSynchronize);
    EXPECT_EQ(values.themeIndex, 4); // "Other" is allowed by this configuration
    const QSettings written(user, QSettings::IniFormat);
    EXPECT_EQ(written.value("oldVersion/VersionInfo").toString(), "V_1.00.00");
    EXPECT_EQ(written.value("Theme/selectThemeIndex").toString(), "4");
}

TEST(DefaultConfiguration, ShipsEveryKeyWithItsValue) {
    app();
    DStartupSettings::apply(QTemporaryDir().filePath("x.ini"), defaultConfig()); // registers the resources
    QSettings config(defaultConfig(), QSettings::IniFormat);
    config.setIniCodec("UTF-8");
    const QStringList keys = {"AppVersion/Version",
                              "AppVersion/BuildPackageDate",
                              "CompanyName/ComName",
                              "Copyright/CopyrightStr",
                              "CompanyLink/ComLink",
                              "CompanyLinkFrame/showStatus",
                              "MainPageCompanyLink/ComLink",
                              "MainPageCompanyLinkEN/ComLink",
                              "MainPageCompanyLinkFrame/showStatus",
                              "UseLocalFont/useFontStatus",
                              "MyselfConfig/userConfig",
                              "LightSynchronize/isSynchronize",
                              "AppIndexNum/CurrentAppIndexNum",
                              "SupportAnimation/isSupportAnimation"};
    for (const QString& key : keys) {
        EXPECT_TRUE(config.contains(key)) << key.toStdString();
    }
    EXPECT_EQ(config.value("AppVersion/Version").toString(), "V_2.01.01");
    EXPECT_TRUE(config.value("AppVersion/BuildPackageDate").toString().startsWith("V_2.01.01"));
    EXPECT_TRUE(config.value("CompanyLinkFrame/showStatus").toBool());
    EXPECT_TRUE(config.value("UseLocalFont/useFontStatus").toBool());
    EXPECT_FALSE(config.value("MyselfConfig/userConfig").toBool());
    EXPECT_FALSE(config.value("LightSynchronize/isSynchronize").toBool());
    EXPECT_EQ(config.value("AppIndexNum/CurrentAppIndexNum").toInt(), 0);
}

// ---- themes ----

TEST(ThemeFiles, IndexChoosesTheFile) {
    const struct {
        int index;
        bool myself;
        const char* file;
    } cases[] = {
        {0, false, ":/images/StyleQss/BlackThemeConfig.ini"},
        {1, false, ":/images/StyleQss/LightThemeConfig.ini"},
        {2, false, ":/images/StyleQss/BlueThemeConfig.ini"},
        {3, false, ":/images/StyleQss/PinkThemeConfig.ini"},
        {4, false, ":/images/StyleQss/OtherThemeConfig.ini"},
        {4, true, "/opt/corvyn/configDir/OtherThemeConfig.ini"},
        {7, false, ":/images/StyleQss/BlackThemeConfig.ini"},
        {-1, true, ":/images/StyleQss/BlackThemeConfig.ini"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DThemeLoader::themeFilePath(c.index, c.myself, "/opt/corvyn"), c.file) << c.index;
    }
}

TEST(ThemeFiles, AlphaIsDroppedUnlessABackgroundImageIsUsed) {
    const struct {
        const char* in;
        bool bgImage;
        const char* out;
    } cases[] = {
        {"30,30,30,128", false, "30,30,30"},
        {"30,30,30,128", true, "30,30,30,128"},
        {"205,205,205", false, "205,205,205"},
        {"1,2,3,4,5", false, "1,2,3,4,5"},
        {"", false, ""},
        {",,,", false, ",,"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DThemeLoader::filterThemeColor(c.in, c.bgImage), c.out) << c.in << " bg " << c.bgImage;
    }
}

TEST(ThemeFiles, ShippedThemesCarryAll67ColoursAndTheTellingValues) {
    app();
    ASSERT_EQ(themeColorInfo::colourFields().size(), 67u);
    QSet<QString> keys;
    for (const auto& field : themeColorInfo::colourFields()) {
        keys.insert(QLatin1String(field.key));
    }
    EXPECT_EQ(keys.size(), 67);

    struct Expect {
        const char* key;
        const char* dark;
        const char* light;
    };
    const Expect telling[] = {
        {"TextDefaultColor", "205,205,205", "140,140,140"},
        {"AllBgColor", "50,50,50", "180,180,180"},
        {"AllThemeColor", "255,49,53", "255,49,53"},
        {"TextCheckedColor", "255,49,53", "255,49,53"},
        {"HomeDeviceItemBorderColor", "255,49,53", "255,49,53"},
        {"DeviceKeyHaveCustomColor", "255,49,53", "255,49,53"},
        {"DeviceKeyClickedColor", "255,128,0", "255,128,0"},
        {"MainWidgetBgColor", "30,30,30,128", "240,240,240,128"},
        {"HomeBgColor", "30,30,30,1", "240,240,240,1"},
        {"DeviceListAreaDefaultBgColor", "255,49,53,128", "255,49,53,128"},
    };
    for (bool bgImage : {true, false}) {
        const themeColorInfo dark = DThemeLoader::load(DThemeLoader::themeFilePath(0, false, {}), bgImage);
        const themeColorInfo light = DThemeLoader::load(DThemeLoader::themeFilePath(1, false, {}), bgImage);
        for (int i = 0; i < themeColorInfo::colourCount; ++i) {
            const char* key = themeColorInfo::colourFields()[static_cast<std::size_t>(i)].key;
            EXPECT_FALSE(dark.colour(i).isEmpty()) << "Dark lacks " << key;
            EXPECT_FALSE(light.colour(i).isEmpty()) << "Light lacks " << key;
            // Three or four components 0-255.
            for (const themeColorInfo* theme : {&dark, &light}) {
                const QStringList parts = theme->colour(i).split(',');
                EXPECT_TRUE(parts.size() == 3 || (bgImage && parts.size() == 4)) << key;
                for (const QString& part : parts) {
                    bool ok = false;
                    const int v = part.toInt(&ok);
                    EXPECT_TRUE(ok && v >= 0 && v <= 255) << key;
                }
            }
        }
        for (const Expect& e : telling) {
            int index = -1;
            for (int i = 0; i < themeColorInfo::colourCount; ++i) {
                if (qstrcmp(themeColorInfo::colourFields()[static_cast<std::size_t>(i)].key, e.key) == 0) {
                    index = i;
                }
            }
            ASSERT_GE(index, 0) << e.key;
            EXPECT_EQ(dark.colour(index), DThemeLoader::filterThemeColor(e.dark, bgImage)) << e.key;
            EXPECT_EQ(light.colour(index), DThemeLoader::filterThemeColor(e.light, bgImage)) << e.key;
        }
        EXPECT_EQ(dark.TextFont, "Microsoft YaHei");
        EXPECT_EQ(light.TextFont, "Microsoft YaHei");
    }
}

TEST(ThemeFiles, MissingFileGivesEmptyColoursAndFamily) {
    app();
    for (int index : {2, 3, 4}) {
        const themeColorInfo theme = DThemeLoader::load(DThemeLoader::themeFilePath(index, false, {}), false);
        for (int i = 0; i < themeColorInfo::colourCount; ++i) {
            EXPECT_TRUE(theme.colour(i).isEmpty()) << index;
        }
        EXPECT_TRUE(theme.TextFont.isEmpty()) << index;
    }
}

TEST(ThemeFiles, OwnFileBesideTheProgramIsReadWithItsSpacingAndOddValues) {
    QTemporaryDir dir;
    writeFile(dir.filePath("configDir/OtherThemeConfig.ini"),
              "[ThemeColor]\nTextDefaultColor = 1.2.3.4.5   \nAllBgColor=10.20.30.40\n"
              "HomeBgColor =  7.8.9\nTextFont = Noto Sans\n");
    const QString path = DThemeLoader::themeFilePath(4, true, dir.path());
    const themeColorInfo theme = DThemeLoader::load(path, false);
    EXPECT_EQ(theme.TextDefaultColor, "1,2,3,4,5");
    EXPECT_EQ(theme.AllBgColor, "10,20,30");
    EXPECT_EQ(theme.HomeBgColor, "7,8,9");
    EXPECT_EQ(theme.TextFont, "Noto Sans");
    EXPECT_TRUE(theme.UpgradeProgressBarBottomColor.isEmpty());
    EXPECT_EQ(DThemeLoader::load(path, true).AllBgColor, "10,20,30,40");
}

// ---- files beside the program ----

TEST(ProgramFiles, BesideTheProgramThenTheInstalledDataFolder) {
    QTemporaryDir dir;
    const QString bin = dir.filePath("bin");
    QDir().mkpath(bin);
    writeFile(dir.filePath("share/corvyn/translation/French.qm"), "x");
    writeFile(dir.filePath("share/corvyn/images/hidImages/a.png"), "x");
    writeFile(bin + "/images/hidImages/a.png", "y");

    EXPECT_EQ(DProgramFiles::find("translation/French.qm", bin),
              dir.filePath("share/corvyn/translation/French.qm"));
    EXPECT_EQ(DProgramFiles::find("translation", bin), dir.filePath("share/corvyn/translation"));
    // The build-tree copy beside the program wins.
    EXPECT_EQ(DProgramFiles::find("images/hidImages/a.png", bin), bin + "/images/hidImages/a.png");
    EXPECT_TRUE(DProgramFiles::find("translation/Czech.qm", bin).isEmpty());
    EXPECT_EQ(DProgramFiles::searchFolders(bin), QStringList({bin, dir.filePath("share/corvyn")}));
}

// ---- languages ----

TEST(Languages, SystemLocaleToLanguageNumber) {
    const struct {
        const char* locale;
        int language;
    } cases[] = {
        {"zh_CN", 1},  {"zh_TW", 2},  {"zh_HK", 2},  {"zh_SG", 2},  {"en_US", 3},  {"en_GB", 3},
        {"nl_NL", 3},  {"sv_SE", 3},  {"ja_JP", 4},  {"ko_KR", 5},  {"ru_RU", 6},  {"ar_EG", 7},
        {"es_MX", 8},  {"pt_BR", 9},  {"pt_PT", 9},  {"de_CH", 10}, {"de_DE", 10}, {"it_IT", 11},
        {"pl_PL", 12}, {"fr_CA", 13}, {"uk_UA", 14}, {"cs_CZ", 15}, {"C", 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QtLinguist::languageFor(QLocale(QString::fromLatin1(c.locale))), c.language) << c.locale;
    }
}

TEST(Languages, FileMapHasTheFifteenKeys) {
    app();
    const QMap<int, QString> map = QtLinguist().fileMap();
    ASSERT_EQ(map.size(), 15);
    EXPECT_EQ(map.value(1), "Zh_SM.qm");
    EXPECT_EQ(map.value(2), "Zh_TR.qm");
    EXPECT_EQ(map.value(3), "English.qm");
    EXPECT_EQ(map.value(9), "Portugal.qm");
    EXPECT_EQ(map.value(13), "French.qm");
    EXPECT_EQ(map.value(15), "Czech.qm");
    EXPECT_FALSE(map.contains(0));
    EXPECT_FALSE(map.contains(16));
}

TEST(Languages, StoredChoiceWinsOverTheSystemLanguage) {
    const struct {
        bool folder;
        const char* file; // null: no settings file
        int expected;
    } cases[] = {
        {false, nullptr, 9},                               // first run: no folder
        {true, nullptr, 9},                                // folder without the file
        {true, "[Theme]\nselectThemeIndex=1\n", 9},        // file without the key
        {true, "[Language]\nselectLanguageIndex=-1\n", 9}, // -1 also means the system language
        {true, "[Language]\nselectLanguageIndex=13\n", 13},
        {true, "[Language]\nselectLanguageIndex=42\n", 42}, // kept even without a catalogue for it
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString config = dir.filePath("UserConfig");
        if (c.folder) {
            QDir().mkpath(config);
        }
        if (c.file != nullptr) {
            writeFile(config + "/DravikConfig.ini", c.file);
        }
        EXPECT_EQ(QtLinguist::chooseLanguage(config, 9), c.expected) << (c.file ? c.file : "(none)");
    }
}

QString tr(const char* text) {
    return QCoreApplication::translate("QObject", text);
}

TEST(Languages, EveryBuiltCatalogueLoadsAndTranslates) {
    app();
    QtLinguist linguist(QStringLiteral(CORVYN_QM_DIR));
    for (int language = 1; language <= 15; ++language) {
        ASSERT_TRUE(linguist.load(language)) << language;
        EXPECT_FALSE(tr("Software exit").isEmpty()) << language;
        if (language != 3) {
            EXPECT_NE(tr("Conflict, software out of operation!"), "Conflict, software out of operation!")
                << language;
        }
    }
    ASSERT_TRUE(linguist.load(1));
    EXPECT_EQ(tr("Software exit"), QString::fromUtf8("软件退出"));
    EXPECT_EQ(QCoreApplication::translate("DLoginWidget", "Login"), QString::fromUtf8("登录"));
    ASSERT_TRUE(linguist.load(3));
    EXPECT_EQ(tr("Software exit"), "Software exit");
    EXPECT_EQ(tr("Unknow"), "Unknow");
}

TEST(Languages, LoadNeedsTheFileAndAFailureKeepsTheActiveLanguage) {
    app();
    QTemporaryDir dir;
    QtLinguist linguist(dir.path());
    EXPECT_FALSE(linguist.load(13)); // French.qm absent
    ASSERT_TRUE(QFile::copy(QStringLiteral(CORVYN_QM_DIR "/French.qm"), dir.filePath("French.qm")));
    EXPECT_TRUE(linguist.load(13));
    EXPECT_TRUE(linguist.load(13)); // twice in a row
    EXPECT_EQ(tr("Software exit"), "Sortie du logiciel");

    for (int bad : {0, 16, -1, 4}) { // no map entry, or Japanese.qm absent
        EXPECT_FALSE(linguist.load(bad)) << bad;
        EXPECT_EQ(tr("Software exit"), "Sortie du logiciel") << "after failed load of " << bad;
    }
    writeFile(dir.filePath("German.qm"), "not a catalogue");
    EXPECT_FALSE(linguist.load(10));
    EXPECT_EQ(tr("Software exit"), "Sortie du logiciel");
}

// Qt's own texts (the menu of a text field, its file dialogs, its standard buttons) follow the
// language with the program's, from Qt's catalogue of it, and go back to English with English.
TEST(Languages, QtsOwnTextsFollowTheLanguage) {
    app();
    struct QtText {
        const char* context;
        const char* source;
    };
    const QtText texts[] = {{"QLineEdit", "&Undo"},       {"QLineEdit", "Select All"},
                            {"QFileDialog", "Look in:"},  {"QFileDialog", "File &name:"},
                            {"QFileDialog", "&Choose"},   {"QPlatformTheme", "Cancel"}};
    const auto translated = [](const QtText& t) {
        return QCoreApplication::translate(t.context, t.source) != QLatin1String(t.source);
    };
    auto linguist = std::make_unique<QtLinguist>(QStringLiteral(CORVYN_QM_DIR));
    for (int language = 1; language <= 15; ++language) {
        ASSERT_TRUE(linguist->load(language)) << language;
        const bool english = language == QtLinguist::English;
        EXPECT_EQ(QtLinguist::qtCatalogue(language).isEmpty(), english) << language;
        EXPECT_EQ(linguist->qtCatalogueLoaded(), !english) << language;
        for (const QtText& t : texts)
            EXPECT_EQ(translated(t), !english) << language << " " << t.context << " " << t.source;
        // The program's catalogue still has the last word on the layout direction.
        EXPECT_EQ(QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION") == "RTL",
                  language == QtLinguist::Arabic)
            << language;
    }
    ASSERT_TRUE(linguist->load(QtLinguist::Russian));
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "Select All"), QString::fromUtf8("Выделить всё"));
    ASSERT_TRUE(linguist->load(QtLinguist::German));
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "Select All"), QString::fromUtf8("Alles auswählen"));
    EXPECT_FALSE(linguist->load(0));
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "Select All"), QString::fromUtf8("Alles auswählen"));
    linguist.reset();
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "Select All"), QStringLiteral("Select All"));

    // Without Qt's catalogues the program's language still loads; Qt's texts are English then, and
    // a failed load of the program's keeps both.
    QTemporaryDir noQt;
    QtLinguist bare(QStringLiteral(CORVYN_QM_DIR), noQt.path());
    ASSERT_TRUE(bare.load(QtLinguist::Russian));
    EXPECT_FALSE(bare.qtCatalogueLoaded());
    EXPECT_EQ(tr("Software exit"), QString::fromUtf8("Выход из программы"));
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "Select All"), QStringLiteral("Select All"));
}

} // namespace
