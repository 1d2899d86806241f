// The switch profile, text and launch application pages against a layer file in a temporary
// folder, and the limits behind them: what each stores, what a load shows, and what is refused.
#include "DChangProfilePage.h"
#include "DKeyWithAppPage.h"
#include "DKeyWithTextPage.h"
#include "ElidedComboBox.h"
#include "KeyTestFiles.h"
#include "KeyTextLimits.h"
#include "LaunchTarget.h"
#include "NameElide.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <vector>

using namespace keytest;

TEST(SwitchProfilePage, ChoosesProfilesByIdAndALoadWritesNothing) {
    KeyFiles files;
    // Two profiles of one name.
    CDravikXML_CreateProFileXmlParentNode(files.layer.constData(), "3", "Profile2", 0);
    ASSERT_EQ(
        CDravikXML_AddProFileMacroWithKeyInfoItem(files.layer.constData(), "1", "4", "A", "7", "1", "1", "3"),
        0);
    DDataManager::getInstance()->setCurrentKey(4, "A");
    DChangProfilePage page;
    QSignalSpy stored(&page, &DKeyFunctionPage::sigShoudUpdateKeyboard);
    page.loadKeyOperateInfo();
    auto* list = page.findChild<QComboBox*>("comboBox_Profile");
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->currentData().toInt(), 3) << "the second profile of the name, by its id";
    EXPECT_EQ(stored.size(), 0);

    list->setCurrentIndex(1);
    EXPECT_EQ(KeyItemStore::read(files.layer, 1, 4).value, "2");
    list->setCurrentIndex(1);
    EXPECT_EQ(stored.size(), 1) << "the entry already current stores nothing";
    list->setCurrentIndex(0);
    EXPECT_EQ(KeyItemStore::read(files.layer, 1, 4).value, "1");
    EXPECT_EQ(stored.size(), 2);
    EXPECT_EQ(files.itemCount(), 1);
}

// A profile of a long name: the box keeps its width and ends the name in an ellipsis, whole in its
// tip; its open list drops down under it, no wider, cut at each name's end, in the page's look.
TEST(SwitchProfilePage, ALongProfileNameKeepsTheListItsWidth) {
    KeyFiles files;
    const QString longName =
        QString::fromUtf8("Догий профіль для вечірніх ігор з усіма вогнями, макросами і двома шарами клавіш");
    ASSERT_EQ(CDravikXML_ModifyProfileNodeInfo(files.layer.constData(), "1", longName.toUtf8().constData()), 0);
    DDataManager::getInstance()->setCurrentKey(4, "A");
    DChangProfilePage page;
    page.resize(462, 176);
    page.show();
    page.loadKeyOperateInfo();
    auto* list = qobject_cast<ElidedComboBox*>(page.findChild<QComboBox*>("comboBox_Profile"));
    ASSERT_NE(list, nullptr) << "the profile list is a list of names that elides them";
    const int row = list->findText(longName);
    ASSERT_GE(row, 0);
    list->setCurrentIndex(row);
    QCoreApplication::processEvents();
    EXPECT_LE(list->width(), page.width()) << "the page keeps its width";
    EXPECT_LT(list->width(), list->fontMetrics().horizontalAdvance(longName));
    EXPECT_TRUE(NameElide::plain(list->shownText()).endsWith(QChar(0x2026)));
    EXPECT_EQ(list->toolTip(), longName);

    list->showPopup();
    QWidget* popup = list->view()->window();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_LE(popup->width(), list->width() + 2) << "the open list is as wide as the box";
    const QString shown = NameElide::plain(list->shownRowText(row));
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(longName.startsWith(shown.chopped(1))) << shown.toStdString();
    EXPECT_EQ(list->itemData(row, Qt::ToolTipRole).toString(), longName);
    EXPECT_EQ(list->view()->palette().color(QPalette::Base), QColor(32, 32, 55)) << "in the page's dark look";
    list->hidePopup();
}

TEST(KeyTextLimits, TheFieldKeepsAtMost5000UnitsAndNeverHalfACharacter) {
    const QString emoji = QString::fromUtf8("😀");
    ASSERT_EQ(emoji.size(), 2);
    struct Case {
        const char* what;
        QString text;
        int cursor;
        QString kept;
        int keptCursor;
    };
    const QString full(5000, 'a');
    const QString base4950 = QString(2000, 'a') + QString(2950, 'b');
    const std::vector<Case> cases = {
        {"at the limit", full, 5000, full, 5000},
        {"one typed into a full field", full.left(10) + "x" + full.mid(10), 11, full, 10},
        {"100 pasted into 4950", base4950.left(2000) + QString(100, 'p') + base4950.mid(2000), 2100,
         base4950.left(2000) + QString(50, 'p') + base4950.mid(2000), 2050},
        {"an emoji over a field of 4999", QString(4999, 'a') + emoji, 5001, QString(4999, 'a'), 4999},
        {"a cut through an emoji takes it whole", QString(4998, 'a') + "b" + emoji + "c", 5002,
         QString(4998, 'a') + "b", 4999},
    };
    for (const Case& c : cases) {
        int cursor = c.cursor;
        const QString kept = KeyTextLimits::cutInserted(c.text, cursor);
        EXPECT_EQ(kept, c.kept) << c.what;
        EXPECT_EQ(cursor, c.keptCursor) << c.what;
        EXPECT_LE(kept.size(), 5000) << c.what;
    }
    EXPECT_EQ(KeyTextLimits::cutLoaded(QString(5100, 'z')), QString(5000, 'z'));
    EXPECT_EQ(KeyTextLimits::cutLoaded(QString(4999, 'z') + emoji), QString(4999, 'z'));
}

TEST(TextPage, StoresTheTextAsTypedAndRefusesWhatDoesNotFit) {
    KeyFiles files;
    DDataManager::getInstance()->setCurrentKey(4, "A");
    DKeyWithTextPage page;
    QSignalSpy failed(&page, &DKeyFunctionPage::sigCustomKeyInfoSaveFailed);
    QSignalSpy saved(&page, &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful);
    page.loadKeyOperateInfo();
    auto* field = page.findChild<QTextEdit*>("textEdit_keyText");
    auto* ok = page.findChild<QPushButton*>("pushButton_OK");

    ok->click();
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed.at(0).at(0).toInt(), 6);
    EXPECT_EQ(failed.at(0).at(1).toInt(), 0);
    EXPECT_EQ(files.itemCount(), 0);

    const std::vector<QString> texts = {QString::fromUtf8("héllo 😀 你好\twith <b>tags</b>\n"),
                                        QStringLiteral("   "), QString(5000, 'x')};
    for (const QString& t : texts) {
        field->setPlainText(t);
        ok->click();
        EXPECT_EQ(KeyItemStore::read(files.layer, 1, 4).value, t);
        page.loadKeyOperateInfo();
        EXPECT_EQ(field->toPlainText(), t) << "shown again as stored";
    }
    EXPECT_EQ(saved.size(), int(texts.size()));
    EXPECT_EQ(files.itemCount(), 1);

    // 2,000 CJK characters are 6,000 bytes of UTF-8: refused whole, the stored text stays.
    field->setPlainText(QString(2000, QChar(0x4F60)));
    ok->click();
    EXPECT_EQ(failed.size(), 2);
    EXPECT_EQ(failed.at(1).at(1).toInt(), int(DKeyFunctionPage::SaveTooLong));
    EXPECT_EQ(KeyItemStore::read(files.layer, 1, 4).value, QString(5000, 'x'));

    // A stored text of another page's making, longer than the field: its first 5,000 units.
    CDravikXML_DeleteProFileMacroWithKeyInfoItem(files.layer.constData(), "1", "4", "");
    CDravikXML_AddProFileMacroWithKeyInfoItem(files.layer.constData(), "1", "4", "A", "6", "1", "1",
                                              QByteArray(5100, 'q').constData());
    page.loadKeyOperateInfo();
    EXPECT_EQ(field->toPlainText(), QString(5000, 'q'));
    EXPECT_EQ(KeyItemStore::read(files.layer, 1, 4).value.size(), 5100) << "a load writes nothing";
}

TEST(LaunchTarget, OnlyAnAbsoluteExistingRegularFile) {
    QTemporaryDir dir;
    const auto make = [&](const QString& name) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return f.fileName();
    };
    using V = LaunchTarget::Verdict;
    const std::vector<std::pair<QString, V>> cases = {
        {make("tool.sh"), V::Launchable},
        {make("with space 'quote' ;rm.sh"), V::Launchable},
        {make("-dash"), V::Launchable},
        {make("setup.EXE"), V::WindowsProgram},
        {dir.path(), V::NotAFile},
        {dir.filePath("gone"), V::Missing},
        {QStringLiteral("tool.sh"), V::NotAbsolute},
        {QStringLiteral("-rf"), V::NotAbsolute},
        {QStringLiteral("file:///bin/true"), V::NotAbsolute},
        {QStringLiteral("https://example.org/x"), V::NotAbsolute},
        {QString(), V::NotAbsolute},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LaunchTarget::check(c.first), c.second) << c.first.toStdString();
}

TEST(AppPage, AChosenProgramIsStoredAtOnceAndRefusalsAreSaid) {
    KeyFiles files;
    QTemporaryDir dir;
    QFile script(dir.filePath(QString::fromUtf8("启动 it.sh")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.close();
    QFile exe(dir.filePath("game.exe"));
    ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
    exe.close();

    DDataManager::getInstance()->setCurrentKey(4, "A");
    DKeyWithAppPage page;
    QString answer;
    QString askedFolder;
    page.setFileChooser([&](QWidget*, const QString&, const QString& folder, const QString&) {
        askedFolder = folder;
        return answer;
    });
    QSignalSpy failed(&page, &DKeyFunctionPage::sigCustomKeyInfoSaveFailed);
    QSignalSpy saved(&page, &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful);
    page.loadKeyOperateInfo();
    auto* choose = page.findChild<QPushButton*>("pushButton_selectAppPath");

    answer = script.fileName();
    choose->click();
    EXPECT_EQ(askedFolder, DKeyWithAppPage::startFolder());
    EXPECT_EQ(KeyItemStore::read(files.layer, 1, 4).value, script.fileName());
    EXPECT_EQ(page.shownPath(), script.fileName());
    EXPECT_EQ(saved.size(), 1);

    // Cancelled, a Windows program, a folder: nothing stored, the earlier path still shown.
    const std::vector<std::pair<QString, int>> refused = {
        {QString(), -100},
        {exe.fileName(), DKeyFunctionPage::SaveWindowsProgram},
        {dir.path(), DKeyFunctionPage::SaveNotAFile},
        {QStringLiteral("relative.sh"), DKeyFunctionPage::SaveNotAFile}};
    for (const auto& r : refused) {
        answer = r.first;
        const int before = failed.size();
        choose->click();
        if (r.second == -100) {
            EXPECT_EQ(failed.size(), before) << "a cancel says nothing";
        } else {
            ASSERT_EQ(failed.size(), before + 1) << r.first.toStdString();
            EXPECT_EQ(failed.last().at(1).toInt(), r.second);
        }
        EXPECT_EQ(KeyItemStore::read(files.layer, 1, 4).value, script.fileName());
        EXPECT_EQ(page.shownPath(), script.fileName());
    }
    EXPECT_EQ(saved.size(), 1);

    page.loadKeyOperateInfo();
    EXPECT_EQ(page.shownPath(), script.fileName()) << "a path outside ASCII shown again unchanged";
    DDataManager::getInstance()->setCurrentKey(5, "B");
    page.loadKeyOperateInfo();
    EXPECT_TRUE(page.shownPath().isEmpty());
}
