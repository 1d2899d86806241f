// The macro binding page against layer and macro files in a temporary folder: what each play mode,
// count and macro stores, the profile's copy made by the first binding only, what a load shows,
// and the macro files it has to cope with.
#include "ComboPick.h"
#include "DMacroCmdPage.h"
#include "FullMacroFile.h"
#include "KeyTestFiles.h"
#include "ProcessCpu.h"
#include "Sanitizer.h"

#include <QAbstractItemView>
#include <QColor>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <unistd.h>

using namespace keytest;

namespace {

struct Stored {
    QString p1, p2, value;
};

Stored storedOf(const KeyFiles& files, int key = 4) {
    const KeyItem item = KeyItemStore::read(files.layer, 1, key);
    EXPECT_EQ(item.type, item.exists() ? "1" : "");
    return {item.p1, item.p2, item.value};
}

QComboBox* list(DMacroCmdPage& page) {
    return page.findChild<QComboBox*>("comboBox_Macro");
}
QLineEdit* countField(DMacroCmdPage& page) {
    return page.findChild<QLineEdit*>("lineEdit_playMany");
}
QRadioButton* radio(DMacroCmdPage& page, const char* name) {
    return page.findChild<QRadioButton*>(name);
}

} // namespace

TEST(MacroCmdPage, ModesCountsAndMacrosStoreTheirItem) {
    KeyFiles files;
    files.writeMacro(1, taps(4, 1));
    files.writeMacro(3, taps(5, 2));
    files.writeMacro(7, taps(6, 3));
    DDataManager::getInstance()->setCurrentKey(4, "A");
    DMacroCmdPage page;
    page.loadKeyOperateInfo();
    EXPECT_EQ(files.itemCount(), 0) << "a load writes nothing";
    ASSERT_EQ(list(page)->count(), 3);

    // The list shows macro 1 first; picking another shows it bound at once.
    struct Step {
        const char* what;
        std::function<void()> act;
        Stored expected;
    };
    const std::vector<Step> steps = {
        {"play once binds the macro the list shows",
         [&] { radio(page, "radioButton_playOne")->click(); },
         {"1", "1", "1"}},
        {"picking macro 7", [&] { pick(list(page), 2); }, {"1", "1", "7"}},
        {"while held", [&] { radio(page, "radioButton_playWhellKeyPress")->click(); }, {"1", "4", "7"}},
        {"on and off", [&] { radio(page, "radioButton_playKeyPressRelStop")->click(); }, {"1", "3", "7"}},
        {"many times, the field's 1", [&] { radio(page, "radioButton_playMany")->click(); }, {"1", "2", "7"}},
        {"typing 2 after the 1", [&] { QTest::keyClick(countField(page), Qt::Key_2); }, {"12", "2", "7"}},
        {"typing 5", [&] { QTest::keyClick(countField(page), Qt::Key_5); }, {"125", "2", "7"}},
        {"a fourth digit is refused",
         [&] { QTest::keyClick(countField(page), Qt::Key_9); },
         {"125", "2", "7"}},
        {"an emptied field stores nothing",
         [&] {
             countField(page)->selectAll();
             QTest::keyClick(countField(page), Qt::Key_Delete);
         },
         {"125", "2", "7"}},
        {"0 is no count", [&] { QTest::keyClick(countField(page), Qt::Key_0); }, {"125", "2", "7"}},
        {"then 9 makes 9",
         [&] {
             countField(page)->clear();
             QTest::keyClick(countField(page), Qt::Key_9);
         },
         {"9", "2", "7"}},
        {"picking macro 3 keeps mode and count", [&] { pick(list(page), 1); }, {"9", "2", "3"}},
        {"back to once: the count is 1",
         [&] { radio(page, "radioButton_playOne")->click(); },
         {"1", "1", "3"}},
    };
    for (const Step& s : steps) {
        s.act();
        const Stored got = storedOf(files);
        EXPECT_EQ(got.p1, s.expected.p1) << s.what;
        EXPECT_EQ(got.p2, s.expected.p2) << s.what;
        EXPECT_EQ(got.value, s.expected.value) << s.what;
    }
    EXPECT_FALSE(countField(page)->isEnabled());
}

TEST(MacroCmdPage, TheFirstBindingOfAProfileCopiesTheMacroLaterOnesKeepIt) {
    KeyFiles files;
    files.writeMacro(5, taps(4, 1));
    DMacroCmdPage page;
    DDataManager::getInstance()->setCurrentKey(4, "A");
    page.loadKeyOperateInfo();
    radio(page, "radioButton_playOne")->click();
    EXPECT_EQ(files.copyEvents(5), 2);

    // Edited afterwards: a second key and a mode change of the first keep the copy as made.
    files.writeMacro(5, taps(4, 4));
    DDataManager::getInstance()->setCurrentKey(5, "B");
    page.loadKeyOperateInfo();
    radio(page, "radioButton_playWhellKeyPress")->click();
    DDataManager::getInstance()->setCurrentKey(4, "A");
    page.loadKeyOperateInfo();
    radio(page, "radioButton_playKeyPressRelStop")->click();
    EXPECT_EQ(files.copyEvents(5), 2);
    EXPECT_EQ(files.itemCount(), 2);
}

TEST(MacroCmdPage, ALoadShowsTheStoredBindingAndWritesNothing) {
    KeyFiles files;
    files.writeMacro(2, taps(4, 1));
    files.writeMacro(4, taps(4, 1));
    // Two macros of one name: the stored index decides which is shown.
    CDravikXML_ModifyMacroNodeName(files.macros.constData(), "4", "Macro 2");
    ASSERT_EQ(
        CDravikXML_AddProFileMacroWithKeyInfoItem(files.layer.constData(), "1", "4", "A", "1", "7", "2", "4"),
        0);
    DDataManager::getInstance()->setCurrentKey(4, "A");
    DMacroCmdPage page;
    QSignalSpy stored(&page, &DKeyFunctionPage::sigShoudUpdateKeyboard);
    page.loadKeyOperateInfo();
    EXPECT_TRUE(radio(page, "radioButton_playMany")->isChecked());
    EXPECT_TRUE(countField(page)->isEnabled());
    EXPECT_EQ(countField(page)->text(), "7");
    EXPECT_EQ(list(page)->currentData().toInt(), 4);
    EXPECT_EQ(stored.size(), 0);

    // Another key without an item: once, count 1, the first macro, nothing stored.
    DDataManager::getInstance()->setCurrentKey(5, "B");
    page.loadKeyOperateInfo();
    EXPECT_TRUE(radio(page, "radioButton_playOne")->isChecked());
    EXPECT_FALSE(countField(page)->isEnabled());
    EXPECT_EQ(countField(page)->text(), "1");
    EXPECT_EQ(list(page)->currentIndex(), 0);
    EXPECT_EQ(stored.size(), 0);
    EXPECT_EQ(files.itemCount(), 1);
    page.updateLanguage();
    EXPECT_EQ(stored.size(), 0) << "a language change stores nothing";
}

TEST(MacroCmdPage, MacroFilesItHasToCopeWith) {
    KeyFiles files;
    DDataManager::getInstance()->setCurrentKey(4, "A");
    DMacroCmdPage page;

    // No macro: nothing can be bound.
    page.loadKeyOperateInfo();
    EXPECT_EQ(list(page)->count(), 0);
    EXPECT_FALSE(radio(page, "radioButton_playOne")->isEnabled());
    radio(page, "radioButton_playOne")->click();
    EXPECT_EQ(files.itemCount(), 0);

    // Gaps are fine; the list is by index.
    files.writeMacro(9, taps(4, 1));
    files.writeMacro(2, taps(4, 2));
    page.loadKeyOperateInfo();
    ASSERT_EQ(list(page)->count(), 2);
    EXPECT_TRUE(radio(page, "radioButton_playOne")->isEnabled());
    radio(page, "radioButton_playOne")->click();
    EXPECT_EQ(storedOf(files).value, QString::number(list(page)->itemData(0).toInt()));

    // The bound macro deleted from the macro file: a load keeps showing the binding's mode, and a
    // store that would copy a macro no longer there is refused.
    DDataManager::getInstance()->setCurrentKey(5, "B");
    page.loadKeyOperateInfo();
    CDravikXML_DeleteMacroNode(files.macros.constData(), "9");
    CDravikXML_DeleteMacroNode(files.macros.constData(), "2");
    QSignalSpy failed(&page, &DKeyFunctionPage::sigCustomKeyInfoSaveFailed);
    pick(list(page), list(page)->count() - 1);
    radio(page, "radioButton_playWhellKeyPress")->click();
    EXPECT_EQ(failed.size(), 2) << "each store is refused and said";
    EXPECT_EQ(failed.at(0).at(1).toInt(), int(DKeyFunctionPage::SaveMacroMissing));
    EXPECT_FALSE(KeyItemStore::read(files.layer, 1, 5).exists());
}

TEST(MacroCmdPage, PickingTheShownMacroBindsItAndARadioBindsTheShownMacro) {
    KeyFiles files;
    DDataManager::getInstance()->setCurrentKey(4, "A");
    DMacroCmdPage page;

    // The only macro there is, shown at once: picking it is the one way to bind it by the list.
    files.writeMacro(5, taps(4, 1));
    page.loadKeyOperateInfo();
    ASSERT_EQ(list(page)->count(), 1);
    pick(list(page), 0);
    Stored got = storedOf(files);
    EXPECT_EQ(got.value, "5") << "the shown entry picked binds it";
    EXPECT_EQ(got.p2, "1");

    // The key holds a remap; the list shows its first macro; picking that one binds it.
    files.writeMacro(6, taps(5, 1));
    ASSERT_EQ(KeyItemStore::store(KeyItemTarget::current(), 0, "1", "1", "9"), KeyItemStore::Result::Stored);
    page.loadKeyOperateInfo();
    ASSERT_EQ(list(page)->currentData().toInt(), 5);
    pick(list(page), 0);
    const KeyItem item = KeyItemStore::read(files.layer, 1, 4);
    EXPECT_EQ(item.type, "1");
    EXPECT_EQ(item.value, "5");

    // Bound to macro 5, which is then deleted: the list shows 6, and a play mode clicked binds 6,
    // not the macro the page remembered.
    page.loadKeyOperateInfo();
    CDravikXML_DeleteMacroNode(files.macros.constData(), "5");
    page.loadKeyOperateInfo();
    ASSERT_EQ(list(page)->currentData().toInt(), 6);
    QSignalSpy failed(&page, &DKeyFunctionPage::sigCustomKeyInfoSaveFailed);
    radio(page, "radioButton_playKeyPressRelStop")->click();
    EXPECT_EQ(failed.size(), 0);
    got = storedOf(files);
    EXPECT_EQ(got.value, "6");
    EXPECT_EQ(got.p2, "3");
    EXPECT_EQ(files.copyEvents(6), 2) << "the profile holds a copy of the macro it plays";
}

// A macro file at the size the store reads, some 400,000 macros: the list shows them all, and a
// pick near the end binds its macro, which the next load shows again. The list asks only for the
// names it shows: one that measured every name spent seconds of the processor on its width and on
// each opening, and one that held them as items some 200 MB. (Processor time, not the clock's, so a
// loaded machine does not count.)
TEST(MacroCmdPage, AFullMacroFileIsListedAndBoundAtOnce) {
    KeyFiles files;
    ASSERT_FALSE(writeCompactMacroFile(QString::fromLocal8Bit(files.macros), 0).isEmpty());
    DDataManager::getInstance()->setCurrentKey(4, "A");
    const double before = processcpu::residentMB();
    const long long ticksBefore = processcpu::ownTicks();
    double heldMB = 0;
    {
        DMacroCmdPage page;
        page.show();
        page.loadKeyOperateInfo();
        page.repaint();
        const int count = list(page)->count();
        ASSERT_GT(count, 400000);
        for (int i = 0; i < 3; ++i) {
            list(page)->showPopup();
            QScrollBar* bar = list(page)->view()->verticalScrollBar();
            EXPECT_TRUE(bar->isVisible()) << "the list scrolls to every macro";
            // In the key page's dark look: its handle's colour drawn, not the platform's bar.
            if (i == 0) {
                const QImage drawn = bar->grab().toImage();
                bool handle = false;
                for (int y = 0; y < drawn.height() && !handle; ++y)
                    for (int x = 0; x < drawn.width() && !handle; ++x)
                        handle = drawn.pixelColor(x, y) == QColor(75, 75, 111);
                EXPECT_TRUE(handle) << "the drop-down list's scroll bar is not in the dark style";
            }
            list(page)->hidePopup();
        }
        pick(list(page), count - 2);
        EXPECT_EQ(storedOf(files).value, QString::number(count - 1));
        heldMB = processcpu::residentMB() - before;
    }
    const double seconds = double(processcpu::ownTicks() - ticksBefore) / double(::sysconf(_SC_CLK_TCK));
    EXPECT_LT(seconds, 3.0) << "processor time to load, show, open the list four times and pick";

    DMacroCmdPage again;
    again.loadKeyOperateInfo();
    EXPECT_EQ(list(again)->currentIndex(), list(again)->count() - 2);
    EXPECT_EQ(list(again)->currentText(), QStringLiteral("Macro%1").arg(list(again)->count() - 1));

    if (underSanitizer())
        GTEST_SKIP() << "no memory bound under a sanitizer: the resident memory holds its quarantine";
    EXPECT_LT(heldMB, 150.0) << "MB held by the page on the full file";
}

TEST(MacroChoices, ListAndCounts) {
    KeyFiles files;
    files.writeMacro(3, taps(4, 1));
    files.writeMacro(1, taps(4, 1));
    const MacroList macros = MacroChoices::list(files.macros);
    ASSERT_EQ(macros.size(), 2);
    EXPECT_EQ(macros.indexAt(0), 1) << "the file keeps macros sorted by index";
    EXPECT_EQ(macros.indexAt(1), 3);
    // A file written elsewhere may hold an index twice: a binding names a macro by index, so only
    // the first of them is offered.
    const QString twice = QFile::decodeName(files.macros) + QStringLiteral(".twice.xml");
    {
        QFile file(twice);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"(<?xml version="1.0" encoding="UTF-8"?><dravikStore version="1">)"
                   R"(<macro index="1" name="A"/><macro index="3" name="B"/><macro index="3" name="C"/>)"
                   R"(<macro index="5" name="D"/><macro index="5" name="E"/><macro index="5" name="F"/>)"
                   R"(</dravikStore>)");
    }
    const MacroList offered = MacroChoices::list(QFile::encodeName(twice));
    ASSERT_EQ(offered.indices(), (QList<int>{1, 3, 5}));
    EXPECT_EQ(offered.nameAt(1), QStringLiteral("B"));
    EXPECT_EQ(offered.nameAt(2), QStringLiteral("D"));
    EXPECT_TRUE(MacroChoices::list(QByteArray()).isEmpty());
    EXPECT_TRUE(MacroChoices::list(files.macros + ".gone").isEmpty());
    const std::vector<std::pair<const char*, int>> counts = {{"1", 1},   {"255", 255}, {"256", 0}, {"0", 0},
                                                             {"", 0},    {" 7 ", 7},   {"-3", 0},  {"x", 0},
                                                             {"12x", 0}, {"99", 99}};
    for (const auto& c : counts)
        EXPECT_EQ(MacroChoices::playCount(c.first), c.second) << c.first;
}
