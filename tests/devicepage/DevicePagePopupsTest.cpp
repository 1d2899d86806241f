// What the user opens for the shown keyboard or profile on the device page (the virtual keyboards of
// the remap and combination pages, the profile menu and list, the rename, the profile questions and
// file dialogs, the launch page's file dialog, the macro list, a custom light's rename) closes when
// that keyboard goes, another is shown, or the layer or profile changes, and nothing answered in it
// afterwards reaches a profile: neither the one it was opened for nor the one shown then. Against
// two software keyboards of one model, with the program's own dialogs.
#include "ArrowWidget.h"
#include "CbNotice.h"
#include "DChangeKeyPage.h"
#include "DCustomKeysPage.h"
#include "DCustomLightList.h"
#include "DCustomLightListItem.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DKeyCombinationPage.h"
#include "DKeyWithAppPage.h"
#include "DLightsConfigPage.h"
#include "DMacroCmdPage.h"
#include "DPerformancePage.h"
#include "DSoftKeyboardPage.h"
#include "DVirtualKeyboardTool.h"
#include "KeyFunctionTable.h"
#include "KeyPickPopup.h"
#include "SimRig.h"
#include "SoftKeyboardButCustom.h"
#include "WaitUntil.h"
#include "dravik_sdk.h"
#include "keyboardButCustom.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <list>
#include <memory>

namespace {

constexpr int kF3 = 60;

// One profile of a layer file as an export of it holds it: what a late answer must leave alone.
QByteArray profileOf(const QByteArray& layerFile, int index) {
    QTemporaryDir dir;
    const QByteArray target = QFile::encodeName(dir.filePath("profile.xml"));
    if (!CDravikXML_ProFileExport(layerFile.constData(), target.constData(),
                                  QByteArray::number(index).constData(), 0))
        return QByteArray();
    QFile file(QString::fromLocal8Bit(target));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

keyOrMouseEventInfo keyEvent(const char* explain) {
    keyOrMouseEventInfo e{};
    std::strcpy(e.delay, "10");
    std::strcpy(e.type, "key");
    std::strcpy(e.keyCode, "4");
    std::strcpy(e.codeName, "A");
    std::strcpy(e.operateExplain, explain);
    return e;
}

// Whatever is still open, closed the hard way, so that a modal dialog the page failed to close
// returns and the test goes on to report it.
void closeEverythingLeft() {
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible())
            dialog->reject();
}

// A window shown on this platform takes the activation, which closes an arrow pop-up by itself; on
// a desktop nothing need take it. The page's own closing is what is under test.
class KeepShown : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::WindowDeactivate; }
};

// What takes the shown keyboard or profile away while a pop-up is open.
enum class Change {
    Unplug,              // the shown keyboard is unplugged; the other one is shown
    UnplugAll,           // both keyboards are unplugged; nothing is shown
    Switch,              // the other keyboard's tile is clicked
    Layer,               // the FN layer is chosen
    ProfileKey,          // the keyboard's profile key makes profile 2 current
    ReceiverKeyboardGone // the keyboard behind the shown receiver stops answering; nothing is shown
};

// The cases below drive the page through the fixture, so all of it is theirs to use.
class PagePopups : public ::testing::Test {
public:
    void SetUp() override {
        QDir(DDataManager::getInstance()->getUserConfigDir() + "/T41RGB").removeRecursively();
        // Two macros, so that the macro list has a second one to pick.
        macroFile = QFile::encodeName(macroDir.filePath("appMacro.xml"));
        CDravikXML_CreateXMLFile(macroFile.constData());
        for (const char* index : {"1", "2"}) {
            CDravikXML_CreateMacroXmlParentNode(macroFile.constData(), index, "Macro");
            CDravikXML_AddKeyOrMouseEventItem(macroFile.constData(), {keyEvent("down"), keyEvent("up")},
                                              index);
        }
        DDataManager::getInstance()->setMacroXmlPath(macroFile.constData());

        plugKeyboards();
        page = std::make_unique<DDevicePage>();
        page->resize(1280, 715);
        page->show();
        ASSERT_TRUE(waitUntil(
            [&] { return shows(firstShown()) && page->getHidLinkMap().size() == keyboards() && settled(); }));
        // A second profile for the keyboard's profile key.
        page->onProfileCreate();
    }

    // Two wired keyboards of one model; the first is shown.
    virtual void plugKeyboards() {
        ASSERT_TRUE(rig.add("w1", "T41RGB"));
        ASSERT_TRUE(rig.add("w2", "T41RGB"));
    }
    virtual QString firstShown() const { return "sim:w1"; }
    virtual int keyboards() const { return 2; }

    void TearDown() override {
        closeEverythingLeft();
        page.reset();
    }

    bool shows(const QString& key) const {
        return page->deviceList().currentKey() == key && !page->deviceList().hotPlugBusy() &&
               page->getCurrentLink() != nullptr && !page->currentProfilePath().isEmpty();
    }

    // The shown keyboard's start-up answers have all reached its profile: its sleep times are
    // stored and the profile has stayed the same for half a second. Its light settings may come
    // before or after the sleep times, so only a quiet profile says none is still on the way.
    bool settled() {
        const QByteArray path = page->currentProfilePath();
        const int index = page->currentProfileIndex();
        intoSleepTimeInfo sleep{};
        const QByteArray now = profileOf(path, index);
        if (CDravikXML_GetProFileIntoSleepTimeInfo(path.constData(), QByteArray::number(index).constData(),
                                                   &sleep) != 0 ||
            now != quietProfile || !quietSince.isValid()) {
            quietProfile = now;
            quietSince.start();
            return false;
        }
        return quietSince.elapsed() >= 500;
    }

    void change(Change what) {
        for (ArrowWidget* popup : page->findChildren<ArrowWidget*>())
            popup->installEventFilter(&keepShown);
        switch (what) {
        case Change::Unplug:
            ASSERT_TRUE(rig.unplug("w1"));
            page->updateHidDeviceList(12, "hidPath");
            ASSERT_TRUE(waitUntil([&] { return shows("sim:w2") && settled(); }));
            break;
        case Change::UnplugAll:
            ASSERT_TRUE(rig.unplug("w1"));
            ASSERT_TRUE(rig.unplug("w2"));
            page->updateHidDeviceList(12, "hidPath");
            ASSERT_TRUE(waitUntil([&] { return page->isTipPageShown(); }));
            break;
        case Change::Switch:
            for (DDeviceListItem* tile : page->listItems())
                if (QByteArray(tile->getHidInfo().hidPath) == "sim:w2")
                    QTest::mousePress(tile, Qt::LeftButton);
            ASSERT_TRUE(waitUntil([&] { return shows("sim:w2") && settled(); }));
            break;
        case Change::Layer:
            page->keysPage()->onCurIndexChanged_Mode(1);
            ASSERT_EQ(page->getCurrentLayer(), 1);
            break;
        case Change::ProfileKey:
            emit page->getCurrentLink()->sigCustomEventChangProfile(2);
            ASSERT_EQ(page->currentProfileIndex(), 2);
            break;
        case Change::ReceiverKeyboardGone:
            ASSERT_TRUE(rig.control("r1", "receiver-keyboard off").startsWith("ok"));
            ASSERT_TRUE(waitUntil([&] { return page->isTipPageShown(); }));
            break;
        }
    }

    // A key of the keyboard view clicked, then a function button.
    void openFunction(int id, int keyCode = kF3) {
        keyboardButCustom* key = DDataManager::getInstance()->getKeyButtonMap().value(keyCode);
        ASSERT_NE(key, nullptr);
        QTest::mouseClick(key, Qt::LeftButton);
        ASSERT_EQ(DDataManager::getInstance()->getCurrentKeyCode(), keyCode);
        page->keysPage()->findChild<QToolButton*>(KeyFunctionTable::byId(id)->button)->click();
        ASSERT_EQ(page->keysPage()->currentFunctionId(), id);
    }

    DKeyPickPage* pickPage(int id) const {
        return qobject_cast<DKeyPickPage*>(page->keysPage()->functionPage(id));
    }

    // The field clicked: the virtual keyboard opens above it.
    void openVirtualKeyboard(int id) {
        openFunction(id);
        DKeyPickPage* pick = pickPage(id);
        QTest::mouseClick(pick->findChild<QLineEdit*>(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return pick->keyPicker()->popup()->isVisible(); }));
    }

    bool virtualKeyboardOpen(int id) const {
        const KeyPickPopup* picker = pickPage(id)->keyPicker();
        return picker->popup()->isVisible() || picker->isShown();
    }

    void clickSoftKey(int id, int keyDec) {
        pickPage(id)->keyPicker()->keyboard()->softKeyboard()->keyButton(keyDec)->click();
    }

    void openLightTab(const char* modeButton) {
        page->findChild<QToolButton*>("toolButton_LightConfig")->click();
        page->lightsPage()->findChild<QToolButton*>(modeButton)->click();
    }

    DCustomLightListItem* firstCustomLight() const {
        const QList<DCustomLightListItem*> rows = page->lightsPage()->customLights()->rows();
        return rows.isEmpty() ? nullptr : rows.first();
    }

    // Runs `meanwhile` once a modal dialog is up, from inside its loop.
    void onceModal(const std::function<void()>& meanwhile) {
        auto* poll = new QTimer(page.get());
        QObject::connect(poll, &QTimer::timeout, poll, [poll, meanwhile] {
            if (QApplication::activeModalWidget() == nullptr)
                return;
            poll->stop();
            poll->deleteLater();
            meanwhile();
        });
        poll->start(20);
    }

    static bool modalOpen() { return QApplication::activeModalWidget() != nullptr; }

    KeepShown keepShown;
    SimRig rig;
    QTemporaryDir macroDir;
    QByteArray macroFile;
    std::unique_ptr<DDevicePage> page;
    QByteArray quietProfile;
    QElapsedTimer quietSince;
};

struct PopupCase {
    const char* name;
    Change change;
    // Opens it and runs `meanwhile` while it is open: right away for one that returns, from inside
    // the loop of a modal one.
    std::function<void(PagePopups&, const std::function<void()>& meanwhile)> open;
    std::function<bool(PagePopups&)> isOpen;
    // An answer given to it after the change, as far as one still can be (none: nothing left).
    std::function<void(PagePopups&)> lateAnswer;
};

void rightAway(const std::function<void()>& meanwhile) {
    meanwhile();
}

PopupCase remapKeyboard(Change change) {
    return {"remap virtual keyboard", change,
            [](PagePopups& f, auto meanwhile) {
                f.openVirtualKeyboard(KeyFunctionTable::Remap);
                rightAway(meanwhile);
            },
            [](PagePopups& f) { return f.virtualKeyboardOpen(KeyFunctionTable::Remap); },
            [](PagePopups& f) { f.clickSoftKey(KeyFunctionTable::Remap, 4); }};
}

const std::vector<PopupCase>& popupCases() {
    static const std::vector<PopupCase> cases = {
        remapKeyboard(Change::Switch),
        remapKeyboard(Change::Layer),
        remapKeyboard(Change::ProfileKey),
        remapKeyboard(Change::UnplugAll),
        {"combination virtual keyboard", Change::Unplug,
         [](PagePopups& f, auto meanwhile) {
             f.openVirtualKeyboard(KeyFunctionTable::Combination);
             rightAway(meanwhile);
         },
         [](PagePopups& f) { return f.virtualKeyboardOpen(KeyFunctionTable::Combination); },
         [](PagePopups& f) {
             f.clickSoftKey(KeyFunctionTable::Combination, 224);
             f.clickSoftKey(KeyFunctionTable::Combination, 4);
         }},
        {"profile menu", Change::Unplug,
         [](PagePopups& f, auto meanwhile) {
             f.page->on_pushButton_ProfileOperate_clicked();
             rightAway(meanwhile);
         },
         [](PagePopups& f) { return f.page->currentPopup() && f.page->currentPopup()->isVisible(); },
         nullptr},
        {"profile list", Change::ProfileKey,
         [](PagePopups& f, auto meanwhile) {
             f.page->profileCombo()->showPopup();
             rightAway(meanwhile);
         },
         [](PagePopups&) { return QApplication::activePopupWidget() != nullptr; }, nullptr},
        {"profile rename", Change::UnplugAll,
         [](PagePopups& f, auto meanwhile) {
             f.page->onProfileModifyName();
             rightAway(meanwhile);
         },
         [](PagePopups& f) { return f.page->isRenamePageShown(); },
         [](PagePopups& f) { f.page->findChild<QPushButton*>("pushButton_Save")->click(); }},
        {"reset question", Change::Unplug,
         [](PagePopups& f, auto meanwhile) {
             f.onceModal(meanwhile);
             f.page->perfPage()->findChild<QPushButton*>("pushButton_Restore")->click();
         },
         [](PagePopups&) { return PagePopups::modalOpen(); }, nullptr},
        {"export folder dialog", Change::Switch,
         [](PagePopups& f, auto meanwhile) {
             f.onceModal(meanwhile);
             f.page->onProfileExport();
         },
         [](PagePopups&) { return PagePopups::modalOpen(); }, nullptr},
        {"import file dialog", Change::ProfileKey,
         [](PagePopups& f, auto meanwhile) {
             f.onceModal(meanwhile);
             f.page->onProfileImport();
         },
         [](PagePopups&) { return PagePopups::modalOpen(); }, nullptr},
        {"launch program dialog", Change::Layer,
         [](PagePopups& f, auto meanwhile) {
             f.openFunction(KeyFunctionTable::LaunchApp);
             f.onceModal(meanwhile);
             f.page->keysPage()
                 ->findChild<DKeyWithAppPage*>()
                 ->findChild<QPushButton*>("pushButton_selectAppPath")
                 ->click();
         },
         [](PagePopups&) { return PagePopups::modalOpen(); }, nullptr},
        {"macro list", Change::Layer,
         [](PagePopups& f, auto meanwhile) {
             f.openFunction(KeyFunctionTable::Macro);
             f.page->keysPage()->findChild<DMacroCmdPage*>()->findChild<QComboBox*>()->showPopup();
             rightAway(meanwhile);
         },
         [](PagePopups&) { return QApplication::activePopupWidget() != nullptr; },
         [](PagePopups& f) {
             // The next macro picked by the keyboard on the closed list, a pick as the user's.
             QTest::keyClick(f.page->keysPage()->findChild<DMacroCmdPage*>()->findChild<QComboBox*>(),
                             Qt::Key_Down);
         }},
        {"custom light rename", Change::Switch,
         [](PagePopups& f, auto meanwhile) {
             f.openLightTab("toolButton_CustomLed");
             DCustomLightListItem* row = f.firstCustomLight();
             ASSERT_NE(row, nullptr);
             QTest::mouseDClick(row, Qt::LeftButton);
             rightAway(meanwhile);
         },
         [](PagePopups& f) { return f.firstCustomLight() && f.firstCustomLight()->isRenaming(); },
         [](PagePopups& f) {
             DCustomLightListItem* row = f.firstCustomLight();
             row->findChild<QLineEdit*>("lineEdit_CustomItemName")->setText("Late");
             row->findChild<QPushButton*>("pushButton_Save")->click();
         }},
    };
    return cases;
}

} // namespace

class PagePopupsClose : public PagePopups, public ::testing::WithParamInterface<size_t> {};

TEST_P(PagePopupsClose, WhenTheShownProfileGoesAndALateAnswerStoresNothing) {
    const PopupCase& c = popupCases().at(GetParam());
    SCOPED_TRACE(c.name);
    bool openBefore = false;
    bool openAfter = true;
    QByteArray openedFile;
    int openedIndex = 0;
    QByteArray openedProfile;
    QByteArray shownFile;
    int shownIndex = 0;
    QByteArray shownProfile;
    c.open(*this, [&] {
        openBefore = c.isOpen(*this);
        openedFile = page->currentProfilePath();
        openedIndex = page->currentProfileIndex();
        openedProfile = profileOf(openedFile, openedIndex);
        change(c.change);
        openAfter = c.isOpen(*this);
        shownFile = page->currentProfilePath();
        shownIndex = page->currentProfileIndex();
        shownProfile = profileOf(shownFile, shownIndex);
        if (openAfter)
            closeEverythingLeft();
    });
    EXPECT_TRUE(openBefore);
    EXPECT_FALSE(openAfter) << "still open after the change";
    ASSERT_FALSE(openedProfile.isEmpty());
    ASSERT_TRUE(shownFile != openedFile || shownIndex != openedIndex);
    if (c.lateAnswer)
        c.lateAnswer(*this);
    QApplication::processEvents();
    EXPECT_EQ(profileOf(openedFile, openedIndex), openedProfile) << "the profile it was opened for";
    if (!shownFile.isEmpty()) {
        EXPECT_EQ(profileOf(shownFile, shownIndex), shownProfile) << "the profile shown now";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPopup, PagePopupsClose, ::testing::Range<size_t>(0, popupCases().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             QString name = QString::fromLatin1(popupCases().at(info.param).name);
                             name.replace(' ', '_');
                             return QString("%1_%2").arg(info.param).arg(name).toStdString();
                         });

// A receiver whose keyboard stops answering takes the shown keyboard away by another road.
class ReceiverPopups : public PagePopups {
public:
    void plugKeyboards() override { ASSERT_TRUE(rig.add("r1", "Q28MVBTRGB", true)); }
    QString firstShown() const override { return "sim:r1"; }
    int keyboards() const override { return 1; }
};

TEST_F(ReceiverPopups, TheRemapKeyboardClosesWhenTheKeyboardBehindTheReceiverGoes) {
    openVirtualKeyboard(KeyFunctionTable::Remap);
    const QByteArray file = page->currentProfilePath();
    const QByteArray before = profileOf(file, 1);
    change(Change::ReceiverKeyboardGone);
    EXPECT_FALSE(virtualKeyboardOpen(KeyFunctionTable::Remap));
    clickSoftKey(KeyFunctionTable::Remap, 4);
    EXPECT_EQ(profileOf(file, 1), before);
}

// As it was found: F3, Remap, the virtual keyboard open, the keyboard unplugged; the next keyboard
// is shown, the virtual keyboard is gone, and a click on its "A" stores F3 -> A nowhere.
TEST_F(PagePopups, TheRemapKeyboardOfAnUnpluggedKeyboardIsGoneAndItsAStoresNothing) {
    openVirtualKeyboard(KeyFunctionTable::Remap);
    const QByteArray w1File = page->currentProfilePath();
    change(Change::Unplug);
    const QByteArray w2File = page->currentProfilePath();
    ASSERT_NE(w2File, w1File);

    const KeyPickPopup* picker = pickPage(KeyFunctionTable::Remap)->keyPicker();
    EXPECT_FALSE(picker->popup()->isVisible());
    EXPECT_FALSE(picker->isShown());
    EXPECT_EQ(page->keysPage()->currentFunctionId(), int(KeyFunctionTable::Default));

    clickSoftKey(KeyFunctionTable::Remap, 4);
    for (const QByteArray& file : {w1File, w2File}) {
        keyOperateInfo item{};
        std::strcpy(item.keyCode, "-1");
        CDravikXML_SelectProFileKeyOperateInfo(file.constData(), "1", "60", &item);
        EXPECT_STREQ(item.keyCode, "-1") << file.constData();
    }
    EXPECT_EQ(page->pageNotice()->currentText(), "Please select one Key first");
}
