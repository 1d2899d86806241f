// The layer files of a keyboard and the profile operations, on real store files in a temporary user
// folder, with scripted answers, a recording toast and a keyboard on a recording transport.
#include "DDataManager.h"
#include "DPerformancePage.h"
#include "DProfileOperations.h"
#include "DevicePageDoubles.h"
#include "FullDisk.h"
#include "ScopedEnv.h"
#include "SentenceText.h"
#include "Utf8FileNames.h"
#include "dravik_sdk.h"
#include "keyboardButCustom.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace {

hidStructInfoAll keyboardRecord(int keyCount = 84) {
    hidStructInfoAll r;
    std::strcpy(r.deviceType, "keyboard");
    std::strcpy(r.hidName, "T584BRGB");
    r.layoutKeyCount = keyCount;
    return r;
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QList<QPair<int, QString>> nodesOf(const QByteArray& path) {
    std::list<std::pair<std::string, std::string>> nodes;
    CDravikXML_SelectProFileAllNodes(path.constData(), &nodes);
    QList<QPair<int, QString>> out;
    for (const auto& n : nodes)
        out.append({std::stoi(n.first), QString::fromStdString(n.second)});
    return out;
}

QList<int> indicesOf(const QByteArray& path) {
    QList<int> out;
    for (const auto& n : nodesOf(path))
        out.append(n.first);
    return out;
}

class Profiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(userDir.isValid());
        ops = std::make_unique<DProfileOperations>(userDir.path());
        ops->setDialogs(&dialogs);
        ops->setNotice(&notice);
    }
    void show(const QString& serial = "SN01") {
        ASSERT_TRUE(ops->loadDeviceProfiles(keyboardRecord(), serial));
    }
    QByteArray path() const { return ops->profilePath(); }
    void addProfile(int index, const char* name) {
        ASSERT_EQ(
            CDravikXML_CreateProFileXmlParentNode(path().constData(), std::to_string(index).c_str(), name, 0),
            0);
    }

    QTemporaryDir userDir;
    ScriptedDialogs dialogs;
    RecordingNotice notice;
    std::unique_ptr<DProfileOperations> ops;
};

TEST_F(Profiles, NewKeyboardGetsBothLayerFilesWithProfile1AndItsDefaults) {
    QSignalSpy applied(ops.get(), &DProfileOperations::sigProfileApplied);
    show("SN01");
    const QString folder = userDir.path() + "/T584BRGB/SN01";
    EXPECT_EQ(ops->profileFolder(), folder);
    EXPECT_EQ(path(), (folder + "/appProfile_Default.xml").toLocal8Bit());
    EXPECT_EQ(ops->currentLayer(), 0);
    ASSERT_EQ(applied.size(), 1);
    EXPECT_EQ(applied.at(0).at(0).toByteArray(), path());
    EXPECT_EQ(applied.at(0).at(1).toInt(), 1);
    char dataPath[DDataManager::pathBufferSize] = {};
    DDataManager::getInstance()->getProfileXmlPath(dataPath);
    EXPECT_EQ(QByteArray(dataPath), path());

    for (const char* name : {"appProfile_Default.xml", "appProfile_FN.xml"}) {
        SCOPED_TRACE(name);
        const QByteArray file = (folder + "/" + name).toLocal8Bit();
        EXPECT_EQ(CDravikXML_CheckStoreFile(file.constData()), 0);
        EXPECT_EQ(nodesOf(file), (QList<QPair<int, QString>>{{1, "Profile1"}}));
        EXPECT_EQ(CDravikXML_GetCreateXMLFileProfileIndex(file.constData()), 1);
        for (int hidType = 0; hidType <= 2; ++hidType)
            EXPECT_TRUE(CDravikXML_IsProFileAlreadyHaveLightInfo(file.constData(), "1", hidType, 2))
                << hidType;
        std::list<customLightNode> lights;
        CDravikXML_SelectProFileCustomLightAllNodes(file.constData(), "1", &lights);
        ASSERT_EQ(lights.size(), 5u);
        const char* names[] = {"Alphabets", "WASD+Arrows", "Custom 3", "Custom 4", "Custom 5"};
        const int keys[] = {34, 8, 0, 0, 0};
        int i = 0;
        for (const customLightNode& n : lights) {
            EXPECT_STREQ(n.index, std::to_string(i).c_str());
            EXPECT_STREQ(n.name, names[i]);
            EXPECT_STREQ(n.isUsing, i < 2 ? "Using" : "UnUsing");
            EXPECT_EQ(n.usingFlagIndex, i < 2 ? i : -1);
            std::list<customLightDataInfo> items;
            CDravikXML_ProFileCustomLightInfoSelectAll(file.constData(), "1", n.index, &items);
            EXPECT_EQ(int(items.size()), keys[i]) << n.name;
            ++i;
        }
    }
}

TEST_F(Profiles, ExistingFilesAreLeftUntouchedAndTheStoredIndexSurvivesARestart) {
    show();
    addProfile(2, "Second");
    ops->switchProfile(2);
    const QString defaultFile = ops->layerFilePath(0);
    const QString fnFile = ops->layerFilePath(1);
    const QByteArray defaultBefore = fileBytes(defaultFile);
    const QByteArray fnBefore = fileBytes(fnFile);

    // The program starts again: a new object finds the same keyboard.
    DProfileOperations again(userDir.path());
    ASSERT_TRUE(again.loadDeviceProfiles(keyboardRecord(), "SN01"));
    EXPECT_EQ(again.profileIndex(), 2);
    EXPECT_EQ(again.profileNodes(), (QList<QPair<int, QString>>{{1, "Profile1"}, {2, "Second"}}));
    EXPECT_EQ(fileBytes(defaultFile), defaultBefore);
    EXPECT_EQ(fileBytes(fnFile), fnBefore);
}

TEST_F(Profiles, SerialNumbersBecomeSafeFolderNames) {
    struct Case {
        const char* serial;
        const char* folder;
    };
    for (const Case& c : {Case{"AB-12_x", "/T584BRGB/AB-12_x"}, Case{"../../etc", "/T584BRGB/______etc"},
                          Case{"a b/c\\d", "/T584BRGB/a_b_c_d"}, Case{"", "/T584BRGB"}}) {
        SCOPED_TRACE(c.serial);
        DProfileOperations o(userDir.path());
        ASSERT_TRUE(o.loadDeviceProfiles(keyboardRecord(), QString::fromLatin1(c.serial)));
        EXPECT_EQ(o.profileFolder(), userDir.path() + c.folder);
        EXPECT_TRUE(QFile::exists(userDir.path() + c.folder + "/appProfile_FN.xml"));
    }
    EXPECT_FALSE(QDir(userDir.path() + "/etc").exists());
}

TEST_F(Profiles, OnlyKeyboardsGetProfileFiles) {
    hidStructInfoAll mouse = keyboardRecord();
    std::strcpy(mouse.deviceType, "mouse");
    EXPECT_FALSE(ops->loadDeviceProfiles(mouse, "SN01"));
    EXPECT_FALSE(QDir(userDir.path() + "/T584BRGB").exists());
}

TEST_F(Profiles, AKeyboardWhoseFilesCannotBePreparedLeavesNoFileOfThePreviousOneInUse) {
    show("SN01");
    ASSERT_FALSE(path().isEmpty());
    QSignalSpy applied(ops.get(), &DProfileOperations::sigProfileApplied);
    // A regular file where the next keyboard's model folder should go: its folder cannot be made.
    hidStructInfoAll other = keyboardRecord();
    std::strcpy(other.hidName, "BLOCKED");
    QFile blocker(userDir.path() + "/BLOCKED");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(ops->loadDeviceProfiles(other, "SN02"));

    EXPECT_TRUE(path().isEmpty());
    ASSERT_EQ(applied.size(), 1);
    EXPECT_TRUE(applied.at(0).at(0).toByteArray().isEmpty());
    char held[DDataManager::pathBufferSize] = {1};
    DDataManager::getInstance()->getProfileXmlPath(held);
    EXPECT_STREQ(held, "");
}

// A layer file whose key item holds elements nested depth levels deep: it parses, but writing it
// back would take memory that grows with the square of the depth.
QByteArray nestedLayerFile(int depth) {
    return "<dravikStore version=\"1\" currentProfile=\"1\"><profile index=\"1\" name=\"P\" flag=\"0\">"
           "<key keyCode=\"4\" keyName=\"A\" type=\"2\" p1=\"1\" p2=\"1\">" +
           QByteArray("<n>").repeated(depth) + QByteArray("</n>").repeated(depth) +
           "</key></profile></dravikStore>";
}

TEST_F(Profiles, ADamagedLayerFileIsKeptAsideAndReplaced) {
    const std::pair<const char*, QByteArray> files[] = {
        {"cut short", "<dravikStore><profile index="},
        {"elements nested 100000 deep", nestedLayerFile(100000)},
    };
    int serial = 0;
    for (const auto& [what, bytes] : files) {
        const QString folderName = QStringLiteral("T584BRGB/SN%1").arg(++serial);
        const QString folder = userDir.path() + "/" + folderName;
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile bad(folder + "/appProfile_FN.xml");
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write(bytes);
        bad.close();
        const int noticesBefore = notice.texts.size();

        show(QStringLiteral("SN%1").arg(serial));
        const QStringList aside = QDir(folder).entryList({"appProfile_FN.xml.bad-*"});
        ASSERT_EQ(aside.size(), 1) << what;
        EXPECT_EQ(fileBytes(folder + "/" + aside.first()), bytes) << what;
        EXPECT_EQ(nodesOf((folder + "/appProfile_FN.xml").toLocal8Bit()),
                  (QList<QPair<int, QString>>{{1, "Profile1"}}))
            << what;
        ASSERT_EQ(notice.texts.size(), noticesBefore + 1) << what;
        // The file's name, the name it was kept under and the folder it is in, each whole and each
        // read left to right in a sentence of either direction.
        const QString text = notice.last();
        EXPECT_TRUE(text.contains(" " + SentenceText::path("appProfile_FN.xml") + " ")) << text.toStdString();
        EXPECT_TRUE(text.contains(" " + SentenceText::path(aside.first()) + " ")) << text.toStdString();
        EXPECT_TRUE(text.contains(" " + SentenceText::path(QDir::toNativeSeparators(folder)) + ","))
            << text.toStdString();
    }
}

TEST_F(Profiles, AFullDiskWhenAKeyboardIsShownIsToldOnce) {
    const QString expected =
        "The profiles of this keyboard could not be saved. Free some disk space or make the "
        "data folder writable, then plug the keyboard in again.";
    {
        FullDisk full;
        EXPECT_FALSE(ops->loadDeviceProfiles(keyboardRecord(), "SN01"));
        EXPECT_EQ(notice.texts, QStringList{expected}) << "both layer files failed: one notice";
        EXPECT_TRUE(path().isEmpty());

        // Shown again while the disk is still full: told again, once.
        EXPECT_FALSE(ops->loadDeviceProfiles(keyboardRecord(), "SN01"));
        EXPECT_EQ(notice.texts, (QStringList{expected, expected}));
    }

    // With room again, the keyboard gets its files and no notice.
    EXPECT_TRUE(ops->loadDeviceProfiles(keyboardRecord(), "SN01"));
    EXPECT_EQ(notice.texts.size(), 2);
    EXPECT_EQ(indicesOf(path()), QList<int>{1});

    // The user's own create on a full disk answers with that action's failure.
    FullDisk full;
    ops->onProfileCreate();
    EXPECT_EQ(notice.last(), "Create profile failed");
}

TEST_F(Profiles, CreateTakesTheIndexAfterTheLastAndKeepsTheCurrentProfile) {
    show();
    addProfile(2, "Two");
    addProfile(5, "Five");
    ops->onProfileCreate();
    EXPECT_EQ(nodesOf(path()).last(), (QPair<int, QString>{6, "Profile6"}));
    EXPECT_EQ(indicesOf(path()), (QList<int>{1, 2, 5, 6}));
    EXPECT_EQ(ops->profileIndex(), 1);
    EXPECT_EQ(notice.last(), "Create profile successful");
    EXPECT_TRUE(CDravikXML_IsProFileAlreadyHaveLightInfo(path().constData(), "6", 0, 2));
    std::list<customLightNode> lights;
    CDravikXML_SelectProFileCustomLightAllNodes(path().constData(), "6", &lights);
    EXPECT_EQ(lights.size(), 5u);
    EXPECT_EQ(ops->profileNodes().size(), 4); // the list was refreshed
}

TEST_F(Profiles, TenProfilesAtMostOneAtLeast) {
    show();
    ops->onProfileDelete();
    EXPECT_EQ(notice.last(), "Need keep at least one profile");
    EXPECT_EQ(indicesOf(path()), (QList<int>{1}));

    for (int i = 2; i <= 10; ++i)
        ops->onProfileCreate();
    EXPECT_EQ(indicesOf(path()).size(), 10);
    const QByteArray before = fileBytes(QString::fromLocal8Bit(path()));
    ops->onProfileCreate();
    EXPECT_EQ(notice.last(), "The number of profile has reached the maximum");

    QTemporaryDir other;
    const QByteArray source = other.filePath("p.xml").toLocal8Bit();
    ASSERT_EQ(CDravikXML_CreateXMLFile(source.constData()), 0);
    ASSERT_EQ(CDravikXML_CreateProFileXmlParentNode(source.constData(), "1", "Extra", 0), 0);
    dialogs.file = QString::fromLocal8Bit(source);
    ops->onProfileImport();
    EXPECT_EQ(notice.last(), "The number of profile has reached the maximum");
    EXPECT_EQ(fileBytes(QString::fromLocal8Bit(path())), before);
}

TEST_F(Profiles, DeletingTheCurrentProfileMakesTheFirstCurrent) {
    show();
    addProfile(3, "Three");
    addProfile(4, "Four");
    ASSERT_EQ(CDravikXML_DeleteProFileSelectedNode(path().constData(), "2"), -1); // there is no 2
    ops->switchProfile(3);
    ASSERT_EQ(ops->profileIndex(), 3);
    QSignalSpy applied(ops.get(), &DProfileOperations::sigProfileApplied);
    ops->onProfileDelete();
    EXPECT_EQ(indicesOf(path()), (QList<int>{1, 4}));
    EXPECT_EQ(ops->profileIndex(), 1);
    EXPECT_EQ(CDravikXML_GetCreateXMLFileProfileIndex(path().constData()), 1);
    ASSERT_EQ(applied.size(), 1);
    EXPECT_EQ(applied.at(0).at(1).toInt(), 1);
    EXPECT_EQ(notice.last(), "Delete profile successful");
}

TEST_F(Profiles, ResetKeepsNameAndIndexOnlyAfterYesAndSendsTheResetReport) {
    RecordedKeyboard keyboard;
    ops->setKeyboardCommands(&keyboard.commands);
    show();
    addProfile(2, "Game");
    ops->switchProfile(2);
    ASSERT_EQ(
        CDravikXML_AddProFileMacroWithKeyInfoItem(path().constData(), "2", "4", "A", "1", "0", "0", "5"), 0);
    ASSERT_EQ(CDravikXML_AddProFileFunctionInfo(path().constData(), "2", "1", "1", "1", "1"), 0);
    const QByteArray before = fileBytes(QString::fromLocal8Bit(path()));

    dialogs.resetAnswer = false; // "No", Escape or the window closed
    ops->onResetoreCurrentProfile();
    EXPECT_EQ(dialogs.resetAsked, 1);
    EXPECT_EQ(fileBytes(QString::fromLocal8Bit(path())), before);
    EXPECT_TRUE(notice.texts.isEmpty());

    dialogs.resetAnswer = true;
    ops->onResetoreCurrentProfile();
    EXPECT_EQ(nodesOf(path()), (QList<QPair<int, QString>>{{1, "Profile1"}, {2, "Game"}}));
    EXPECT_EQ(ops->profileIndex(), 2);
    std::list<std::string> keys;
    CDravikXML_ProFileKeyInfoSelectAll(path().constData(), "2", &keys);
    EXPECT_TRUE(keys.empty());
    profileFunctionInfo f{};
    EXPECT_NE(CDravikXML_GetProFileFunctionInfo(path().constData(), "2", &f), 0)
        << "the locks went with the reset";
    EXPECT_TRUE(CDravikXML_IsProFileAlreadyHaveLightInfo(path().constData(), "2", 1, 2));
    EXPECT_EQ(notice.last(), "Reset the current profile successful");
    // Only the current layer's file is reset: the FN file keeps its single profile.
    EXPECT_EQ(indicesOf(ops->layerFilePath(1).toLocal8Bit()), (QList<int>{1}));

    ASSERT_TRUE(keyboard.waitForCommandReports(2));
    const QList<QByteArray> reports = keyboard.commandReports();
    EXPECT_EQ(reports.at(0).toHex(' '), reportWith({{0, 1}, {1, 0x13}, {5, 1}, {6, 1}}).toHex(' '));
    EXPECT_EQ(reports.at(1).toHex(' '), reportWith({{0, 1}, {1, 0x13}, {2, 2}, {5, 1}}).toHex(' '));

    // An imported profile's name may be longer than the profile record reads back (800 bytes): the
    // reset keeps it whole.
    const QString imported = QString(400, QChar(0x0457));
    ASSERT_EQ(CDravikXML_ModifyProfileNodeInfo(path().constData(), "2", imported.toUtf8().constData()), 0);
    ops->onResetoreCurrentProfile();
    EXPECT_EQ(nodesOf(path()), (QList<QPair<int, QString>>{{1, "Profile1"}, {2, imported}}));
    EXPECT_EQ(notice.last(), "Reset the current profile successful");
}

TEST_F(Profiles, AnAnswerGivenAfterTheShownProfileChangedDoesNothing) {
    RecordedKeyboard keyboard;
    auto addKey = [](const QByteArray& file, const char* index) {
        ASSERT_EQ(
            CDravikXML_AddProFileMacroWithKeyInfoItem(file.constData(), index, "4", "A", "1", "0", "0", "5"),
            0);
    };
    show("SN02");
    addKey(path(), "1");
    ops->setKeyboardCommands(&keyboard.commands);
    show("SN01");
    addProfile(2, "Game");
    addKey(path(), "1");
    addKey(path(), "2");
    QTemporaryDir outside;
    dialogs.directory = outside.path();
    dialogs.replaceAnswer = true;
    dialogs.resetAnswer = true;
    ops->onProfileExport();
    ASSERT_EQ(notice.last(), "Export profile successful");
    dialogs.file = outside.filePath("Profile1.xml");

    // Every file a wrong answer could touch: both keyboards' layer files and the export folder.
    auto files = [&] {
        QMap<QString, QByteArray> out;
        for (const char* serial : {"SN01", "SN02"})
            for (const char* layer : {"appProfile_Default.xml", "appProfile_FN.xml"}) {
                const QString file = userDir.path() + "/T584BRGB/" + serial + "/" + layer;
                out.insert(file, fileBytes(file));
            }
        for (const QString& name : QDir(outside.path()).entryList(QDir::Files))
            out.insert(name, fileBytes(outside.filePath(name)));
        return out;
    };
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"another profile", [&] { ops->switchProfile(2); }},
        {"another keyboard", [&] { show("SN02"); }},
        {"the keyboard gone", [&] { ops->setKeyboardCommands(nullptr); }},
        {"the keyboard released", [&] { ops->releaseKeyboard(); }},
    };
    struct Operation {
        const char* name;
        void (DProfileOperations::*run)();
        const char* failure;
        // What is said when the page closed the dialog unanswered (nothing for the reset question,
        // whose closing answers No).
        const char* closed;
    };
    const Operation operations[] = {
        {"reset", &DProfileOperations::onResetoreCurrentProfile, "Reset the current profile failed", nullptr},
        {"export", &DProfileOperations::onProfileExport, "Export profile failed", "Export profile failed"},
        {"import", &DProfileOperations::onProfileImport, "Import profile failed", "Import profile failed"},
    };
    for (const Operation& operation : operations)
        for (const auto& change : changes)
            for (const bool answered : {true, false}) {
                SCOPED_TRACE(std::string(operation.name) + " with " + change.first +
                             (answered ? ", answered" : ", closed unanswered"));
                ops->setKeyboardCommands(&keyboard.commands);
                show("SN01");
                ops->switchProfile(1);
                QMap<QString, QByteArray> before;
                const QString directory = dialogs.directory;
                const QString file = dialogs.file;
                dialogs.whileOpen = [&] {
                    change.second();
                    before = files();
                    if (!answered) {
                        dialogs.directory.clear();
                        dialogs.file.clear();
                        dialogs.resetAnswer = false;
                    }
                };
                const int said = notice.texts.size();
                (ops.get()->*operation.run)();
                dialogs.whileOpen = nullptr;
                dialogs.directory = directory;
                dialogs.file = file;
                dialogs.resetAnswer = true;
                const char* expected = answered ? operation.failure : operation.closed;
                if (expected) {
                    EXPECT_EQ(notice.last(), expected);
                } else {
                    EXPECT_EQ(notice.texts.size(), said);
                }
                EXPECT_EQ(files(), before);
            }
    EXPECT_TRUE(keyboard.commandReports().isEmpty()) << "no keyboard was reset";

    // Nothing changed while open: the answer counts.
    ops->setKeyboardCommands(&keyboard.commands);
    show("SN01");
    ops->onResetoreCurrentProfile();
    EXPECT_EQ(notice.last(), "Reset the current profile successful");
}

TEST_F(Profiles, ExportThenImportRoundTripsEverythingOfAProfile) {
    show();
    addProfile(2, "Game/.1");
    const QByteArray p = path();
    ASSERT_EQ(CDravikXML_AddProFileMacroWithKeyInfoItem(p.constData(), "2", "4", "A", "3", "1", "0", "7"), 0);
    ASSERT_EQ(CDravikXML_AddProFileMacroWithKeyInfoItem(p.constData(), "2", "41", "Esc", "1", "0", "0", "20"),
              0);
    colorInfoData light{0, 5, 4, 1, 10, 20, 30, 40, 50, 60, 1, 0, 0, 0};
    ASSERT_EQ(CDravikXML_AddProFileLightInfoItem(p.constData(), "2", light), 0);
    ASSERT_EQ(CDravikXML_AddProFileCustomLightNode(p.constData(), "2", "0", "Mine", "Using", 0), 0);
    customLightDataInfo key{};
    std::strcpy(key.keyCode, "20");
    std::strcpy(key.keyName, "Q");
    key.row = 2;
    key.column = 1;
    key.R = 9;
    key.G = 8;
    key.B = 7;
    key.transparentNum = 128;
    ASSERT_EQ(CDravikXML_AddProFileCustomLightDataInfo(p.constData(), "2", "0", key), 0);
    keyOrMouseEventInfo ev{};
    std::strcpy(ev.markNum, "1");
    std::strcpy(ev.delay, "30");
    std::strcpy(ev.type, "1");
    std::strcpy(ev.keyCode, "4");
    std::strcpy(ev.codeName, "A");
    ASSERT_EQ(CDravikXML_AddProFileBindMacroItem(p.constData(), "2", {ev, ev}, "3", "Combo"), 0);
    ops->switchProfile(2);

    QTemporaryDir out;
    dialogs.directory = out.path();
    ops->onProfileExport();
    EXPECT_EQ(notice.last(), "Export profile successful");
    const QString exported = out.path() + "/Game_.1.xml"; // "/" replaced, an inner dot kept
    ASSERT_TRUE(QFile::exists(exported)) << QDir(out.path()).entryList().join(",").toStdString();

    // Into another keyboard's Default file.
    DProfileOperations other(userDir.path());
    other.setDialogs(&dialogs);
    other.setNotice(&notice);
    ASSERT_TRUE(other.loadDeviceProfiles(keyboardRecord(), "SN02"));
    dialogs.file = exported;
    other.onProfileImport();
    EXPECT_EQ(notice.last(), "Import profile successful");
    EXPECT_EQ(other.profileIndex(), 1) << "import leaves the current profile";
    const QByteArray q = other.profilePath();
    ASSERT_EQ(nodesOf(q), (QList<QPair<int, QString>>{{1, "Profile1"}, {2, "Game/.1"}}));

    keyOperateInfo k{};
    ASSERT_EQ(CDravikXML_SelectProFileKeyOperateInfo(q.constData(), "2", "4", &k), 0);
    EXPECT_STREQ(k.type, "3");
    EXPECT_STREQ(k.value, "7");
    std::list<std::string> keys;
    CDravikXML_ProFileKeyInfoSelectAll(q.constData(), "2", &keys);
    EXPECT_EQ(keys.size(), 2u);
    colorInfoData back{};
    ASSERT_TRUE(CDravikXML_SelectProfileColorDataInfo(q.constData(), "2", 0, 5, &back));
    EXPECT_EQ(std::memcmp(&back, &light, sizeof light), 0);
    std::list<customLightDataInfo> items;
    CDravikXML_ProFileCustomLightInfoSelectAll(q.constData(), "2", "0", &items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(std::memcmp(&items.front(), &key, sizeof key), 0);
    std::list<keyOrMouseEventInfo> events;
    ASSERT_EQ(CDravikXML_ProFileMacroWithKeyInfoSelectAll(q.constData(), "2", "3", "Combo", &events), 0);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_STREQ(events.front().delay, "30");
    EXPECT_STREQ(events.front().codeName, "A");
}

TEST_F(Profiles, ExportReplacesAFileOnlyWhenConfirmedAndNeverAStoreFileOfTheProgram) {
    show();
    QTemporaryDir out;
    const QString target = out.path() + "/Profile1.xml";
    QFile existing(target);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("mine");
    existing.close();
    dialogs.directory = out.path();
    dialogs.replaceAnswer = false;
    ops->onProfileExport();
    EXPECT_EQ(dialogs.replaceAsked, 1);
    EXPECT_EQ(fileBytes(target), QByteArray("mine"));

    dialogs.directory.clear();
    ops->onProfileExport();
    EXPECT_EQ(notice.last(), "Please select save directory first");

    // A profile named like the layer file, exported into the keyboard's own folder.
    ASSERT_EQ(CDravikXML_ModifyProfileNodeInfo(path().constData(), "1", "appProfile_FN"), 0);
    const QByteArray fnBefore = fileBytes(ops->layerFilePath(1));
    dialogs.directory = ops->profileFolder();
    dialogs.replaceAnswer = true;
    ops->onProfileExport();
    EXPECT_EQ(SentenceText::plain(notice.last()),
              "Export profile failed: The file is one of the program's own files");
    EXPECT_EQ(fileBytes(ops->layerFilePath(1)), fnBefore);
}

QString repeated(const char* piece, int count) {
    QString out;
    for (int i = 0; i < count; ++i)
        out += QString::fromUtf8(piece);
    return out;
}

// A folder of about `bytes` bytes below base, made of nested folders the file system takes.
QString deepFolder(const QString& base, int bytes) {
    QString folder = base;
    for (int i = 0; folder.toUtf8().size() < bytes; ++i)
        folder += QStringLiteral("/") + QString(100, QLatin1Char('a' + i % 26));
    return QDir().mkpath(folder) ? folder : QString();
}

// Profile names as long as the store keeps, in scripts of one, two and three bytes a character,
// exported into a short folder and one deeper than the 255 bytes a path once had: the file is
// written, named as much of the name as a file name holds, and imports back to the whole name.
TEST_F(Profiles, LongNamesExportIntoShortAndDeepFoldersAndImportBackWhole) {
    const Utf8FileNames utf8;
    show("SN01");
    DProfileOperations importer(userDir.path());
    importer.setDialogs(&dialogs);
    importer.setNotice(&notice);
    ASSERT_TRUE(importer.loadDeviceProfiles(keyboardRecord(), "SN02"));
    QTemporaryDir out;
    const QString deep = deepFolder(out.filePath("deep"), 600);
    ASSERT_FALSE(deep.isEmpty());
    struct Name {
        const char* what;
        QString text;
        int bytes;
    };
    const Name names[] = {
        {"Latin", repeated("a", 63), 63},      {"Latin", repeated("a", 250), 250},
        {"Latin", repeated("a", 639), 639},    {"Cyrillic", repeated("ж", 31) + "a", 63},
        {"Cyrillic", repeated("ж", 125), 250}, {"Cyrillic", repeated("Ї", 319) + "a", 639},
        {"CJK", repeated("中", 21), 63},       {"CJK", repeated("中", 83) + "a", 250},
        {"CJK", repeated("档", 213), 639},
    };
    for (const QString& folder : {out.filePath("short"), deep}) {
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const Name& name : names) {
            SCOPED_TRACE(std::string(name.what) + ", " + std::to_string(name.bytes) +
                         " bytes, into a folder of " + std::to_string(folder.toUtf8().size()) + " bytes");
            ASSERT_EQ(name.text.toUtf8().size(), name.bytes);
            ASSERT_EQ(
                CDravikXML_ModifyProfileNodeInfo(path().constData(), "1", name.text.toUtf8().constData()), 0);
            dialogs.directory = folder;
            ops->onProfileExport();
            EXPECT_EQ(notice.last(), "Export profile successful");
            const QStringList written = QDir(folder).entryList({QStringLiteral("*.xml")}, QDir::Files);
            ASSERT_EQ(written.size(), 1) << written.join(",").toStdString();
            const QString file = folder + "/" + written.first();
            EXPECT_TRUE(name.text.startsWith(written.first().chopped(4))) << "named after the profile";
            EXPECT_LE(QFile::encodeName(written.first()).size(), 255);

            dialogs.file = file;
            importer.onProfileImport();
            EXPECT_EQ(notice.last(), "Import profile successful");
            const QByteArray q = importer.profilePath();
            const QList<QPair<int, QString>> nodes = nodesOf(q);
            ASSERT_EQ(nodes.size(), 2);
            EXPECT_EQ(nodes.last().second, name.text) << "the whole name, from inside the file";
            ASSERT_EQ(CDravikXML_DeleteProFileSelectedNode(
                          q.constData(), QByteArray::number(nodes.last().first).constData()),
                      0);
            ASSERT_TRUE(QFile::remove(file));
        }
    }
}

// Direction controls in a profile's name would show its file in another order than it has, a name
// posing as another type of file: the file name leaves them out, the file keeps the whole name.
TEST_F(Profiles, AFileNameLeavesOutTheDirectionControlsOfTheNameAndTheFileKeepsThem) {
    const Utf8FileNames utf8;
    show();
    const QString name = QStringLiteral("photo") + QChar(0x202E) + QStringLiteral("gnp.exe");
    ASSERT_EQ(CDravikXML_ModifyProfileNodeInfo(path().constData(), "1", name.toUtf8().constData()), 0);
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    dialogs.directory = out.path();
    ops->onProfileExport();
    EXPECT_EQ(notice.last(), "Export profile successful");
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"photognp.exe.xml"});
    const QList<QPair<int, QString>> inside = nodesOf(QFile::encodeName(out.filePath("photognp.exe.xml")));
    ASSERT_EQ(inside.size(), 1);
    EXPECT_EQ(inside.first().second, name);
}

QStringList filesBelow(const QString& folder) {
    QStringList out;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        out.append(it.next());
    out.sort();
    return out;
}

// An export that cannot be written says why, and leaves nothing behind.
TEST_F(Profiles, AnExportThatCannotBeWrittenSaysWhy) {
    show();
    QTemporaryDir out;
    const QString gone = out.filePath("gone");
    ASSERT_TRUE(QDir().mkpath(gone));
    dialogs.replaceAnswer = true;
    struct Case {
        const char* what;
        std::function<QString()> folder; // what the dialog answers, prepared
        bool fullDisk;
        const char* says;
    };
    const Case cases[] = {
        {"a folder removed while the dialog was open",
         [&] {
             dialogs.whileOpen = [&] { QDir(gone).removeRecursively(); };
             return gone;
         },
         false, "Export profile failed: The folder does not exist or cannot be written"},
        {"a file where the folder should be",
         [&] {
             QFile file(out.filePath("plain"));
             EXPECT_TRUE(file.open(QIODevice::WriteOnly));
             return out.filePath("plain");
         },
         false, "Export profile failed: The folder does not exist or cannot be written"},
        {"a path past the system's limit", [&] { return out.filePath(QStringLiteral("x/").repeated(2100)); },
         false, "Export profile failed: The file path is too long"},
        {"a full disk", [&] { return out.path(); }, true, "Export profile failed: The disk is full"},
        {"a folder where the file should be",
         [&] {
             EXPECT_TRUE(QDir().mkpath(out.filePath("Profile1.xml/inside")));
             return out.path();
         },
         false, "Export profile failed: The file could not be written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.directory = c.folder();
        const QStringList before = filesBelow(out.path());
        {
            std::unique_ptr<FullDisk> full = c.fullDisk ? std::make_unique<FullDisk>() : nullptr;
            ops->onProfileExport();
        }
        dialogs.whileOpen = nullptr;
        EXPECT_EQ(SentenceText::plain(notice.last()), c.says);
        EXPECT_EQ(filesBelow(out.path()), before) << "nothing written";
    }
}

// A disk that fills up while the export is written: the folder ends as it was, with no new file,
// no temporary one, and an earlier export whole.
TEST_F(Profiles, AnExportTheDiskCannotHoldWholeLeavesTheFolderAsItWas) {
    show();
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    dialogs.directory = out.path();
    dialogs.replaceAnswer = true;
    // Room for a file with no profile, not for the export: the write fails part-way.
    constexpr rlim_t roomPerFile = 512;
    {
        const QByteArray bare = QFile::encodeName(out.filePath("bare.xml"));
        FullDisk full(roomPerFile);
        ASSERT_EQ(CDravikXML_CreateXMLFile(bare.constData()), 0) << "a file with no profile fits";
    }
    ASSERT_TRUE(QFile::remove(out.filePath("bare.xml")));

    const QString target = out.filePath("Profile1.xml");
    struct Case {
        const char* what;
        bool earlierExport;
    };
    const Case cases[] = {{"a new name", false}, {"replacing an earlier export", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(target);
        if (c.earlierExport) {
            ops->onProfileExport();
            ASSERT_EQ(notice.last(), "Export profile successful");
            ASSERT_GT(fileBytes(target).size(), int(roomPerFile));
        }
        const QByteArray before = fileBytes(target);
        const QStringList listed = filesBelow(out.path());
        {
            FullDisk full(roomPerFile);
            ops->onProfileExport();
        }
        EXPECT_EQ(SentenceText::plain(notice.last()), "Export profile failed: The disk is full");
        EXPECT_EQ(filesBelow(out.path()), listed);
        EXPECT_EQ(QFileInfo::exists(target), c.earlierExport);
        const QByteArray after = fileBytes(target);
        EXPECT_TRUE(after == before) << after.size() << " bytes where " << before.size() << " were";
    }
}

// Export and import open in the desktop folder only while it exists; otherwise in the home folder,
// never on a path the dialog would take for a file name.
TEST_F(Profiles, FileDialogsOpenOnTheDesktopOnlyWhenItExistsElseAtHome) {
    show();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const ScopedEnv homeFolder("HOME", QFile::encodeName(home.path()).constData());
    const QString desktop = home.filePath("Desktop");
    ops->setDesktopPath(desktop);

    ops->onProfileExport();
    ops->onProfileImport();
    ASSERT_EQ(dialogs.startDirs.size(), 2);
    EXPECT_EQ(dialogs.startDirs, (QStringList{QDir::homePath(), QDir::homePath()}));
    EXPECT_EQ(QDir::homePath(), QDir(home.path()).absolutePath());

    ASSERT_TRUE(QDir().mkpath(desktop));
    ops->onProfileExport();
    ops->onProfileImport();
    EXPECT_EQ(dialogs.startDirs.mid(2), (QStringList{desktop, desktop}));
}

TEST_F(Profiles, ABadImportFileChangesNothing) {
    show();
    QTemporaryDir in;
    const QString garbage = in.filePath("garbage.xml");
    QFile g(garbage);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write("this is not xml <<<");
    g.close();
    const QByteArray empty = in.filePath("empty.xml").toLocal8Bit();
    ASSERT_EQ(CDravikXML_CreateXMLFile(empty.constData()), 0);
    const QByteArray macros = in.filePath("macros.xml").toLocal8Bit();
    ASSERT_EQ(CDravikXML_CreateXMLFile(macros.constData()), 0);
    ASSERT_EQ(CDravikXML_CreateMacroXmlParentNode(macros.constData(), "1", "M"), 0);

    const QByteArray before = fileBytes(QString::fromLocal8Bit(path()));
    for (const QString& file : {garbage, QString::fromLocal8Bit(empty), QString::fromLocal8Bit(macros),
                                in.filePath("missing.xml")}) {
        SCOPED_TRACE(file.toStdString());
        dialogs.file = file;
        ops->onProfileImport();
        EXPECT_EQ(notice.last(), "Import profile failed");
        EXPECT_EQ(fileBytes(QString::fromLocal8Bit(path())), before);
    }
    dialogs.file.clear();
    ops->setPageCentre(QPoint(300, 200));
    ops->onProfileImport();
    EXPECT_EQ(notice.last(), "Please select import file first");
    EXPECT_EQ(notice.points.last(), QPoint(300, 200));
}

TEST_F(Profiles, RenameRefusesAnEmptyOrBlankName) {
    show();
    EXPECT_EQ(ops->currentProfileName(), "Profile1");
    for (const char* blank : {"", "   ", "\t \t"}) {
        SCOPED_TRACE(std::string("'") + blank + "'");
        notice.texts.clear();
        EXPECT_FALSE(ops->renameCurrentProfile(blank));
        EXPECT_EQ(notice.last(), "Profile name can't empty");
        EXPECT_EQ(ops->currentProfileName(), "Profile1");
    }
    EXPECT_TRUE(ops->renameCurrentProfile(QString::fromUtf8("Spiel \xc3\xa4")));
    EXPECT_EQ(notice.last(), "Modify profile info successful");
    EXPECT_EQ(ops->profileNodes().first().second, QString::fromUtf8("Spiel \xc3\xa4"));
}

TEST_F(Profiles, SwitchToAMissingProfileIsIgnoredAndTheComboSelectsByIndex) {
    ops->onCustomEventChangProfile(1); // no keyboard shown yet: nothing to switch
    EXPECT_TRUE(ops->profileNodes().isEmpty());

    show();
    addProfile(2, "Same");
    addProfile(3, "Same");
    ops->onCustomEventChangProfile(3);
    ASSERT_EQ(ops->profileIndex(), 3);
    QSignalSpy applied(ops.get(), &DProfileOperations::sigProfileApplied);
    ops->onCustomEventChangProfile(7);
    EXPECT_EQ(applied.size(), 0);
    EXPECT_EQ(ops->profileIndex(), 3);
    EXPECT_EQ(CDravikXML_GetCreateXMLFileProfileIndex(path().constData()), 3);

    QComboBox combo;
    QSignalSpy changed(&combo, qOverload<int>(&QComboBox::currentIndexChanged));
    ops->fillProfileCombo(&combo);
    EXPECT_EQ(changed.size(), 0) << "filling must not look like a user's choice";
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.currentIndex(), 2) << "two profiles are called Same: the index decides";
    EXPECT_EQ(combo.currentData().toInt(), 3);
}

TEST_F(Profiles, LayerSwitchFlipsTheListedKeysAndMarksCustomisedKeys) {
    DDataManager* data = DDataManager::getInstance();
    auto* a = new keyboardButCustom();
    a->setKeyInfo(4, "A");
    a->setMatrixPosition(3, 2);
    auto* fn = new keyboardButCustom();
    fn->setKeyInfo(58, "F1");
    fn->setMatrixPosition(0, 2);
    std::unique_ptr<keyboardButCustom> holdA(a), holdFn(fn);
    data->setKeyButtonList({a, fn});
    data->setKeyButtonMap({{4, a}, {58, fn}});

    show();
    const QByteArray fnFile = ops->layerFilePath(1).toLocal8Bit();
    ASSERT_EQ(
        CDravikXML_AddProFileMacroWithKeyInfoItem(fnFile.constData(), "1", "4", "A", "1", "0", "0", "5"), 0);
    EXPECT_FALSE(a->isCustomized());

    QSignalSpy applied(ops.get(), &DProfileOperations::sigProfileApplied);
    ops->onDefaultLayerAndFnLayerSwitch(1, {{0, 2}});
    EXPECT_EQ(ops->currentLayer(), 1);
    EXPECT_EQ(path(), fnFile);
    EXPECT_FALSE(fn->isRemappable());
    EXPECT_TRUE(a->isRemappable());
    EXPECT_TRUE(a->isCustomized());
    ops->onDefaultLayerAndFnLayerSwitch(2, {{0, 2}}); // still FN: nothing happens
    EXPECT_EQ(applied.size(), 1);

    ops->onDefaultLayerAndFnLayerSwitch(0, {{0, 2}});
    EXPECT_TRUE(fn->isRemappable());
    EXPECT_FALSE(a->isCustomized());
    EXPECT_EQ(path(), ops->layerFilePath(0).toLocal8Bit());
    data->setKeyButtonList({});
    data->setKeyButtonMap({});
}

TEST_F(Profiles, NoticesOfTheProfilePartsSpeakTheChosenLanguage) {
    show();
    DPerformancePage performance;
    performance.setNotice(&notice);
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QStringLiteral(CORVYN_QM_DIR "/Zh_SM.qm")));
    QCoreApplication::installTranslator(&chinese);
    ops->onProfileDelete(); // the only profile
    dialogs.directory.clear();
    ops->onProfileExport();
    performance.applySleepTime(100, 240);
    QCoreApplication::removeTranslator(&chinese);
    EXPECT_EQ(notice.texts, (QStringList{QString::fromUtf8("至少需要保留一个配置文件"),
                                         QString::fromUtf8("请先选择保存目录"),
                                         QString::fromUtf8("键盘进入休眠的时间太短")}));
}

TEST(ProfileNames, ExportFileNames) {
    struct Case {
        const char* name;
        const char* file;
    };
    for (const Case& c : {Case{"Game", "Game"}, Case{"a/b\\c", "a_b_c"}, Case{"..hidden", "__hidden"},
                          Case{"v1.2", "v1.2"}, Case{"tab\there", "tab_here"}, Case{"", "_"}}) {
        EXPECT_EQ(DProfileOperations::exportFileNameFor(QString::fromLatin1(c.name)).toStdString(), c.file)
            << c.name;
    }
}

} // namespace
