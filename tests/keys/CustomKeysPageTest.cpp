// The key-assignment page on its own, offscreen, with layer files in a temporary folder and a few
// key buttons standing in for the keyboard view: which function page a click opens, the guard
// without a key, the marks and notices after a store, Cancel, the layer reset, the busy flag and
// the function tips, and answers that come after another profile was shown.
#include "ArrowWidget.h"
#include "ComboPick.h"
#include "DChangeKeyPage.h"
#include "DCustomKeysPage.h"
#include "DKeyCombinationPage.h"
#include "DKeyDisablePage.h"
#include "DKeyWithAppPage.h"
#include "DKeyWithTextPage.h"
#include "DResetDefaultPage.h"
#include "DSoftKeyboardPage.h"
#include "DToolTipExplain.h"
#include "DVirtualKeyboardTool.h"
#include "KeyFunctionTable.h"
#include "KeyPickPopup.h"
#include "KeyTestFiles.h"
#include "SoftKeyboardButCustom.h"
#include "keyboardButCustom.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace keytest;

namespace {

class KeysPage : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_unique<QWidget>();
        QMap<int, keyboardButCustom*> map;
        QList<keyboardButCustom*> list;
        const std::vector<std::pair<int, const char*>> keys = {{4, "A"}, {5, "B"}, {6, "C"}, {-10, "Fn"}};
        for (const auto& k : keys) {
            auto* button = new keyboardButCustom(host.get());
            button->setKeyInfo(k.first, QString::fromLatin1(k.second));
            map.insert(k.first, button);
            list.append(button);
        }
        DDataManager::getInstance()->setKeyButtonMap(map);
        DDataManager::getInstance()->setKeyButtonList(list);
        page = std::make_unique<DCustomKeysPage>(host.get());
        page->setProfilePath(files.layer.constData());
        page->setProfileIndex(1);
        page->resetForLayer(0);
        tips = std::make_unique<QSignalSpy>(page.get(), &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);
    }

    void TearDown() override {
        page.reset();
        DDataManager::getInstance()->setKeyButtonMap({});
        DDataManager::getInstance()->setKeyButtonList({});
    }

    void click(int keyCode) {
        DDataManager::getInstance()->setCurrentKey(keyCode,
                                                   mark(keyCode) ? mark(keyCode)->getKeyChar() : "?");
    }
    keyboardButCustom* mark(int keyCode) {
        return DDataManager::getInstance()->getKeyButtonMap().value(keyCode);
    }
    QToolButton* button(const char* name) { return page->findChild<QToolButton*>(name); }
    QString stackPage() {
        return page->findChild<QStackedWidget*>("stackedWidget_Customize")->currentWidget()->objectName();
    }
    QString lastTip() { return tips->isEmpty() ? QString() : tips->last().at(0).toString(); }
    void store(int keyCode, const char* type, const char* p2, const char* value) {
        const QByteArray key = QByteArray::number(keyCode);
        CDravikXML_DeleteProFileMacroWithKeyInfoItem(files.layer.constData(), "1", key.constData(), "");
        ASSERT_EQ(CDravikXML_AddProFileMacroWithKeyInfoItem(files.layer.constData(), "1", key.constData(),
                                                            "K", type, "1", p2, value),
                  0);
    }

    KeyFiles files;
    std::unique_ptr<QWidget> host;
    std::unique_ptr<DCustomKeysPage> page;
    std::unique_ptr<QSignalSpy> tips;
};

} // namespace

TEST_F(KeysPage, AClickedKeyOpensThePageOfItsStoredItem) {
    // Stored type -> the page that opens, with its button checked and its function code.
    struct Case {
        const char* type;
        const char* stackPage;
        const char* button;
        int functionCode;
    };
    auto* disable = qobject_cast<DKeyDisablePage*>(page->functionPage(KeyFunctionTable::Disable));
    auto* home = qobject_cast<DResetDefaultPage*>(page->functionPage(KeyFunctionTable::Default));
    ASSERT_TRUE(disable && home);
    const std::vector<Case> cases = {
        {nullptr, "page_Default", "toolButton_Default", 10},
        {"5", "page_Disable", "toolButton_Disable", 5},
        {"22", "page_KeyboardLightAbout", "toolButton_KBLightAbout", 20},
        {"27", "page_KeyboardLightAbout", "toolButton_KBLightAbout", 20},
        {"31", "page_SideLightAbout", "toolButton_SideLightAbout", 30},
        {"19", "page_KeyConfigFunctionAbout", "toolButton_KeyConfigFunction", 19},
        // Types no page of the program shows open the Default page for the clicked key, never the
        // page of the key before.
        {"12", "page_Default", "toolButton_Default", 10},
        {"x", "page_Default", "toolButton_Default", 10},
        {"40", "page_Default", "toolButton_Default", 10},
    };
    for (const Case& c : cases) {
        // Key A always carries the disable item, so its page is on show before each click on B.
        store(4, "5", "1", "-1");
        click(4);
        ASSERT_EQ(stackPage(), "page_Disable");
        if (c.type)
            store(5, c.type, "1", "3");
        else
            CDravikXML_DeleteProFileMacroWithKeyInfoItem(files.layer.constData(), "1", "5", "");
        QSignalSpy opened(page.get(), &DCustomKeysPage::sigAutoIntoCustomKeysPage);
        click(5);
        EXPECT_EQ(opened.size(), 1);
        EXPECT_EQ(stackPage(), c.stackPage) << (c.type ? c.type : "none");
        EXPECT_TRUE(button(c.button)->isChecked()) << c.button;
        EXPECT_EQ(page->functionCode(), c.functionCode) << (c.type ? c.type : "none");
        EXPECT_EQ(page->keyLabelText(), "B");
        if (QString(c.stackPage) == "page_Default") {
            EXPECT_EQ(home->keyLabelText(), "B");
        } else if (QString(c.stackPage) == "page_Disable") {
            EXPECT_EQ(disable->keyLabelText(), "B");
        }
        // The page on show was loaded for the clicked key.
        EXPECT_EQ(page->functionPage(page->currentFunctionId())->target().keyCode, 5);
    }
}

TEST_F(KeysPage, WithoutAKeyEveryFunctionButtonSaysSoAndShowsTheDefaultPage) {
    click(4);
    page->findChild<QToolButton*>("toolButton_Disable")->click();
    ASSERT_EQ(page->functionCode(), 5);
    page->resetForLayer(1);
    EXPECT_EQ(page->keyLabelText(), "NULL");
    EXPECT_EQ(page->currentLayer(), 1);
    EXPECT_TRUE(page->findChild<QPushButton*>("pushButton_FnLayer")->isChecked());
    EXPECT_FALSE(page->findChild<QPushButton*>("pushButton_DefaultLayer")->isChecked());
    EXPECT_EQ(DDataManager::getInstance()->getCurrentKeyCode(), -1);
    for (const KeyFunction& f : KeyFunctionTable::all()) {
        QToolButton* b = button(f.button);
        if (!page->functionPage(f.id)) {
            EXPECT_TRUE(b->isHidden()) << f.button << ": no page, no button";
            continue;
        }
        tips->clear();
        page->onCurIndexChanged_Key(f.id);
        ASSERT_EQ(tips->size(), 1) << f.button;
        EXPECT_EQ(lastTip(), "Please select one Key first");
        EXPECT_EQ(stackPage(), "page_Default");
        EXPECT_TRUE(button("toolButton_Default")->isChecked());
        EXPECT_EQ(page->functionCode(), 10) << "kept from the layer reset";
    }
    EXPECT_TRUE(button("toolButton_SwitchProfile")->isHidden());

    // OK on the Default page without a key: the same words, nothing written.
    page->findChild<DResetDefaultPage*>()->findChild<QPushButton*>("pushButton_OK")->click();
    EXPECT_EQ(lastTip(), "Please select one Key first");
    EXPECT_EQ(files.itemCount(), 0);
}

TEST_F(KeysPage, StoresMarkTheKeyAndSayHowTheyWent) {
    click(4);
    button("toolButton_Disable")->click();
    page->findChild<DKeyDisablePage*>()->findChild<QPushButton*>("pushButton_OK")->click();
    EXPECT_EQ(lastTip(), "Operate successful");
    EXPECT_TRUE(mark(4)->isCustomized());
    EXPECT_EQ(KeyItemStore::read(files.layer, 1, 4).typeNumber(), 5);

    // Default on it removes item and mark.
    button("toolButton_Default")->click();
    page->findChild<DResetDefaultPage*>()->findChild<QPushButton*>("pushButton_OK")->click();
    EXPECT_EQ(lastTip(), "Operate successful");
    EXPECT_FALSE(mark(4)->isCustomized());
    EXPECT_FALSE(KeyItemStore::read(files.layer, 1, 4).exists());

    // A store into a profile the file does not hold fails: a failure notice and no mark.
    DDataManager::getInstance()->setProfileIndex(9);
    page->setProfileIndex(9);
    click(5);
    button("toolButton_Disable")->click();
    page->findChild<DKeyDisablePage*>()->findChild<QPushButton*>("pushButton_OK")->click();
    EXPECT_EQ(lastTip(), "Setting failed, the keyboard has no profile");
    EXPECT_FALSE(mark(5)->isCustomized());
    EXPECT_EQ(files.itemCount(), 0);
}

// A page that is answered after another profile was shown (the keyboard's profile key, a layer
// switch, a keyboard plugged or unplugged meanwhile) stores nothing: not in the profile it was loaded
// for, which is no longer on the screen, nor in the one shown now, whose key was never chosen.
TEST_F(KeysPage, AnAnswerGivenAfterTheShownProfileChangedStoresNothing) {
    files.writeMacro(1, taps(4, 1));
    files.writeMacro(2, taps(5, 1));
    const auto softKey = [this](int id, int keyDec) {
        auto* pick = qobject_cast<DKeyPickPage*>(page->functionPage(id));
        return pick->keyPicker()->keyboard()->softKeyboard()->keyButton(keyDec);
    };
    const auto confirm = [this](int id) {
        page->functionPage(id)->findChild<QPushButton*>("pushButton_OK")->click();
    };
    struct Case {
        int id;
        std::function<void()> answer;
    };
    const std::vector<Case> cases = {
        {KeyFunctionTable::Default, [&] { confirm(KeyFunctionTable::Default); }},
        {KeyFunctionTable::Disable, [&] { confirm(KeyFunctionTable::Disable); }},
        {KeyFunctionTable::Remap, [&] { softKey(KeyFunctionTable::Remap, 4)->click(); }},
        {KeyFunctionTable::Combination,
         [&] {
             softKey(KeyFunctionTable::Combination, 224)->click();
             softKey(KeyFunctionTable::Combination, 4)->click();
         }},
        {KeyFunctionTable::Text,
         [&] {
             page->findChild<DKeyWithTextPage*>()->findChild<QTextEdit*>()->setPlainText("late");
             confirm(KeyFunctionTable::Text);
         }},
        {KeyFunctionTable::LaunchApp,
         [&] {
             // The file dialog answers after the switch.
             auto* app = page->findChild<DKeyWithAppPage*>();
             app->setFileChooser([](QWidget*, const QString&, const QString&, const QString&) {
                 return QCoreApplication::applicationFilePath();
             });
             app->findChild<QPushButton*>("pushButton_selectAppPath")->click();
         }},
        {KeyFunctionTable::Macro,
         [&] {
             // Picked from the opened list, as a user does.
             pick(page->functionPage(KeyFunctionTable::Macro)->findChild<QComboBox*>(), 1);
         }},
        {KeyFunctionTable::SwitchProfile,
         [&] {
             page->functionPage(KeyFunctionTable::SwitchProfile)->findChild<QComboBox*>()->setCurrentIndex(1);
         }},
        {KeyFunctionTable::Multimedia,
         [&] { page->functionPage(KeyFunctionTable::Multimedia)->findChild<QRadioButton*>()->click(); }},
    };
    QFile layer(QString::fromLocal8Bit(files.layer));
    const auto fileNow = [&] {
        layer.open(QIODevice::ReadOnly);
        const QByteArray bytes = layer.readAll();
        layer.close();
        return bytes;
    };
    DDataManager* data = DDataManager::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(KeyFunctionTable::byId(c.id)->button);
        // Key B carries an item in profile 1, which a late Default would remove.
        data->setProfileIndex(1);
        store(5, "5", "1", "-1");
        click(5);
        page->onCurIndexChanged_Key(c.id);
        ASSERT_EQ(page->currentFunctionId(), c.id);
        const QByteArray before = fileNow();
        tips->clear();

        data->setProfileIndex(2);
        c.answer();
        EXPECT_EQ(fileNow(), before);
        EXPECT_EQ(lastTip(), "Please select one Key first");
    }
    // Loaded again for the profile shown, the same answer stores.
    click(5);
    page->onCurIndexChanged_Key(KeyFunctionTable::Disable);
    confirm(KeyFunctionTable::Disable);
    EXPECT_EQ(KeyItemStore::read(files.layer, 2, 5).typeNumber(), 5);
}

TEST_F(KeysPage, CancelOnTheDisablePageOpensTheDefaultPageForTheKey) {
    click(6);
    button("toolButton_Disable")->click();
    page->findChild<DKeyDisablePage*>()->findChild<QPushButton*>("pushButton_Cancel")->click();
    EXPECT_EQ(stackPage(), "page_Default");
    EXPECT_EQ(page->functionCode(), 10);
    EXPECT_EQ(page->findChild<DResetDefaultPage*>()->keyLabelText(), "C");
    EXPECT_TRUE(tips->isEmpty());
}

TEST_F(KeysPage, NoticesOfFailedStores) {
    const std::vector<std::tuple<int, int, const char*>> cases = {
        {6, 0, "Setting failed because the text is empty"},
        {10, 0, "Please select one Key first"},
        {6, 1, "Unknow"},
        {3, -1, "Setting failed, the profile could not be written"},
        {6, -3, "Setting failed because the text is too long"},
        {1, -4, "Setting failed, the macro no longer exists"},
        {8, -5, "Choose a program file that exists on this computer"},
        {8, -6, "Programs for Windows (.exe) cannot be started here"},
    };
    for (const auto& c : cases) {
        page->onCustomKeyInfoSaveFailed(std::get<0>(c), std::get<1>(c));
        EXPECT_EQ(lastTip(), std::get<2>(c));
    }
}

TEST_F(KeysPage, OnlyTheEndOfADownloadClearsTheBusyFlag) {
    QSignalSpy started(page.get(), &DCustomKeysPage::sigTheKeyboardIntoDownloading);
    page->findChild<QPushButton*>("pushButton_Download")->click();
    EXPECT_TRUE(page->findChild<QLabel*>("label_Loading")->isVisibleTo(page.get()));
    page->resetForLayer(0); // the device page shows the tab again meanwhile
    page->findChild<QPushButton*>("pushButton_Download")->click();
    EXPECT_EQ(started.size(), 1);
    page->downloadFinished();
    EXPECT_FALSE(page->findChild<QLabel*>("label_Loading")->isVisibleTo(page.get()));
    page->findChild<QPushButton*>("pushButton_Download")->click();
    EXPECT_EQ(started.size(), 2);
}

TEST_F(KeysPage, ALanguageSwitchKeepsTheKeyNamed) {
    EXPECT_EQ(page->keyLabelText(), "NULL");
    click(5);
    page->updateLanguage();
    EXPECT_EQ(page->keyLabelText(), "B");
    button("toolButton_Disable")->click();
    page->updateLanguage();
    EXPECT_EQ(page->findChild<DKeyDisablePage*>()->keyLabelText(), "B");
    for (const KeyFunction& f : KeyFunctionTable::all())
        EXPECT_TRUE(button(f.button)->text().isEmpty()) << f.button;
    EXPECT_EQ(page->findChild<QPushButton*>("pushButton_Download")->text(), "Download");
}

TEST_F(KeysPage, HoveringAFunctionButtonShowsItsTipAboveIt) {
    host->resize(1100, 260);
    page->resize(1100, 260);
    host->show();
    page->onInstallEventFilterOpen();
    QToolButton* disable = button("toolButton_Disable");
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(disable, &enter);
    ArrowWidget* tip = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* a = qobject_cast<ArrowWidget*>(w); a && a->isVisible())
            tip = a;
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->size(), QSize(230, 70));
    EXPECT_EQ(tip->findChild<DToolTipExplain*>()->text(), "Disable");
    const QPoint buttonTop = disable->mapToGlobal(QPoint(disable->width() / 2, 0));
    EXPECT_EQ(tip->geometry().bottom() + 1, buttonTop.y() - 4);
    EXPECT_EQ(tip->geometry().left(), buttonTop.x() - 38);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(disable, &leave);
    EXPECT_FALSE(tip->isVisible());
    // One tip window for every button.
    QApplication::sendEvent(button("toolButton_Default"), &enter);
    int shown = 0;
    // (The remap and combination pages hold arrow pop-ups of their own, with the virtual keyboard.)
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* a = qobject_cast<ArrowWidget*>(w))
            shown += a->findChild<DToolTipExplain*>() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(tip->findChild<DToolTipExplain*>()->text(), "Default");
}

TEST_F(KeysPage, EveryPictureThePageNamesIsCompiledIn) {
    const QRegularExpression url(QStringLiteral("url\\(\\s*([^)\\s]+)\\s*\\)"));
    int named = 0;
    for (const QWidget* w : page->findChildren<QWidget*>())
        for (auto it = url.globalMatch(w->styleSheet()); it.hasNext();) {
            const QString path = it.next().captured(1);
            ++named;
            const QImage picture(path);
            EXPECT_FALSE(picture.isNull()) << path.toStdString();
            if (path.startsWith(":/images/device/")) {
                EXPECT_EQ(picture.size(), QSize(20, 20)) << path.toStdString();
            }
        }
    EXPECT_EQ(named, 14 * 3 + 2 * 2) << "the function buttons and the arrows of the macro and profile lists";
    QMovie loading(QStringLiteral(":/images/Loading.gif"));
    ASSERT_TRUE(loading.isValid());
    EXPECT_GT(loading.frameCount(), 4);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(loading.jumpToNextFrame());
    const QImage frame = loading.currentImage();
    EXPECT_EQ(frame.size(), QSize(140, 20));
    // The running dot is drawn in the accent colour on the page's background.
    int accent = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            accent += frame.pixelColor(x, y) == QColor(255, 143, 31);
    EXPECT_GT(accent, 20);
    EXPECT_FALSE(page->findChild<QPushButton*>("pushButton_Download")->icon().isNull());
}
