// The remap and key-combination pages offscreen against a layer file: the combination entry and
// its stored values as tables, the pop-up's place on the screen, keys picked on the virtual
// keyboard and captured keys handed over by the key-assignment page, which also routes the keys of
// the interactive light modes to their LED position.
#include "ArrowWidget.h"
#include "DChangeKeyPage.h"
#include "DCustomKeysPage.h"
#include "DKeyCombinationPage.h"
#include "DSoftKeyboardPage.h"
#include "DVirtualKeyboardTool.h"
#include "EveryCatalogue.h"
#include "KeyCombinationEntry.h"
#include "KeyFunctionTable.h"
#include "KeyPickPopup.h"
#include "KeyTestFiles.h"
#include "SoftKeyboardButCustom.h"
#include "keyboardButCustom.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace keytest;
using Step = KeyCombinationEntry::Step;

namespace {

const QMap<int, QString> kNames = {{4, "A"}, {6, "C"}, {76, "Del"}, {-10, "Fn"}, {40, "Enter"}};

struct Stored {
    int type;
    QString value;
};
Stored stored(const KeyFiles& files, int keyCode) {
    const KeyItem item = KeyItemStore::read(files.layer, 1, keyCode);
    EXPECT_TRUE(item.p1 == "1" || !item.exists());
    EXPECT_TRUE(item.p2 == "1" || !item.exists());
    return {item.typeNumber(), item.value};
}

void storeItem(const KeyFiles& files, int keyCode, const char* type, const char* value) {
    const QByteArray key = QByteArray::number(keyCode);
    CDravikXML_DeleteProFileMacroWithKeyInfoItem(files.layer.constData(), "1", key.constData(), "");
    ASSERT_EQ(CDravikXML_AddProFileMacroWithKeyInfoItem(files.layer.constData(), "1", key.constData(), "K",
                                                        type, "1", "1", value),
              0);
}

SoftKeyboardButCustom* softKey(DVirtualKeyboardTool* keyboard, int keyDec) {
    return keyboard->softKeyboard()->keyButton(keyDec);
}

} // namespace

TEST(KeyCombinationEntry, SequencesOfKeysAndWhatTheyStore) {
    struct Case {
        std::vector<int> keys;
        std::vector<Step> steps;
        QString shown;
        QString value; // empty: nothing to store
    };
    const std::vector<Case> cases = {
        {{224, 6}, {Step::Collecting, Step::Completed}, "L_CTRL+C", "1,6"},
        {{229, 224, 76},
         {Step::Collecting, Step::Collecting, Step::Completed},
         "R_SHIFT+L_CTRL+Del",
         "33,76"},
        {{224, 224, 4}, {Step::Collecting, Step::Collecting, Step::Completed}, "L_CTRL+A", "1,4"},
        {{224, 225, 226, 4},
         {Step::Collecting, Step::Collecting, Step::Refused, Step::Completed},
         "L_CTRL+L_SHIFT+A",
         "3,4"},
        {{225, 226, 4}, {Step::Collecting, Step::Collecting, Step::Completed}, "L_SHIFT+L_ALT+A", "6,4"},
        {{231, 227, -10}, {Step::Collecting, Step::Collecting, Step::Completed}, "R_WIN+L_WIN+Fn", "136,-10"},
        // A final key first changes nothing; the entry goes on with the modifier after it.
        {{4, 230, 40}, {Step::ClearSelection, Step::Collecting, Step::Completed}, "R_ALT+Enter", "64,40"},
        // A final key without a label ends the entry unstored.
        {{228, 9999}, {Step::Collecting, Step::Unnamed}, "R_CTRL", ""},
    };
    for (const Case& c : cases) {
        KeyCombinationEntry entry;
        std::vector<Step> steps;
        QString value;
        for (int key : c.keys) {
            steps.push_back(entry.take(key, kNames));
            if (steps.back() == Step::Completed) {
                value = KeyCombinationEntry::valueText(entry.modifierMask(), entry.finalKey());
                entry.clearCombination();
            }
        }
        EXPECT_EQ(steps, c.steps) << c.shown.toStdString();
        EXPECT_EQ(entry.shownText(), c.shown);
        EXPECT_EQ(value, c.value) << c.shown.toStdString();
        EXPECT_FALSE(c.value.isEmpty() && entry.isEntering()) << "the entry ended";
        // The next key begins a new combination.
        EXPECT_EQ(entry.take(225, kNames), Step::Collecting);
        EXPECT_EQ(entry.modifierMask(), 2);
        EXPECT_EQ(entry.shownText(), "L_SHIFT");
    }
}

TEST(KeyCombinationEntry, StoredValuesShowTheirModifiersInBitOrder) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"33,76", "L_CTRL+R_SHIFT+Del"},
        {"1,6", "L_CTRL+C"},
        {"255,4", "L_CTRL+L_SHIFT+L_ALT+L_WIN+R_CTRL+R_SHIFT+R_ALT+R_WIN+A"},
        {"257,4", "L_CTRL+A"},   // bits above 7 are left out
        {"3", "L_CTRL+L_SHIFT"}, // no key part
        {"3,", "L_CTRL+L_SHIFT"},
        {"2,12345", "L_SHIFT"}, // a key without a label
        {"x,4", "A"},           // a mask that is no number
        {"-1,4", "A"},          // nor is a negative one a set of modifiers
        {"", ""},
        {" 1 , -10 ", "L_CTRL+Fn"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyCombinationEntry::describe(c.first, kNames), c.second) << c.first;
}

TEST(KeyPickPopup, ThePopupStandsAboveTheFieldInsideTheScreen) {
    const QRect screen(0, 0, 1920, 1040);
    struct Case {
        QPoint field;
        QPoint topLeft;
        int arrowPos;
    };
    const std::vector<Case> cases = {
        {{800, 600}, {443, 225}, 350},   // room everywhere: 357 left of, 375 above the field
        {{100, 600}, {0, 225}, 93},      // at the left edge the arrow moves along with the field
        {{1850, 600}, {870, 225}, 973},  // at the right edge
        {{1900, 600}, {870, 225}, 1005}, // the arrow stays on the body
        {{800, 200}, {443, 0}, 350},     // near the top the pop-up stays on the screen
        {{800, 1040}, {443, 665}, 350},
    };
    for (const Case& c : cases) {
        const KeyPickPopup::Placement p = KeyPickPopup::place(c.field, screen);
        EXPECT_EQ(p.topLeft, c.topLeft) << c.field.x() << "," << c.field.y();
        EXPECT_EQ(p.arrowPos, c.arrowPos) << c.field.x();
        const QRect box(p.topLeft, QSize(KeyPickPopup::width, KeyPickPopup::height));
        EXPECT_TRUE(screen.contains(box)) << c.field.x();
    }
    // A second screen to the left of the first: its coordinates are negative.
    EXPECT_EQ(KeyPickPopup::place({-1900, 500}, QRect(-1920, 0, 1920, 1080)).topLeft, QPoint(-1920, 125));
    // Without a screen (none known) the pop-up is placed as it comes.
    EXPECT_EQ(KeyPickPopup::place({100, 100}, QRect()).topLeft, QPoint(-257, -275));

    // Right to left the field stands mirrored: the pop-up reaches 357 pixels past it to the right
    // and the rest to the left, and keeps inside the area it is given all the same.
    const QRect window(100, 50, 1280, 715);
    const std::vector<Case> mirrored = {
        {{800, 600}, {107, 225}, 686},  // room on both sides
        {{1300, 600}, {330, 225}, 963}, // near the right edge of the window
        {{300, 600}, {100, 225}, 193},  // near the left edge
    };
    for (const Case& c : mirrored) {
        const KeyPickPopup::Placement p = KeyPickPopup::place(c.field, window, Qt::RightToLeft);
        EXPECT_EQ(p.topLeft, c.topLeft) << c.field.x();
        EXPECT_EQ(p.arrowPos, c.arrowPos) << c.field.x();
        EXPECT_TRUE(window.contains(QRect(p.topLeft, QSize(KeyPickPopup::width, KeyPickPopup::height))));
    }
}

namespace {

class PickPages : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_unique<QWidget>();
        QMap<int, keyboardButCustom*> map;
        QList<keyboardButCustom*> list;
        // Keys of the keyboard view with their LED positions.
        const std::vector<std::tuple<int, const char*, int, int>> keys = {
            {4, "A", 3, 1}, {5, "B", 4, 5}, {40, "Enter", 3, 13}, {88, "Ent", 4, 21}, {224, "Ctrl", 5, 0}};
        for (const auto& k : keys) {
            auto* button = new keyboardButCustom(host.get());
            button->setKeyInfo(std::get<0>(k), QString::fromLatin1(std::get<1>(k)));
            button->setMatrixPosition(std::get<2>(k), std::get<3>(k));
            map.insert(std::get<0>(k), button);
            list.append(button);
        }
        DDataManager::getInstance()->setKeyButtonMap(map);
        DDataManager::getInstance()->setKeyButtonList(list);
        page = std::make_unique<DCustomKeysPage>(host.get());
        page->setProfilePath(files.layer.constData());
        page->setProfileIndex(1);
        page->resetForLayer(0);
        remap = qobject_cast<DChangeKeyPage*>(page->functionPage(KeyFunctionTable::Remap));
        combination = qobject_cast<DKeyCombinationPage*>(page->functionPage(KeyFunctionTable::Combination));
        ASSERT_TRUE(remap && combination);
        // Key B chosen in the keyboard view.
        DDataManager::getInstance()->setCurrentKey(5, "B");
    }
    void TearDown() override {
        page.reset();
        DDataManager::getInstance()->setKeyButtonMap({});
        DDataManager::getInstance()->setKeyButtonList({});
    }
    void open(int id) {
        page->findChild<QToolButton*>(KeyFunctionTable::byId(id)->button)->click();
        ASSERT_EQ(page->currentFunctionId(), id);
    }
    // A key event as the hook delivers it: virtual-key code, press or release, flags.
    void press(int vk, int hookFlag = 0) { page->onKeyboardRecviveStream(vk, 0, 1, hookFlag); }

    KeyFiles files;
    std::unique_ptr<QWidget> host;
    std::unique_ptr<DCustomKeysPage> page;
    DChangeKeyPage* remap = nullptr;
    DKeyCombinationPage* combination = nullptr;
};

} // namespace

TEST_F(PickPages, APickedKeyIsShownAndStoredAsTheRemapAtOnce) {
    open(KeyFunctionTable::Remap);
    EXPECT_EQ(page->functionCode(), 1);
    QSignalSpy marked(remap, &DKeyFunctionPage::sigShoudUpdateKeyboard);
    QSignalSpy saved(remap, &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful);
    QSignalSpy tips(page.get(), &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);
    DVirtualKeyboardTool* keyboard = remap->keyPicker()->keyboard();

    softKey(keyboard, 4)->click();
    EXPECT_EQ(stored(files, 5).type, 0);
    EXPECT_EQ(stored(files, 5).value, "4");
    EXPECT_EQ(remap->fieldText(), "A");
    ASSERT_EQ(marked.size(), 1);
    EXPECT_EQ(marked.at(0).at(0).toInt(), 5);
    EXPECT_EQ(saved.size(), 1);
    EXPECT_TRUE(DDataManager::getInstance()->getKeyButtonMap().value(5)->isCustomized());
    EXPECT_TRUE(tips.isEmpty()) << "no toast over the pop-up";

    softKey(keyboard, -10)->click();
    EXPECT_EQ(stored(files, 5).value, "-10");
    EXPECT_EQ(remap->fieldText(), "Fn");
    // The same key again stores again.
    softKey(keyboard, -10)->click();
    EXPECT_EQ(marked.size(), 3);

    // Keys captured from the computer's keyboard while the page is shown, by virtual-key code:
    // releases and key-up records are dropped, the two Enter keys told apart.
    struct Capture {
        int vk;
        int flag;
        int hookFlag;
        const char* value;
    };
    const std::vector<Capture> captures = {
        {0x41, 1, 0, "4"}, {0x42, 0, 0, "4"}, {0x42, 1, 128, "4"}, {0x42, 1, 129, "4"},
        {13, 1, 0, "40"},  {13, 1, 1, "88"},  {0xA2, 1, 0, "224"}, {0xFF, 1, 0, "224"}, // no such key
    };
    for (const Capture& c : captures) {
        page->onKeyboardRecviveStream(c.vk, 0, c.flag, c.hookFlag);
        EXPECT_EQ(stored(files, 5).value, c.value) << c.vk << " " << c.flag << " " << c.hookFlag;
    }
    EXPECT_EQ(remap->fieldText(), "Ctrl");

    // A code without a label shows and stores nothing.
    remap->setRemapKey(12345);
    remap->setRemapKey(-1);
    EXPECT_EQ(stored(files, 5).value, "224");
    EXPECT_EQ(remap->fieldText(), "Ctrl");
}

TEST_F(PickPages, LoadingShowsTheStoredTargetOnlyForARemapItem) {
    const std::vector<std::tuple<const char*, const char*, const char*>> cases = {
        {"0", "4", "A"},        {"0", "40", "Enter"}, // a longer label after a short one, whole
        {"0", "-10", "Fn"},     {"0", "777", ""},     // a target without a label
        {"0", "x", ""},         {"2", "1,4", ""},     // another page's item stays, unshown
        {nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        if (std::get<0>(c))
            storeItem(files, 5, std::get<0>(c), std::get<1>(c));
        else
            CDravikXML_DeleteProFileMacroWithKeyInfoItem(files.layer.constData(), "1", "5", "");
        open(KeyFunctionTable::Default);
        open(KeyFunctionTable::Remap);
        EXPECT_EQ(remap->fieldText(), std::get<2>(c)) << (std::get<1>(c) ? std::get<1>(c) : "none");
    }
    EXPECT_FALSE(KeyItemStore::read(files.layer, 1, 5).exists());
    storeItem(files, 5, "2", "1,4");
    open(KeyFunctionTable::Remap);
    EXPECT_EQ(stored(files, 5).type, 2) << "a load never writes";
}

// A language chosen before any pop-up has been opened, so no soft keyboard stands to name its keys
// anew: the keys named in words still show in the language chosen, loaded from the layer file as
// well as captured.
TEST_F(PickPages, KeysNamedInWordsShowInALanguageChosenBeforeAnyPopupOpened) {
    struct Case {
        const char* catalogue; // none: the program's own texts
        const char* korean;
        const char* chinese;
    };
    const std::vector<Case> cases = {
        {"German.qm", "Koreanisch/Englisch", "Chinesisch"},
        {"Zh_SM.qm", "韩/英", "汉字"},
        {nullptr, "Korean/English", "Chinese"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.catalogue ? c.catalogue : "none");
        QTranslator language;
        if (c.catalogue) {
            ASSERT_TRUE(
                language.load(QDir(QStringLiteral(CORVYN_QM_DIR)).filePath(QLatin1String(c.catalogue))));
            QCoreApplication::installTranslator(&language);
        }
        const QString korean = QString::fromUtf8(c.korean);
        const QString chinese = QString::fromUtf8(c.chinese);

        storeItem(files, 5, "0", "145");
        open(KeyFunctionTable::Default);
        open(KeyFunctionTable::Remap);
        EXPECT_EQ(remap->fieldText(), chinese);
        remap->takeCapturedKey(144);
        EXPECT_EQ(remap->fieldText(), korean);
        EXPECT_EQ(stored(files, 5).value, "144");

        storeItem(files, 5, "2", "1,145");
        open(KeyFunctionTable::Combination);
        EXPECT_EQ(combination->fieldText(), "L_CTRL+" + chinese);

        // The pages were never shown: neither pop-up's keyboard has been built.
        EXPECT_FALSE(remap->keyPicker()->hasKeyboard());
        EXPECT_FALSE(combination->keyPicker()->hasKeyboard());
        if (c.catalogue)
            QCoreApplication::removeTranslator(&language);
    }
}

TEST_F(PickPages, CombinationsEnteredOnTheVirtualKeyboardAreStoredAndItsHighlightsFollow) {
    open(KeyFunctionTable::Combination);
    EXPECT_EQ(page->functionCode(), 2);
    DVirtualKeyboardTool* keyboard = combination->keyPicker()->keyboard();
    DSoftKeyboardPage* soft = keyboard->softKeyboard();
    keyboard->setCombinationActive(true); // as the field's focus does
    QSignalSpy marked(combination, &DKeyFunctionPage::sigShoudUpdateKeyboard);

    softKey(keyboard, 224)->click();
    EXPECT_EQ(combination->fieldText(), "L_CTRL");
    EXPECT_EQ(soft->selectedKeys(), QList<int>{224});
    softKey(keyboard, 6)->click();
    EXPECT_EQ(combination->fieldText(), "L_CTRL+C");
    EXPECT_EQ(stored(files, 5).type, 2);
    EXPECT_EQ(stored(files, 5).value, "1,6");
    EXPECT_EQ(marked.size(), 1);
    EXPECT_TRUE(soft->selectedKeys().isEmpty()) << "a stored combination lets its keys go";

    // A third modifier is refused and loses its highlight.
    for (int key : {224, 225, 226})
        softKey(keyboard, key)->click();
    EXPECT_EQ(combination->fieldText(), "L_CTRL+L_SHIFT");
    EXPECT_FALSE(softKey(keyboard, 226)->isSelectedLook());
    softKey(keyboard, 4)->click();
    EXPECT_EQ(stored(files, 5).value, "3,4");

    // A final key first clears the highlights and stores nothing.
    softKey(keyboard, 4)->click();
    EXPECT_TRUE(soft->selectedKeys().isEmpty());
    EXPECT_EQ(marked.size(), 2);

    // Captured keys go the same way: Left Ctrl (0xA2) then C.
    press(0xA2);
    page->onKeyboardRecviveStream(0xA2, 0, 0, 0x80);
    press(0x43);
    EXPECT_EQ(stored(files, 5).value, "1,6");

    // Loading mid-entry: the stored combination in bit order, and the virtual keyboard with no
    // highlight and no modifier counted, like the page.
    storeItem(files, 5, "2", "33,76");
    softKey(keyboard, 229)->click();
    softKey(keyboard, 224)->click();
    ASSERT_EQ(soft->modifierCount(), 2);
    open(KeyFunctionTable::Default);
    open(KeyFunctionTable::Combination);
    EXPECT_EQ(combination->fieldText(), "L_CTRL+R_SHIFT+Del");
    EXPECT_EQ(soft->modifierCount(), 0);
    EXPECT_TRUE(soft->selectedKeys().isEmpty());
    EXPECT_FALSE(softKey(keyboard, 229)->isSelectedLook());
    // ... and the next key starts a new combination.
    softKey(keyboard, 227)->click();
    softKey(keyboard, -10)->click();
    EXPECT_EQ(combination->fieldText(), "L_WIN+Fn");
    EXPECT_EQ(stored(files, 5).value, "8,-10");

    // Stored values that are damaged show what can be read and are not rewritten.
    storeItem(files, 5, "2", "260");
    open(KeyFunctionTable::Combination);
    EXPECT_EQ(combination->fieldText(), "L_ALT");
    EXPECT_EQ(stored(files, 5).value, "260");
}

TEST_F(PickPages, TheFieldOpensThePopupOnceAndClosingItEndsTheCapture) {
    host->resize(800, 400);
    page->resize(800, 400);
    // The pop-ups' keyboards of a hundred-odd keys each are built once their page shows, not with it.
    EXPECT_FALSE(remap->keyPicker()->hasKeyboard());
    EXPECT_FALSE(combination->keyPicker()->hasKeyboard());
    host->show();
    open(KeyFunctionTable::Remap);
    EXPECT_FALSE(remap->keyPicker()->hasKeyboard()) << "the page paints first";
    QApplication::processEvents();
    EXPECT_TRUE(remap->keyPicker()->hasKeyboard());
    EXPECT_FALSE(combination->keyPicker()->hasKeyboard());
    QSignalSpy hook(remap, &DKeyFunctionPage::sigMesgStartOrStopHook);
    auto* edit = remap->findChild<QLineEdit*>("lineEdit_changForKey");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->placeholderText(), "Remap with key?");
    ArrowWidget* popup = remap->keyPicker()->popup();
    EXPECT_EQ(popup->size(), QSize(1050, 345));

    // The focus arriving in the field opens nothing; a click does.
    edit->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(hook.size(), 0);
    QTest::mouseClick(edit, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(softKey(remap->keyPicker()->keyboard(), 4)->isVisible());
    ASSERT_EQ(hook.size(), 1);
    EXPECT_TRUE(hook.at(0).at(0).toBool());
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->getShowStatus());
    EXPECT_EQ(page->hookMode(), 2);
    EXPECT_FALSE(edit->hasFocus()) << "the focus moved on, so a later click opens it again";
    // The pop-up starts on the screen (this one is narrower than the pop-up).
    const QRect screen = edit->screen()->availableGeometry();
    EXPECT_GE(popup->x(), screen.left());
    EXPECT_GE(popup->y(), screen.top());

    // The field clicked again while it is shown: nothing more.
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_EQ(hook.size(), 1);

    // Deactivated (a click elsewhere), it hides and ends the capture once.
    QApplication::setActiveWindow(host.get());
    ASSERT_EQ(hook.size(), 2);
    EXPECT_FALSE(hook.at(1).at(0).toBool());
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(popup->getShowStatus());

    // The combination page turns its keyboard's entry on while the pop-up is shown.
    open(KeyFunctionTable::Combination);
    auto* comboEdit = combination->findChild<QLineEdit*>("lineEdit_keyCombination");
    EXPECT_EQ(comboEdit->placeholderText(), "Enter key?");
    DVirtualKeyboardTool* keyboard = combination->keyPicker()->keyboard();
    QTest::mouseClick(comboEdit, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(page->hookMode(), 3);
    softKey(keyboard, 224)->click();
    EXPECT_TRUE(softKey(keyboard, 224)->isSelectedLook());
    QApplication::setActiveWindow(host.get());
    // Closed, the entry and the highlights stay; the keyboard keeps no further key.
    EXPECT_EQ(combination->fieldText(), "L_CTRL");
    softKey(keyboard, 225)->click();
    EXPECT_FALSE(softKey(keyboard, 225)->isSelectedLook());
    EXPECT_EQ(combination->fieldText(), "L_CTRL+L_SHIFT");
}

// As it was found: the pop-up once used, the Text page's field typed into, then Remap or
// Combination: the pop-up opened unclicked over the function buttons, and a click meant for one of
// them picked a key. Only a click into the key field opens it.
TEST_F(PickPages, OnlyAClickIntoTheKeyFieldOpensThePopup) {
    host->resize(800, 400);
    page->resize(800, 400);
    host->show();
    QApplication::setActiveWindow(host.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    for (DKeyPickPage* pick : std::vector<DKeyPickPage*>{remap, combination}) {
        const int id = pick == remap ? KeyFunctionTable::Remap : KeyFunctionTable::Combination;
        SCOPED_TRACE(id);
        QSignalSpy hook(pick, &DKeyFunctionPage::sigMesgStartOrStopHook);
        auto* field =
            pick->findChild<QLineEdit*>(pick == remap ? "lineEdit_changForKey" : "lineEdit_keyCombination");
        ASSERT_NE(field, nullptr);
        // Used once: opened by a click and closed by a click elsewhere.
        open(id);
        QTest::mouseClick(field, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(pick->keyPicker()->popup()->isVisible());
        QApplication::setActiveWindow(host.get());
        ASSERT_FALSE(pick->keyPicker()->popup()->isVisible());
        ASSERT_EQ(hook.size(), 2);

        // The Text page's field with the focus, then this page; then the focus into the field by
        // the keyboard and by a program.
        open(KeyFunctionTable::Text);
        QWidget* textPage = page->functionPage(KeyFunctionTable::Text);
        auto* textField = textPage->findChild<QTextEdit*>();
        ASSERT_NE(textField, nullptr);
        QTest::mouseClick(textField->viewport(), Qt::LeftButton);
        QTest::keyClicks(textField->viewport(), "ab");
        ASSERT_TRUE(textField->hasFocus());
        open(id);
        QApplication::processEvents();
        field->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        field->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        EXPECT_FALSE(pick->keyPicker()->popup()->isVisible());
        EXPECT_FALSE(pick->keyPicker()->isShown());
        EXPECT_EQ(hook.size(), 2) << "no capture started";

        // A right click opens nothing either; a left click does.
        QTest::mouseClick(field, Qt::RightButton);
        EXPECT_FALSE(pick->keyPicker()->popup()->isVisible());
        QTest::mouseClick(field, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(pick->keyPicker()->popup()->isVisible());
        EXPECT_EQ(hook.size(), 3);
        QApplication::setActiveWindow(host.get());
        EXPECT_FALSE(pick->keyPicker()->popup()->isVisible());
        open(KeyFunctionTable::Default);
    }
}

TEST_F(PickPages, InTheInteractiveLightModeAPressedKeyIsReportedByItsLedPositionAndNothingIsLogged) {
    QSignalSpy points(page.get(), &DCustomKeysPage::sigInteractLightsPointXY);
    page->setInteractLightsHook(true);
    ASSERT_EQ(page->hookMode(), 5);
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { logged.append(text); });
    press(0x41); // A
    page->onKeyboardRecviveStream(0x41, 0, 0, 0x80);
    press(13, 0);     // main Enter
    press(13, 1);     // keypad Enter
    press(0x42, 128); // a key-up record
    press(0x5A);      // Z: no key of the view
    press(0xA2);      // Left Ctrl
    qInstallMessageHandler(previous);
    ASSERT_EQ(points.size(), 4);
    const std::vector<std::pair<int, int>> expected = {{3, 1}, {3, 13}, {4, 21}, {5, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(points.at(i).at(0).toInt(), expected[std::size_t(i)].first);
        EXPECT_EQ(points.at(i).at(1).toInt(), expected[std::size_t(i)].second);
    }
    EXPECT_TRUE(logged.isEmpty()) << logged.join('\n').toStdString();
    // Nothing reaches the remap page meanwhile, even while it is shown.
    open(KeyFunctionTable::Remap);
    page->setInteractLightsHook(true);
    press(0x41);
    EXPECT_FALSE(KeyItemStore::read(files.layer, 1, 5).exists());
}

// Whether the hint of an empty field shows whole: QLineEdit elides it to the field's text area,
// the contents inside the border less its own margin of 2 pixels on each side.
bool hintWhole(QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const int room = contents.width() - 2 * 2;
    return edit->fontMetrics().horizontalAdvance(edit->placeholderText()) <= room;
}

// The remap and combination pages in each of the program's languages, their fields empty: the
// heading and the field's hint whole.
TEST(PickPagesLanguages, TheHeadingAndTheFieldsHintAreWholeInEveryLanguage) {
    inEveryCatalogue(QStringLiteral(CORVYN_QM_DIR), [&](const QString& language) {
        QApplication::setLayoutDirection(language == QLatin1String("Arabic") ? Qt::RightToLeft
                                                                             : Qt::LeftToRight);
        DChangeKeyPage remap;
        DKeyCombinationPage combination;
        for (DKeyFunctionPage* page : std::initializer_list<DKeyFunctionPage*>{&remap, &combination}) {
            page->show();
            QCoreApplication::processEvents();
            auto* edit = page->findChild<QLineEdit*>();
            ASSERT_NE(edit, nullptr);
            EXPECT_TRUE(edit->text().isEmpty());
            EXPECT_TRUE(hintWhole(edit)) << page->objectName().toStdString() << ": \""
                                         << edit->placeholderText().toStdString() << "\" cut";
            EXPECT_TRUE(page->rect().contains(QRect(edit->mapTo(page, QPoint(0, 0)), edit->size())));
            for (QLabel* heading : page->findChildren<QLabel*>()) {
                if (heading->isVisibleTo(page) && !heading->text().isEmpty()) {
                    EXPECT_GE(heading->width(), heading->sizeHint().width()) << heading->text().toStdString();
                }
            }
        }
    });
    QApplication::setLayoutDirection(Qt::LeftToRight);
}
