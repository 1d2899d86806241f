// The key event pages (keyboard-light events, side-light events, key-config functions) against a
// layer file in a temporary folder: every button stores its item, every stored item checks its
// button, and a store that cannot be made is said and leaves the page showing the truth.
#include "DHotKeyPage.h"
#include "DKeyConfigFunctionPage.h"
#include "DKeyboardLightCustomEventPage.h"
#include "DMouseKeyPage.h"
#include "DMultimediaPage.h"
#include "DSideLightCustomEventPage.h"
#include "KeyEventChoices.h"
#include "KeyEventRows.h"
#include "KeyTestFiles.h"

#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace keytest;

namespace {

struct PageKind {
    const char* name;
    std::function<DKeyEventChoicePage*(QWidget*)> make;
    const std::vector<Row>* rows;
};

const std::vector<PageKind> pages = {
    {"keyboard light", [](QWidget* p) { return new DKeyboardLightCustomEventPage(p); }, &keyboardLightRows},
    {"side light", [](QWidget* p) { return new DSideLightCustomEventPage(p); }, &sideLightRows},
    {"key config", [](QWidget* p) { return new DKeyConfigFunctionPage(p); }, &keyConfigRows},
    {"shortcuts", [](QWidget* p) { return new DHotKeyPage(p); }, &shortcutRows},
    {"mouse", [](QWidget* p) { return new DMouseKeyPage(p); }, &mouseRows},
    {"multimedia", [](QWidget* p) { return new DMultimediaPage(p); }, &multimediaRows},
};

void storeRaw(const KeyFiles& files, const char* type, const char* p2, const char* value) {
    CDravikXML_DeleteProFileMacroWithKeyInfoItem(files.layer.constData(), "1", "4", "");
    ASSERT_EQ(CDravikXML_AddProFileMacroWithKeyInfoItem(files.layer.constData(), "1", "4", "A", type, "1", p2,
                                                        value),
              0);
}

} // namespace

TEST(KeyEventPages, EveryButtonStoresItsItemAndIsCheckedByIt) {
    for (const PageKind& kind : pages) {
        SCOPED_TRACE(kind.name);
        KeyFiles files;
        DDataManager::getInstance()->setCurrentKey(4, QString::fromUtf8("A键"));
        std::unique_ptr<DKeyEventChoicePage> page(kind.make(nullptr));
        page->loadKeyOperateInfo();
        EXPECT_EQ(page->checkedChoice(), -1) << "a key without an item checks nothing";
        for (const Row& row : *kind.rows) {
            SCOPED_TRACE(row.button);
            auto* button = page->findChild<QRadioButton*>(row.button);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->isVisibleTo(page.get()), row.shown);
            // Each row twice: a click on the checked button stores again.
            for (int click = 0; click < 2; ++click) {
                QSignalSpy order(page.get(), &DKeyFunctionPage::sigShoudUpdateKeyboard);
                QSignalSpy saved(page.get(), &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful);
                QObject::connect(page.get(), &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful, page.get(),
                                 [&] { EXPECT_EQ(order.size(), 1) << "the key code comes first"; });
                button->click();
                ASSERT_EQ(order.size(), 1);
                EXPECT_EQ(order.at(0).at(0).toInt(), 4);
                EXPECT_EQ(saved.size(), 1);
                QObject::disconnect(page.get(), &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful, page.get(),
                                    nullptr);
            }
            const KeyItem item = KeyItemStore::read(files.layer, 1, 4);
            EXPECT_EQ(item.type, row.type);
            EXPECT_EQ(item.p1, "1");
            EXPECT_EQ(item.p2, row.p2);
            EXPECT_EQ(item.value, row.value);
            EXPECT_EQ(item.keyName, QString::fromUtf8("A键"));
            EXPECT_EQ(files.itemCount(), 1);

            // Loaded afresh, the stored item checks this button and no other.
            page->loadKeyOperateInfo();
            EXPECT_TRUE(button->isChecked());
            EXPECT_EQ(page->checkedChoice(), int(&row - kind.rows->data()));
        }
        // Another page's item checks nothing here.
        storeRaw(files, "5", "1", "-1");
        page->loadKeyOperateInfo();
        EXPECT_EQ(page->checkedChoice(), -1);
    }
}

TEST(KeyEventPages, StoredItemsAsTheyMayBeFoundCheckTheirButtons) {
    struct Case {
        const char* type;
        const char* p2;
        const char* value;
        const char* checked; // nullptr: none
    };
    const std::vector<std::pair<int, std::vector<Case>>> cases = {
        {0,
         {{"23", "1", "2", "radioButton_DirectionLoop"},
          {"26", "1", "7", "radioButton_StopBackLight"},
          {"26", "0", "1", "radioButton_CloseBackLight"},
          {"26", "5", "0", nullptr},
          {"27", "1", "9", "radioButton_LightRecording"},
          {"20", "1", "4", nullptr},
          {"28", "1", "0", nullptr},
          {"21", "x", "1", "radioButton_BrightnessDown"}}},
        {1,
         {{"34", "0", "9", "radioButton_CloseSideLight"},
          {"34", "1", "2", "radioButton_StopSideLight"},
          {"30", "1", "0", "radioButton_OverallLightList"},
          {"33", "1", "3", nullptr}}},
        {2,
         {{"19", "11", "0,1", "radioButton_Pattern2"},
          {"19", "11", "2", "radioButton_USB"},
          {"19", "11", "0", "radioButton_Pattern1"},
          {"19", "11", "", "radioButton_Pattern1"},
          {"19", "11", "1,x", "radioButton_24G"},
          {"19", "11", "0,5", nullptr},
          {"19", "8", "1", "radioButton_FNLayer"},
          {"19", "0", "7", "radioButton_LockKeyboard"},
          {"19", "10", "3", "radioButton_PowerQuery"},
          {"19", "2", "3", nullptr},
          {"19", "5", "0", nullptr},
          {"20", "2", "0", nullptr}}},
        {3, {{"9", "1", "1", nullptr}, {"9", "7", "11", "radioButton_Save"}, {"3", "1", "11", nullptr}}},
        {4,
         {{"4", "1", "7", "radioButton_SniperKey"},
          {"4", "1", "8", nullptr},
          {"4", "1", " 3", "radioButton_mouseScrollUp"}}},
        {5, {{"3", "1", "7", nullptr}, {"3", "1", "15", "radioButton_wwwSearch"}, {"9", "1", "2", nullptr}}},
    };
    for (const auto& pageCases : cases) {
        const PageKind& kind = pages.at(size_t(pageCases.first));
        SCOPED_TRACE(kind.name);
        KeyFiles files;
        DDataManager::getInstance()->setCurrentKey(4, "A");
        std::unique_ptr<DKeyEventChoicePage> page(kind.make(nullptr));
        for (const Case& c : pageCases.second) {
            storeRaw(files, c.type, c.p2, c.value);
            page->loadKeyOperateInfo();
            const int checked = page->checkedChoice();
            EXPECT_EQ(checked >= 0 ? page->button(checked)->objectName().toStdString() : std::string("none"),
                      c.checked ? c.checked : "none")
                << c.type << "/" << c.p2 << "/" << c.value;
            EXPECT_EQ(files.itemCount(), 1) << "loading writes nothing";
        }
    }
}

TEST(KeyEventPages, AStoreThatCannotBeMadeIsSaidAndLeavesTheStoredChoice) {
    KeyFiles files;
    DKeyboardLightCustomEventPage page;
    QSignalSpy failed(&page, &DKeyFunctionPage::sigCustomKeyInfoSaveFailed);
    QSignalSpy marked(&page, &DKeyFunctionPage::sigShoudUpdateKeyboard);

    // No key chosen.
    DDataManager::getInstance()->clearCurrentKey();
    page.loadKeyOperateInfo();
    page.button(4)->click();
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed.at(0).at(0).toInt(), 10);
    EXPECT_EQ(failed.at(0).at(1).toInt(), 0);
    EXPECT_EQ(page.checkedChoice(), -1);

    // A profile the file does not hold: the key keeps its speed item, the page shows it.
    DDataManager::getInstance()->setCurrentKey(4, "A");
    page.loadKeyOperateInfo();
    page.button(6)->click();
    DDataManager::getInstance()->setProfileIndex(5);
    page.loadKeyOperateInfo();
    page.button(4)->click();
    EXPECT_EQ(failed.size(), 2);
    EXPECT_EQ(failed.at(1).at(1).toInt(), int(DKeyFunctionPage::SaveNoProfile));
    EXPECT_EQ(page.checkedChoice(), -1);
    EXPECT_EQ(marked.size(), 1);
    EXPECT_EQ(KeyItemStore::read(files.layer, 1, 4).type, "22");

    // Without a layer file at all.
    DDataManager::getInstance()->setProfileXmlPath("");
    page.loadKeyOperateInfo();
    page.button(4)->click();
    EXPECT_EQ(failed.size(), 3);
    EXPECT_EQ(marked.size(), 1);
}

TEST(KeyEventPages, TextsSetInCodeAndAfterALanguageChange) {
    DKeyConfigFunctionPage config;
    EXPECT_EQ(config.button(0)->text(), "Lock/Unlock Win");
    config.updateLanguage();
    EXPECT_EQ(config.button(0)->text(), "Lock/Unlock Win");
    // The shortcut and mouse pages name one text from code until the language changes.
    DHotKeyPage shortcuts;
    DMouseKeyPage mouse;
    EXPECT_EQ(shortcuts.findChild<QRadioButton*>("radioButton_OpenMyComputer")->text(), "My computer");
    EXPECT_EQ(mouse.findChild<QLabel*>("label_7")->text(), "Mouse Key");
    mouse.updateLanguage();
    EXPECT_EQ(mouse.findChild<QLabel*>("label_7")->text(), "Mouse Key");
}
