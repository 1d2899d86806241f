// The device page with its parts wired in, against software keyboards: showing a keyboard makes or
// loads its layer files and reads its sleep times; the profile menu, the combo box, the layer switch
// and keys of type 7 reach the profile files, and every switch hands the current file and index to
// the key page, the lighting page, the performance page, the data object (the keyboard view reads
// it there) and the keyboard's link; the performance page's sleep times and locks reach the
// keyboard once; Download writes the keyboard's onboard memory and tells the truth about it, and
// nothing switches the keyboard under a running download.
#include "CbNotice.h"
#include "DCustomKeysPage.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DLightsConfigPage.h"
#include "DOnboardDownload.h"
#include "DPerformancePage.h"
#include "DProfileDialogs.h"
#include "DProfileOperations.h"
#include "OnboardFixture.h"
#include "SimRig.h"
#include "TypedText.h"
#include "WaitUntil.h"
#include "dravik_sdk.h"
#include "hidDeviceJoinFrame.h"
#include "keySelectFrame.h"
#include "keyboardButCustom.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <string>

using namespace onboardtest;

namespace {

class Dialogs : public DProfileDialogs {
public:
    QString exportDirectory(const QString&) override { return directory; }
    QString importFile(const QString&) override { return file; }
    bool confirmReset() override {
        ++resetAsked;
        return resetAnswer;
    }
    bool confirmReplace(const QString&) override { return true; }

    QString directory;
    QString file;
    bool resetAnswer = false;
    int resetAsked = 0;
};

QList<QPair<int, QString>> nodesOf(const QByteArray& path) {
    std::list<std::pair<std::string, std::string>> nodes;
    QList<QPair<int, QString>> out;
    CDravikXML_SelectProFileAllNodes(path.constData(), &nodes);
    for (const auto& n : nodes)
        out.append({std::stoi(n.first), QString::fromStdString(n.second)});
    return out;
}

QStringList comboTexts(const QComboBox* combo) {
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

QString pathOf(DDeviceKeyboardLink* link) {
    return link ? link->getXmlPath() : QString();
}

class PageWiring : public ::testing::Test {
protected:
    void SetUp() override {
        // Every test starts from a store without keyboard folders.
        QDir(DDataManager::getInstance()->getUserConfigDir() + "/T41RGB").removeRecursively();
    }

    std::unique_ptr<DDevicePage> openPage() {
        auto page = std::make_unique<DDevicePage>();
        page->setProfileDialogs(&dialogs);
        page->resize(1280, 700);
        EXPECT_TRUE(waitUntil([&] {
            return page->getCurrentLink() && !page->deviceList().hotPlugBusy() &&
                   !page->currentProfilePath().isEmpty();
        }));
        return page;
    }

    QByteArray layerFile(const DDevicePage& page, int layer) const {
        return QFile::encodeName(page.profiles()->layerFilePath(layer));
    }

    // Every part that reads or writes the profile holds this file and index.
    void expectRoutedTo(const DDevicePage& page, const QByteArray& file, int index) {
        SCOPED_TRACE(file.toStdString() + " #" + std::to_string(index));
        EXPECT_EQ(page.currentProfilePath(), file);
        EXPECT_EQ(page.currentProfileIndex(), index);
        EXPECT_EQ(page.keysPage()->profilePath(), file);
        EXPECT_EQ(page.keysPage()->profileIndex(), index);
        EXPECT_EQ(page.lightsPage()->profilePath(), file);
        EXPECT_EQ(page.lightsPage()->profileIndex(), index);
        EXPECT_EQ(page.lightsPage()->hidInterface(), page.getCurrentLink()->getHidInterface());
        EXPECT_EQ(page.perfPage()->profilePath(), file);
        EXPECT_EQ(page.perfPage()->profileIndex(), index);
        char dataPath[DDataManager::pathBufferSize] = {};
        DDataManager::getInstance()->getProfileXmlPath(dataPath);
        EXPECT_EQ(QByteArray(dataPath), file);
        EXPECT_EQ(DDataManager::getInstance()->getProfileIndex(), index);
        EXPECT_EQ(QFile::encodeName(pathOf(page.getCurrentLink())), file);
        EXPECT_EQ(page.getCurrentLink()->getProfileIndex(), index);
        EXPECT_EQ(page.getCurrentMainPage(), 0) << "a profile change opens the keys tab";
    }

    QJsonObject dump(const QString& name) {
        const QString reply = rig.control(name, "dump");
        EXPECT_TRUE(reply.startsWith("ok ")) << reply.toStdString();
        return QJsonDocument::fromJson(reply.mid(3).toUtf8()).object();
    }

    SimRig rig;
    Dialogs dialogs;
};

TEST_F(PageWiring, ShowingANewKeyboardMakesBothLayerFilesReadsItsSleepTimesAndKeepsThemAfterARestart) {
    ASSERT_TRUE(rig.add("w1", "T41RGB"));
    ASSERT_TRUE(rig.control("w1", "serial AB:12/x").startsWith("ok"));
    QByteArray defaultFile, fnFile;
    {
        auto page = openPage();
        ASSERT_FALSE(page->getCurrentSN().isEmpty());
        const QString folder = page->profiles()->profileFolder();
        EXPECT_EQ(folder, DDataManager::getInstance()->getUserConfigDir() + "/T41RGB/" +
                              DProfileOperations::folderNameFor(page->getCurrentSN()));
        defaultFile = layerFile(*page, 0);
        fnFile = layerFile(*page, 1);
        for (const QByteArray& file : {defaultFile, fnFile}) {
            SCOPED_TRACE(file.toStdString());
            ASSERT_TRUE(QFile::exists(QFile::decodeName(file)));
            EXPECT_EQ(nodesOf(file), (QList<QPair<int, QString>>{{1, "Profile1"}}));
            EXPECT_EQ(CDravikXML_GetCreateXMLFileProfileIndex(file.constData()), 1);
            std::list<customLightNode> lights;
            CDravikXML_SelectProFileCustomLightAllNodes(file.constData(), "1", &lights);
            EXPECT_EQ(lights.size(), 5u) << "the new profile's defaults";
        }
        expectRoutedTo(*page, defaultFile, 1);
        EXPECT_EQ(comboTexts(page->profileCombo()), QStringList{"Profile1"});

        // The keyboard's own sleep times (300 s, 10 min) reach the profile through the link.
        intoSleepTimeInfo sleep{};
        EXPECT_TRUE(waitUntil([&] {
            sleep = {};
            CDravikXML_GetProFileIntoSleepTimeInfo(defaultFile.constData(), "1", &sleep);
            return sleep.lightSeconds == 300 && sleep.keyboardMinutes == 10;
        })) << sleep.lightSeconds
            << " s, " << sleep.keyboardMinutes << " min";
    }

    // Profile 2 made current while the program is away: kept, and the keyboard opens on it.
    ASSERT_EQ(CDravikXML_CreateProFileXmlParentNode(defaultFile.constData(), "2", "Travel", 0), 0);
    ASSERT_EQ(CDravikXML_ModifyXMLFileProfileIndex(defaultFile.constData(), 2), 0);
    auto page = openPage();
    EXPECT_EQ(nodesOf(defaultFile), (QList<QPair<int, QString>>{{1, "Profile1"}, {2, "Travel"}}));
    expectRoutedTo(*page, defaultFile, 2);
    EXPECT_EQ(page->profileCombo()->currentText(), "Travel");
}

TEST_F(PageWiring, ProfileMenuComboAndResetChangeTheFilesAndHandTheProfileOn) {
    ASSERT_TRUE(rig.add("w1", "T41RGB"));
    auto page = openPage();
    const QByteArray file = layerFile(*page, 0);

    page->onProfileCreate();
    EXPECT_EQ(page->pageNotice()->currentText(), "Create profile successful");
    EXPECT_EQ(comboTexts(page->profileCombo()), (QStringList{"Profile1", "Profile2"}));
    EXPECT_EQ(page->currentProfileIndex(), 1) << "create leaves the current profile";

    // Two profiles of one name: the combo switches by index.
    ASSERT_EQ(CDravikXML_ModifyProfileNodeInfo(file.constData(), "1", "Same"), 0);
    ASSERT_EQ(CDravikXML_ModifyProfileNodeInfo(file.constData(), "2", "Same"), 0);
    page->onProfileCreate();
    ASSERT_EQ(page->profileCombo()->count(), 3);
    page->profileCombo()->setCurrentIndex(1);
    expectRoutedTo(*page, file, 2);
    EXPECT_EQ(CDravikXML_GetCreateXMLFileProfileIndex(file.constData()), 2);

    // Rename through the rename page: empty keeps it open, a name closes it.
    page->onProfileModifyName();
    ASSERT_TRUE(page->isRenamePageShown());
    EXPECT_EQ(page->profileNameEdit()->text(), "Same");
    page->profileNameEdit()->clear();
    QTest::mouseClick(page->findChild<QPushButton*>("pushButton_Save"), Qt::LeftButton);
    EXPECT_TRUE(page->isRenamePageShown());
    EXPECT_EQ(page->pageNotice()->currentText(), "Profile name can't empty");
    page->profileNameEdit()->setText("Game");
    QTest::mouseClick(page->findChild<QPushButton*>("pushButton_Save"), Qt::LeftButton);
    EXPECT_FALSE(page->isRenamePageShown());
    EXPECT_EQ(comboTexts(page->profileCombo()), (QStringList{"Same", "Game", "Profile3"}));
    EXPECT_EQ(page->profileCombo()->currentText(), "Game");
    // Enter in the name field saves as the save button does.
    page->onProfileModifyName();
    ASSERT_TRUE(page->isRenamePageShown());
    page->profileNameEdit()->setText("Gamer");
    QTest::keyClick(page->profileNameEdit(), Qt::Key_Return);
    EXPECT_FALSE(page->isRenamePageShown());
    EXPECT_EQ(comboTexts(page->profileCombo()), (QStringList{"Same", "Gamer", "Profile3"}));
    page->onProfileModifyName();
    page->profileNameEdit()->setText("Game");
    QTest::keyClick(page->profileNameEdit(), Qt::Key_Enter);
    EXPECT_FALSE(page->isRenamePageShown());
    EXPECT_EQ(page->profileCombo()->currentText(), "Game");

    // A typed name stops where the profile record ends: the list holds what the field showed.
    page->onProfileModifyName();
    page->profileNameEdit()->selectAll();
    testsupport::typeText(page->profileNameEdit(), QString(330, QChar(0x0457)));
    EXPECT_EQ(page->profileNameEdit()->text(), QString(319, QChar(0x0457)));
    QTest::mouseClick(page->findChild<QPushButton*>("pushButton_Save"), Qt::LeftButton);
    EXPECT_EQ(page->profileCombo()->currentText(), QString(319, QChar(0x0457)));
    page->onProfileModifyName();
    EXPECT_EQ(page->profileNameEdit()->text(), QString(319, QChar(0x0457))) << "read back whole";
    page->profileNameEdit()->setText("Game");
    QTest::mouseClick(page->findChild<QPushButton*>("pushButton_Save"), Qt::LeftButton);

    // Export with a key item, delete, import it back.
    ASSERT_EQ(CDravikXML_AddProFileMacroWithKeyInfoItem(file.constData(), "2", "4", "A", "0", "1", "0", "30"),
              0);
    QTemporaryDir outside;
    dialogs.directory = outside.path();
    page->onProfileExport();
    EXPECT_EQ(page->pageNotice()->currentText(), "Export profile successful");
    const QString exported = outside.filePath("Game.xml");
    ASSERT_TRUE(QFile::exists(exported));

    page->onProfileDelete();
    EXPECT_EQ(page->pageNotice()->currentText(), "Delete profile successful");
    EXPECT_EQ(nodesOf(file), (QList<QPair<int, QString>>{{1, "Same"}, {3, "Profile3"}}));
    expectRoutedTo(*page, file, 1);

    dialogs.file = exported;
    page->onProfileImport();
    EXPECT_EQ(page->pageNotice()->currentText(), "Import profile successful");
    EXPECT_EQ(comboTexts(page->profileCombo()), (QStringList{"Same", "Profile3", "Game"}));
    const int imported = nodesOf(file).last().first;
    keyOperateInfo key{};
    EXPECT_TRUE(CDravikXML_SelectProFileKeyOperateInfo(
                    file.constData(), QByteArray::number(imported).constData(), "4", &key) == 0);

    // A file that is not a profile store changes nothing.
    QFile junk(outside.filePath("junk.xml"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a profile");
    junk.close();
    dialogs.file = junk.fileName();
    page->onProfileImport();
    EXPECT_EQ(page->pageNotice()->currentText(), "Import profile failed");
    EXPECT_EQ(nodesOf(file).size(), 3);

    // Reset only on "Yes": the profile keeps name and index and loses its items.
    page->profileCombo()->setCurrentIndex(2);
    ASSERT_EQ(page->currentProfileIndex(), imported);
    const QByteArray importedText = QByteArray::number(imported);
    dialogs.resetAnswer = false;
    page->perfPage()->findChild<QPushButton*>("pushButton_Restore")->click();
    EXPECT_EQ(dialogs.resetAsked, 1);
    EXPECT_EQ(CDravikXML_SelectProFileKeyOperateInfo(file.constData(), importedText.constData(), "4", &key),
              0);
    dialogs.resetAnswer = true;
    page->perfPage()->findChild<QPushButton*>("pushButton_Restore")->click();
    EXPECT_EQ(page->pageNotice()->currentText(), "Reset the current profile successful");
    EXPECT_NE(CDravikXML_SelectProFileKeyOperateInfo(file.constData(), importedText.constData(), "4", &key),
              0);
    EXPECT_EQ(nodesOf(file).last(), qMakePair(imported, QString("Game")));
    expectRoutedTo(*page, file, imported);
}

TEST_F(PageWiring, LayerSwitchAndKeysOfTypeSevenReachEveryPartOnlyForProfilesThatExist) {
    ASSERT_TRUE(rig.add("w1", "T41RGB"));
    ASSERT_TRUE(rig.add("w2", "T41RGB"));
    auto page = openPage();
    ASSERT_EQ(page->deviceList().currentKey(), "sim:w1");
    const QByteArray defaultFile = layerFile(*page, 0);
    const QByteArray fnFile = layerFile(*page, 1);
    page->onProfileCreate();

    // The FN layer: its own file, and the keys the keyboard lists are not remappable there. The list
    // is the keyboard's answer to an inquiry of its own, which may come after the link is ready.
    ASSERT_TRUE(waitUntil([&] { return !page->getCurrentLink()->getSupportKeyList().isEmpty(); }))
        << "the keyboard lists keys fixed on its FN layer";
    const QList<QPair<int, int>> fixed = page->getCurrentLink()->getSupportKeyList();
    auto remappable = [&](bool expected) {
        int matching = 0;
        for (keyboardButCustom* b : DDataManager::getInstance()->getKeyButtonList())
            for (const auto& k : fixed)
                if (b && b->getRowIndex() == k.first && b->getColumnIndex() == k.second)
                    matching += b->isRemappable() == expected ? 1 : 0;
        return matching;
    };
    page->keysPage()->sigDefaultLayerAndFnLayerSwitch(1);
    EXPECT_EQ(page->getCurrentLayer(), 1);
    expectRoutedTo(*page, fnFile, 1);
    ASSERT_NE(page->keyboardView(), nullptr);
    EXPECT_EQ(page->keyboardView()->getKeyLayer()->getShownLayer(), 1) << "the key tips name the FN layer";
    EXPECT_EQ(comboTexts(page->profileCombo()), QStringList{"Profile1"}) << "the FN file's own list";
    ASSERT_FALSE(fixed.isEmpty()) << "the keyboard lists keys fixed on its FN layer";
    EXPECT_EQ(remappable(false), fixed.size());
    page->keysPage()->sigDefaultLayerAndFnLayerSwitch(0);
    expectRoutedTo(*page, defaultFile, 1);
    EXPECT_EQ(page->keyboardView()->getKeyLayer()->getShownLayer(), 0);
    EXPECT_EQ(remappable(false), 0);
    EXPECT_EQ(remappable(true), fixed.size());

    // A key of type 7 on the shown keyboard: to an existing profile only.
    DDeviceKeyboardLink* shown = page->getCurrentLink();
    emit shown->sigCustomEventChangProfile(2);
    expectRoutedTo(*page, defaultFile, 2);
    emit shown->sigCustomEventChangProfile(7);
    expectRoutedTo(*page, defaultFile, 2);
    EXPECT_EQ(CDravikXML_GetCreateXMLFileProfileIndex(defaultFile.constData()), 2);
    // The same key on a keyboard in the background leaves the shown one alone.
    DDeviceKeyboardLink* other = page->getHidLinkMap().value("sim:w2");
    ASSERT_NE(other, nullptr);
    emit other->sigCustomEventChangProfile(1);
    expectRoutedTo(*page, defaultFile, 2);

    // Another keyboard shown: its own files, handed on the same way.
    QTest::mousePress(page->listItems().at(1), Qt::LeftButton);
    ASSERT_EQ(page->deviceList().currentKey(), "sim:w2");
    EXPECT_NE(layerFile(*page, 0), defaultFile);
    expectRoutedTo(*page, layerFile(*page, 0), 1);
    EXPECT_EQ(page->getCurrentLayer(), 0);
}

TEST_F(PageWiring, ARenameLeftOpenEndsWhenAnotherProfileLayerOrKeyboardIsShown) {
    ASSERT_TRUE(rig.add("w1", "T41RGB"));
    ASSERT_TRUE(rig.add("w2", "T41RGB"));
    auto page = openPage();
    ASSERT_EQ(page->deviceList().currentKey(), "sim:w1");
    const QByteArray w1File = layerFile(*page, 0);
    page->onProfileCreate();
    ASSERT_EQ(CDravikXML_ModifyProfileNodeInfo(w1File.constData(), "2", "Travel"), 0);

    const std::vector<std::pair<const char*, std::function<void()>>> switches = {
        {"combo", [&] { page->profileCombo()->setCurrentIndex(1); }},
        {"layer", [&] { page->keysPage()->sigDefaultLayerAndFnLayerSwitch(1); }},
        {"keyboard", [&] { QTest::mousePress(page->listItems().at(1), Qt::LeftButton); }},
    };
    for (const auto& change : switches) {
        SCOPED_TRACE(change.first);
        page->onProfileModifyName();
        ASSERT_TRUE(page->isRenamePageShown());
        const QString openedFor = page->profileNameEdit()->text();
        const QByteArray file = page->currentProfilePath();
        const int index = page->currentProfileIndex();
        change.second();
        ASSERT_TRUE(page->currentProfilePath() != file || page->currentProfileIndex() != index);
        EXPECT_FALSE(page->isRenamePageShown());
        EXPECT_TRUE(page->profileNameEdit()->text().isEmpty());
        // Even a stray Save afterwards cannot hand the old name to the profile now current.
        const auto nodesBefore = nodesOf(page->currentProfilePath());
        QTest::mouseClick(page->findChild<QPushButton*>("pushButton_Save"), Qt::LeftButton);
        EXPECT_EQ(nodesOf(page->currentProfilePath()), nodesBefore)
            << "opened for " << openedFor.toStdString();
    }
    EXPECT_EQ(page->deviceList().currentKey(), "sim:w2");
    EXPECT_EQ(nodesOf(layerFile(*page, 0)), (QList<QPair<int, QString>>{{1, "Profile1"}}));
    EXPECT_EQ(nodesOf(w1File), (QList<QPair<int, QString>>{{1, "Profile1"}, {2, "Travel"}}));
}

TEST_F(PageWiring, PerformancePageSendsSleepTimesAndLocksToTheShownKeyboard) {
    ASSERT_TRUE(rig.add("w1", "T41RGB"));
    auto page = openPage();
    const QByteArray file = layerFile(*page, 0);
    DPerformancePage* perf = page->perfPage();

    perf->findChild<QLineEdit*>("lineEdit_LightSleep")->setText("120");
    perf->findChild<QLineEdit*>("lineEdit_KeyboardSleep")->setText("15");
    QSignalSpy acks(page->getCurrentLink(), &DDeviceKeyboardLink::sigSleepTimeSetSuccessful);
    perf->findChild<QPushButton*>("pushButton_SubmitSleepTime")->click();
    EXPECT_EQ(page->pageNotice()->currentText(), "Sleep time has been set");
    // The answer comes when the keyboard gets to it; a second report would bring a second answer
    // soon after the first.
    EXPECT_TRUE(waitUntil([&] { return acks.count() >= 1; }));
    QTest::qWait(500);
    EXPECT_EQ(acks.count(), 1) << "one submit, one report to the keyboard";
    const QJsonObject sleep = dump("w1")["sleep"].toObject();
    EXPECT_EQ(sleep["light"].toInt(), 120);
    EXPECT_EQ(sleep["keyboard"].toInt(), 900);
    intoSleepTimeInfo stored{};
    CDravikXML_GetProFileIntoSleepTimeInfo(file.constData(), "1", &stored);
    EXPECT_EQ(stored.lightSeconds, 120);
    EXPECT_EQ(stored.keyboardMinutes, 15);

    // Refused before anything is sent.
    perf->findChild<QLineEdit*>("lineEdit_KeyboardSleep")->setText("4");
    perf->findChild<QPushButton*>("pushButton_SubmitSleepTime")->click();
    EXPECT_EQ(page->pageNotice()->currentText(), "Keyboard enters sleep time is too short");
    EXPECT_EQ(dump("w1")["sleep"].toObject()["keyboard"].toInt(), 900);

    // A lock reaches the keyboard in report order (Windows key first).
    perf->findChild<QCheckBox*>("checkBox_disableWindowsKey")->click();
    EXPECT_TRUE(waitUntil([&] { return dump("w1")["locks"].toArray().at(0).toInt() == 1; }));
    const QJsonArray locks = dump("w1")["locks"].toArray();
    EXPECT_EQ(locks.at(1).toInt() + locks.at(2).toInt() + locks.at(3).toInt(), 0);
}

// Items of the golden table, on keys the shown layout has.
std::vector<Expected> itemsOnLayout(const QVector<int>& keys, bool withMacro) {
    QVector<int> ordinary;
    for (int code : keys)
        if (code > 0 && code != 127 && code != 128 && code != 129 && code != 215 && !ordinary.contains(code))
            ordinary.append(code);
    std::vector<Expected> out;
    int next = 0;
    for (Expected x : everyType(0)) {
        const bool macro = x.item.type == "1";
        if ((macro && !withMacro) || x.item.key == 127 || next >= ordinary.size())
            continue;
        // The item for a blank position's code stays there: blanks are sent empty whatever is stored.
        if (x.item.key != 0)
            x.item.key = ordinary[next++];
        out.push_back(x);
    }
    return out;
}

void writeItems(const QByteArray& file, const std::vector<Expected>& items, bool withMacro) {
    for (const Expected& x : items) {
        const std::string key = std::to_string(x.item.key);
        ASSERT_EQ(CDravikXML_AddProFileMacroWithKeyInfoItem(file.constData(), "1", key.c_str(), "name",
                                                            x.item.type.c_str(), x.item.p1.c_str(),
                                                            x.item.p2.c_str(), x.item.value.c_str()),
                  0);
    }
    if (!withMacro)
        return;
    ASSERT_EQ(CDravikXML_AddProFileBindMacroItem(file.constData(), "1", fixtureMacroEvents(), "3", "Macro3"),
              0);
}

TEST_F(PageWiring, DownloadThroughThePageWritesTheKeyboardsMemoryAndSaysSo) {
    ASSERT_TRUE(rig.add("w1", "T41RGB"));
    auto page = openPage();
    QVector<int> keys;
    for (keyboardButCustom* b : DDataManager::getInstance()->getKeyButtonList())
        keys.append(b ? b->getKeyCode() : 0);
    ASSERT_FALSE(keys.isEmpty());
    const std::vector<Expected> defaultItems = itemsOnLayout(keys, true);
    const std::vector<Expected> fnItems = itemsOnLayout(keys, false);
    ASSERT_GT(defaultItems.size(), 20u);
    writeItems(layerFile(*page, 0), defaultItems, true);
    writeItems(layerFile(*page, 1), std::vector<Expected>(fnItems.begin(), fnItems.begin() + 5), false);

    page->keysPage()->findChild<QPushButton*>("pushButton_Download")->click();
    EXPECT_FALSE(page->keysPage()->isDownloading());
    EXPECT_FALSE(DOnboardDownload::isRunning());
    EXPECT_EQ(page->pageNotice()->currentText(), "Download config successful");

    const QJsonObject state = dump("w1");
    QByteArray layers[2];
    const char* names[2] = {"default", "fn"};
    for (int layer = 0; layer < 2; ++layer)
        for (const QJsonValue& entry : state["layers"].toObject()[names[layer]].toArray())
            for (const QJsonValue& b : entry.toArray())
                layers[layer].append(char(b.toInt()));
    EXPECT_EQ(layers[0].toHex(' '), expectedEntries(keys, defaultItems).toHex(' '));
    EXPECT_EQ(layers[1].toHex(' '),
              expectedEntries(keys, std::vector<Expected>(fnItems.begin(), fnItems.begin() + 5)).toHex(' '));
    QByteArray block = fixtureMacroBlock();
    block.append(QByteArray(248 - block.size(), '\0'));
    const QJsonArray macros = state["macros"].toArray();
    ASSERT_EQ(macros.size(), 10);
    for (int slot = 0; slot < 10; ++slot) {
        const QJsonObject m = macros[slot].toObject();
        EXPECT_EQ(m["packets"].toInt(), 0x1F) << slot;
        EXPECT_EQ(QByteArray::fromHex(m["block"].toString().toLatin1()).toHex(),
                  slot == 0 ? block.toHex() : QByteArray(496, '0'))
            << slot;
    }
}

// A keyboard that neither stores nor answers a key report: the page never says the download
// succeeded while a row of the keyboard's layer is missing. Lost once, the repeat mends it; lost in
// both attempts, the download is told as failed.
TEST_F(PageWiring, ADownloadWhoseKeyReportTheKeyboardDidNotTakeIsNotToldAsSuccessful) {
    ASSERT_TRUE(rig.add("w1", "T41RGB"));
    auto page = openPage();
    QVector<int> keys;
    for (keyboardButCustom* b : DDataManager::getInstance()->getKeyButtonList())
        keys.append(b ? b->getKeyCode() : 0);
    const std::vector<Expected> defaultItems = itemsOnLayout(keys, true);
    writeItems(layerFile(*page, 0), defaultItems, true);
    const auto defaultLayer = [&] {
        QByteArray layer;
        for (const QJsonValue& entry : dump("w1")["layers"].toObject()["default"].toArray())
            for (const QJsonValue& b : entry.toArray())
                layer.append(char(b.toInt()));
        return layer;
    };

    ASSERT_TRUE(rig.control("w1", "fault refuse 0x17 1").startsWith("ok"));
    page->keysPage()->findChild<QPushButton*>("pushButton_Download")->click();
    EXPECT_EQ(page->pageNotice()->currentText(), "Download config successful");
    EXPECT_EQ(defaultLayer().toHex(' '), expectedEntries(keys, defaultItems).toHex(' '))
        << "the repeat put the first row in place";

    // The first key report of each attempt lost: 20 key reports an attempt.
    ASSERT_TRUE(rig.control("w1", "fault clear").startsWith("ok"));
    ASSERT_TRUE(rig.control("w1", "fault refuse 0x17 1").startsWith("ok"));
    ASSERT_TRUE(rig.control("w1", "fault refuse 0x17 21").startsWith("ok"));
    page->keysPage()->findChild<QPushButton*>("pushButton_Download")->click();
    EXPECT_FALSE(DOnboardDownload::isRunning());
    EXPECT_EQ(page->pageNotice()->currentText(), "Download config failed, Please try again");
}

TEST_F(PageWiring, ARunningDownloadRefusesKeyboardSwitchesAndAnUnplugEndsItAsFailed) {
    ASSERT_TRUE(rig.add("w1", "T41RGB"));
    ASSERT_TRUE(rig.add("w2", "T41RGB"));
    auto page = openPage();
    ASSERT_EQ(page->deviceList().currentKey(), "sim:w1");

    // A keyboard that never acknowledges keeps the download busy long enough to click meanwhile.
    ASSERT_TRUE(rig.control("w1", "fault drop 0x18 0").startsWith("ok"));
    QString keyDuringDownload, noticeDuringDownload;
    QTimer::singleShot(50, page.get(), [&] {
        QTest::mousePress(page->listItems().at(1), Qt::LeftButton);
        keyDuringDownload = page->deviceList().currentKey();
        noticeDuringDownload = page->pageNotice()->currentText();
    });
    page->keysPage()->on_pushButton_Download_clicked();
    EXPECT_EQ(keyDuringDownload, "sim:w1");
    EXPECT_EQ(noticeDuringDownload, "Please wait until the download has finished");
    EXPECT_EQ(page->pageNotice()->currentText(), "Download config failed, Please try again");
    EXPECT_FALSE(page->keysPage()->isDownloading());
    EXPECT_EQ(page->onboard()->attemptCount(), 2);
    QTest::mousePress(page->listItems().at(1), Qt::LeftButton);
    EXPECT_EQ(page->deviceList().currentKey(), "sim:w2") << "switching works again afterwards";

    // The shown keyboard vanishes at its third macro report; the hot-plug update reaches the page
    // inside the download's waits, as the main window's watcher would deliver it.
    ASSERT_TRUE(rig.control("w1", "fault clear").startsWith("ok"));
    ASSERT_TRUE(rig.control("w2", "fault vanish 0x18 3").startsWith("ok"));
    QTimer watcher;
    bool removed = false;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (!removed && !QFile::exists(rig.dir() + "/w2.json")) {
            removed = true;
            page->updateHidDeviceList(12, "sim:w2");
        }
    });
    watcher.start(5);
    page->keysPage()->on_pushButton_Download_clicked();
    EXPECT_TRUE(removed);
    EXPECT_EQ(page->pageNotice()->currentText(), "Download config failed, Please try again");
    EXPECT_EQ(page->onboard()->attemptCount(), 1) << "no repeat once the keyboard is gone";
    EXPECT_FALSE(page->keysPage()->isDownloading());
    EXPECT_FALSE(DOnboardDownload::isRunning());
    EXPECT_EQ(page->deviceList().currentKey(), "sim:w1") << "the remaining keyboard is shown";
}

} // namespace
