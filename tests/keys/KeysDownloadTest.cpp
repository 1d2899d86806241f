// End to end on the device page against a software keyboard: a key disabled on the keys tab and
// downloaded leaves the keyboard's onboard memory with the disable entry for that key; Default on
// it and a second download give the key its own code back.
#include "DCustomKeysPage.h"
#include "DDataManager.h"
#include "DDevicePage.h"
#include "DKeyDisablePage.h"
#include "DOnboardDownload.h"
#include "DResetDefaultPage.h"
#include "KeyEventRows.h"
#include "KeyFunctionTable.h"
#include "KeyTestFiles.h"
#include "SimRig.h"
#include "WaitUntil.h"
#include "keyboardButCustom.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The Default layer's onboard entries, four bytes per key position.
QByteArray defaultLayer(SimRig& rig, const QString& name) {
    const QString reply = rig.control(name, "dump");
    EXPECT_TRUE(reply.startsWith("ok ")) << reply.toStdString();
    const QJsonObject state = QJsonDocument::fromJson(reply.mid(3).toUtf8()).object();
    QByteArray bytes;
    for (const QJsonValue& entry : state["layers"].toObject()["default"].toArray())
        for (const QJsonValue& b : entry.toArray())
            bytes.append(char(b.toInt()));
    return bytes;
}

} // namespace

class KeysDownload : public ::testing::Test {
protected:
    void SetUp() override {
        QDir(DDataManager::getInstance()->getUserConfigDir() + "/T41RGB").removeRecursively();
        ASSERT_TRUE(rig.add("w1", "T41RGB"));
        page = std::make_unique<DDevicePage>();
        page->resize(1280, 700);
        page->show();
        ASSERT_TRUE(waitUntil([&] {
            return page->getCurrentLink() && !page->deviceList().hotPlugBusy() &&
                   !page->currentProfilePath().isEmpty();
        }));
        keys = page->keysPage();
    }

    SimRig rig;
    std::unique_ptr<DDevicePage> page;
    DCustomKeysPage* keys = nullptr;
};

TEST_F(KeysDownload, DisableThenDefaultReachTheKeyboardsMemory) {

    // The key A (HID usage 4) and its place in the keyboard's key order.
    const QList<keyboardButCustom*> order = DDataManager::getInstance()->getKeyButtonList();
    int position = -1;
    for (int i = 0; i < order.size(); ++i)
        if (order[i] && order[i]->getKeyCode() == 4)
            position = i;
    ASSERT_GE(position, 0);
    keyboardButCustom* keyA = order[position];

    const auto download = [&] {
        keys->findChild<QPushButton*>("pushButton_Download")->click();
        EXPECT_FALSE(keys->isDownloading());
        EXPECT_FALSE(DOnboardDownload::isRunning());
        return defaultLayer(rig, "w1").mid(position * 4, 4).toHex(' ');
    };

    QTest::mouseClick(keyA, Qt::LeftButton);
    ASSERT_EQ(DDataManager::getInstance()->getCurrentKeyCode(), 4);
    EXPECT_EQ(keys->keyLabelText(), "A");
    keys->findChild<QToolButton*>("toolButton_Disable")->click();
    keys->findChild<DKeyDisablePage*>()->findChild<QPushButton*>("pushButton_OK")->click();
    EXPECT_TRUE(keyA->isCustomized());
    EXPECT_EQ(download(), QByteArray("00 00 00 00"));

    keys->findChild<QToolButton*>("toolButton_Default")->click();
    keys->findChild<DResetDefaultPage*>()->findChild<QPushButton*>("pushButton_OK")->click();
    EXPECT_FALSE(keyA->isCustomized());
    EXPECT_EQ(download(), QByteArray("00 04 00 00"));
}

TEST_F(KeysDownload, EveryKeyEventReachesTheKeyboardAsItsEntry) {
    struct Assignment {
        int position;
        const keytest::Row* row;
    };
    const std::vector<std::pair<int, const std::vector<keytest::Row>*>> pages = {
        {KeyFunctionTable::KeyboardLight, &keytest::keyboardLightRows},
        {KeyFunctionTable::SideLight, &keytest::sideLightRows},
        {KeyFunctionTable::KeyConfig, &keytest::keyConfigRows}};
    const QList<keyboardButCustom*> order = DDataManager::getInstance()->getKeyButtonList();
    std::vector<Assignment> assigned;
    int next = 0;
    for (const auto& p : pages) {
        const KeyFunction* function = KeyFunctionTable::byId(p.first);
        for (const keytest::Row& row : *p.second) {
            // The next key a user can click.
            while (next < order.size() &&
                   (!order[next] || order[next]->getKeyCode() <= 0 || !order[next]->isRemappable()))
                ++next;
            ASSERT_LT(next, order.size()) << "the layout has a key for every event";
            QTest::mouseClick(order[next], Qt::LeftButton);
            ASSERT_EQ(DDataManager::getInstance()->getCurrentKeyCode(), order[next]->getKeyCode());
            keys->findChild<QToolButton*>(function->button)->click();
            auto* radio = keys->functionPage(p.first)->findChild<QRadioButton*>(row.button);
            ASSERT_NE(radio, nullptr) << row.button;
            radio->click();
            EXPECT_TRUE(order[next]->isCustomized()) << row.button;
            assigned.push_back({next, &row});
            ++next;
        }
    }
    keys->findChild<QPushButton*>("pushButton_Download")->click();
    ASSERT_FALSE(keys->isDownloading());
    const QByteArray layer = defaultLayer(rig, "w1");
    for (const Assignment& a : assigned)
        EXPECT_EQ(layer.mid(a.position * 4, 4).toHex(' ').toStdString(), a.row->onboard)
            << a.row->button << " (" << a.row->type << "/" << a.row->p2 << "/" << a.row->value << ")";
}

TEST_F(KeysDownload, ABoundMacroReachesItsSlotWithItsPlayModeAndCount) {
    // The macro file the main window would have made at its start.
    QTemporaryDir folder;
    const QByteArray macroFile = QFile::encodeName(folder.filePath("appMacro.xml"));
    const char* macroPath = macroFile.constData();
    ASSERT_EQ(CDravikXML_CreateXMLFile(macroPath), 0);
    ASSERT_TRUE(DDataManager::getInstance()->setMacroXmlPath(macroPath));
    ASSERT_EQ(CDravikXML_CreateMacroXmlParentNode(macroPath, "4", "Burst"), 0);
    ASSERT_EQ(CDravikXML_AddKeyOrMouseEventItem(macroPath, keytest::taps(5, 2), "4"), 0);

    keyboardButCustom* keyA = DDataManager::getInstance()->getKeyButtonMap().value(4);
    ASSERT_NE(keyA, nullptr);
    QTest::mouseClick(keyA, Qt::LeftButton);
    keys->findChild<QToolButton*>("toolButton_Macro")->click();
    auto* list = keys->functionPage(KeyFunctionTable::Macro)->findChild<QComboBox*>("comboBox_Macro");
    const int burst = list->findData(4);
    ASSERT_GE(burst, 0);
    list->setCurrentIndex(burst);
    keys->functionPage(KeyFunctionTable::Macro)->findChild<QRadioButton*>("radioButton_playMany")->click();
    auto* count = keys->functionPage(KeyFunctionTable::Macro)->findChild<QLineEdit*>("lineEdit_playMany");
    count->selectAll();
    QTest::keyClicks(count, "5");
    EXPECT_TRUE(keyA->isCustomized());

    keys->findChild<QPushButton*>("pushButton_Download")->click();
    ASSERT_FALSE(keys->isDownloading());
    const QString reply = rig.control("w1", "dump");
    const QJsonObject state = QJsonDocument::fromJson(reply.mid(3).toUtf8()).object();
    const QJsonObject slot = state["macros"].toArray().at(0).toObject();
    EXPECT_EQ(slot["playMode"].toInt(), 1) << "play multiple times";
    EXPECT_EQ(slot["playCount"].toInt(), 5);
    EXPECT_GT(slot["length"].toInt(), 0);
    // The key's entry plays slot 0.
    const QList<keyboardButCustom*> order = DDataManager::getInstance()->getKeyButtonList();
    const int position = order.indexOf(keyA);
    EXPECT_EQ(defaultLayer(rig, "w1").mid(position * 4, 4).toHex(' '), QByteArray("10 04 00 00"));
}
