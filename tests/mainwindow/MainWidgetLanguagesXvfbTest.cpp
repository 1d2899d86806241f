// The main window in each of the 15 languages on a private X server, two software keyboards plugged
// (one with side lights, one with a newer firmware image built in): everything a user opens, walked
// as a user walks it (ProgramWalk), each view grabbed into the build folder (language-grabs/) and
// every text it shows whole, in its place (TextFit) and in the language chosen; the start-up
// window and the crash notice too, and Arabic laid out right to left. Qt's own file dialogs and the
// menu of a text field are opened as they are, and their texts are in the language from Qt's
// catalogue. One language a test, so CTest runs groups of them side by side. Then the language is
// switched in the running program (Ukrainian, Russian, Arabic, German) and everything is walked
// again: no text, tip or pop-up stays in the language before.
#include "DCrashNotice.h"
#include "DDevicePage.h"
#include "DLoginWidget.h"
#include "DMainWidget.h"
#include "DMainWidgetForm.h"
#include "DDataManager.h"
#include "DSettingsDia.h"
#include "SettingsLanguages.h"
#include "MainWindowTestEnv.h"
#include "ProgramWalk.h"
#include "QtLinguist.h"
#include "SimKeyboardRig.h"
#include "TextFit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QFileDialog>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QMetaEnum>
#include <QMultiHash>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <iostream>
#include <memory>

namespace {

// A language's catalogue, read from its source: each English text and what the language makes of it.
class Catalogue {
public:
    explicit Catalogue(const QString& key) {
        QFile file(QStringLiteral(CORVYN_SOURCE_DIR "/app/translations/") + key + QStringLiteral(".ts"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << key.toStdString();
        QXmlStreamReader xml(&file);
        QString source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const bool unfinished =
                    xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
                const QString translation = xml.readElementText();
                if (!unfinished && !translation.isEmpty()) {
                    m_translations.insert(source, translation);
                    m_translated.insert(translation);
                }
            }
        }
    }
    // An English text shown where the language has words of its own for it.
    bool untranslated(const QString& shown) const {
        const QList<QString> own = m_translations.values(shown);
        return !own.isEmpty() && !own.contains(shown) && !m_translated.contains(shown);
    }
    // A text of this language that the other has no use for: left over from this language once the
    // other is chosen.
    bool leftOverIn(const Catalogue& other, const QString& shown) const {
        return m_translated.contains(shown) && !other.m_translated.contains(shown) &&
               !other.m_translations.contains(shown);
    }

private:
    QMultiHash<QString, QString> m_translations;
    QSet<QString> m_translated;
};

// The forms a shown text may take besides itself: without the marks that hold its direction or keep
// its words whole, and a label wrapped by the program on lines of its own joined again.
QStringList readings(const QString& shown) {
    QString plain = shown;
    for (const QChar mark : {QChar(0x202A), QChar(0x202B), QChar(0x202C), QChar(0x202D), QChar(0x202E),
                             QChar(0x200E), QChar(0x200F), QChar(0x2060)})
        plain.remove(mark);
    QString joined = plain;
    QString spaced = plain;
    return {plain, joined.remove(QLatin1Char('\n')), spaced.replace(QLatin1Char('\n'), QLatin1Char(' '))};
}

// Texts Qt shows in its own dialogs and menus, by its catalogue's context: each, where Qt's
// catalogue of the language has it in other words, must not be shown in English.
struct QtText {
    const char* context;
    const char* source;
};
const QtText kQtTexts[] = {
    {"QFileDialog", "Look in:"},      {"QFileDialog", "Directory:"},    {"QFileDialog", "File &name:"},
    {"QFileDialog", "Files of type:"}, {"QFileDialog", "&Choose"},       {"QFileDialog", "&Open"},
    {"QFileDialog", "Directories"},   {"QFileDialog", "All Files (*)"}, {"QPlatformTheme", "Cancel"},
    {"QPlatformTheme", "OK"},         {"QLineEdit", "&Undo"},           {"QLineEdit", "&Redo"},
    {"QLineEdit", "Cu&t"},            {"QLineEdit", "&Copy"},           {"QLineEdit", "&Paste"},
    {"QLineEdit", "Delete"},          {"QLineEdit", "Select All"}};

QString withoutMnemonic(QString text) {
    return text.remove(QLatin1Char('&'));
}

// The English of Qt's a shown text is, where Qt's catalogue in use has other words for it; empty
// when it is none.
QString qtsEnglish(const QString& shown) {
    const QString plain = withoutMnemonic(shown.section(QLatin1Char('\t'), 0, 0)).trimmed();
    for (const QtText& t : kQtTexts) {
        const QString english = withoutMnemonic(QString::fromLatin1(t.source));
        if (plain == english &&
            withoutMnemonic(QCoreApplication::translate(t.context, t.source)) != english)
            return english;
    }
    return QString();
}

// The texts of a menu's entries, as shown.
QStringList menuTexts(const QWidget& top) {
    QStringList out;
    if (const auto* menu = qobject_cast<const QMenu*>(&top))
        for (const QAction* action : menu->actions())
            if (action->isVisible() && !action->isSeparator())
                out << action->text();
    return out;
}

// Columns of a picture of the widget that hold the orange of the program's buttons.
QPair<int, int> inkColumns(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    int first = image.width();
    int last = -1;
    // Inside the border only.
    for (int y = 6; y < image.height() - 6; ++y) {
        for (int x = 6; x < image.width() - 6; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 150 && c.green() > 70 && c.green() < 180 && c.blue() < 110) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, image.width() - 1 - last};
}

// The frame of the window, laid out from the side the language reads from: the device list with
// its fold-away handle beside it, the profile menu inside the window, the Download button's arrow
// and word together in its middle.
void checkMirroredFrame(DMainWidget& window, DDevicePage& page) {
    auto* handle = window.findChild<QPushButton*>(QStringLiteral("pushButton_ListCtrl"));
    auto* list = page.findChild<QWidget*>(QStringLiteral("frame_left"));
    ASSERT_TRUE(handle && list);
    const QRect listRect(list->mapTo(&window, QPoint(0, 0)), list->size());
    const QRect handleRect = handle->geometry();
    const int gap =
        window.isRightToLeft() ? listRect.left() - handleRect.right() : handleRect.left() - listRect.right();
    EXPECT_GE(gap, 0) << "the handle lies on the list";
    EXPECT_LE(gap, 12) << "the handle stands beside the list";

    auto* profile = page.findChild<QPushButton*>(QStringLiteral("pushButton_ProfileOperate"));
    ASSERT_NE(profile, nullptr);
    profile->click();
    ASSERT_TRUE(MainWindowTestEnv::waitUntil(
        [&] { return page.currentPopup() && page.currentPopup()->isVisible(); }));
    EXPECT_TRUE(window.frameGeometry().contains(page.currentPopup()->frameGeometry()))
        << "the profile menu lies inside the window";
    page.currentPopup()->hide();

    auto* download = page.findChild<QPushButton*>(QStringLiteral("pushButton_Download"));
    ASSERT_NE(download, nullptr);
    const QPair<int, int> margins = inkColumns(download);
    EXPECT_LE(std::abs(margins.first - margins.second), 6)
        << "arrow and word centred: " << margins.first << " left, " << margins.second << " right";
}

QString languageKey(int language) {
    return QString::fromLatin1(QMetaEnum::fromType<QtLinguist::Language>().valueToKey(language));
}

// Two software keyboards for every walk: side lights, so every light and key page shows; a
// firmware older than the image built in.
class WalkedKeyboards {
public:
    static void setUp() {
        DMainWidget::setProcessExit([](int) {});
        s_rig = new SimKeyboardRig(QFile::encodeName(MainWindowTestEnv::simDir()).toStdString());
        ASSERT_TRUE(s_rig->add("languages", "T41RGB"));
        ASSERT_TRUE(s_rig->add("upgrade", "VD49RGB"));
    }
    static void tearDown() {
        delete s_rig;
        s_rig = nullptr;
    }

private:
    static SimKeyboardRig* s_rig;
};

SimKeyboardRig* WalkedKeyboards::s_rig = nullptr;

// What the walk shows, grabbed into the build folder and looked at: every text whole, in its place
// and in the language (the program's texts by its catalogue, Qt's by Qt's), none left over from the
// language before a switch; each fault said once, each text counted once.
class ViewCheck {
public:
    ViewCheck(int language, const QString& grabPrefix, const Catalogue* before = nullptr)
        : m_key(languageKey(language)), m_prefix(grabPrefix), m_catalogue(m_key), m_before(before) {
        QDir().mkpath(QStringLiteral(CORVYN_SHOT_DIR));
    }

    const Catalogue& catalogue() const { return m_catalogue; }
    int texts() const { return m_texts.size(); }
    int qtWindows() const { return m_qtWindows; }

    void check(const QString& view, const QWidget& top) {
        if (qobject_cast<const QFileDialog*>(&top) || qobject_cast<const QMenu*>(&top))
            ++m_qtWindows;
        for (const ShownText& s : shownTexts(top)) {
            const QString where = s.path + QLatin1Char('\n') + s.text;
            m_texts.insert(where);
            if (!s.fault.isEmpty())
                tell(view, s.path, s.text, s.fault);
            if (m_catalogue.untranslated(s.text))
                tell(view, s.path, s.text, QStringLiteral("is not in the language"));
            inLanguage(view, s.path, s.text);
        }
        for (const QString& entry : menuTexts(top)) {
            m_texts.insert(QStringLiteral("menu\n") + entry);
            inLanguage(view, QStringLiteral("menu"), entry);
        }
    }

    void grab(const QString& view, const QWidget& shot) {
        QString name = view;
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]+")), QStringLiteral("-"));
        const QString file = QStringLiteral("%1/%2-%3-%4.png")
                                 .arg(QStringLiteral(CORVYN_SHOT_DIR), m_prefix)
                                 .arg(++m_picture, 3, 10, QLatin1Char('0'))
                                 .arg(name);
        EXPECT_TRUE(const_cast<QWidget&>(shot).grab().save(file)) << file.toStdString();
    }

    ProgramWalk::Visit visitor() {
        return [this](const QString& view, const QWidget& top, const QWidget& shot) {
            grab(view, shot);
            check(view, top);
        };
    }

private:
    void inLanguage(const QString& view, const QString& path, const QString& text) {
        const QString qt = qtsEnglish(text);
        if (!qt.isEmpty())
            tell(view, path, text, QStringLiteral("is Qt's English, not in the language"));
        if (!m_before)
            return;
        for (const QString& reading : readings(text))
            if (m_before->leftOverIn(m_catalogue, reading)) {
                tell(view, path, text, QStringLiteral("is left in the language before the switch"));
                break;
            }
    }

    void tell(const QString& view, const QString& path, const QString& text, const QString& fault) {
        const QString key = path + QLatin1Char('\n') + text + fault;
        if (m_told.contains(key))
            return;
        m_told.insert(key);
        ADD_FAILURE() << m_prefix.toStdString() << " " << view.toStdString() << ": " << path.toStdString()
                      << " \"" << text.toStdString() << "\" " << fault.toStdString();
    }

    QString m_key;
    QString m_prefix;
    Catalogue m_catalogue;
    const Catalogue* m_before;
    QSet<QString> m_texts;
    QSet<QString> m_told;
    int m_picture = 0;
    int m_qtWindows = 0;
};

class LanguageTexts : public ::testing::TestWithParam<int> {
public:
    static void SetUpTestSuite() { WalkedKeyboards::setUp(); }
    static void TearDownTestSuite() { WalkedKeyboards::tearDown(); }
};

TEST_P(LanguageTexts, EveryViewShowsItsTextsWholeInPlaceAndInTheLanguage) {
    const int language = GetParam();
    const QString key = languageKey(language);
    QtLinguist linguist(QStringLiteral(CORVYN_QM_DIR));
    ASSERT_TRUE(linguist.load(language));
    EXPECT_EQ(QApplication::layoutDirection(),
              language == QtLinguist::Arabic ? Qt::RightToLeft : Qt::LeftToRight);
    ViewCheck views(language, key);
    const Catalogue& catalogue = views.catalogue();

    DMainWidget window;
    window.setGeometry(60, 40, 1280, 715);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 20000));
    EXPECT_EQ(window.layoutDirection(), QApplication::layoutDirection());
    ProgramWalk walk(window, QString::fromStdString(SimKeyboardRig::pathOf("languages")), views.visitor());
    EXPECT_TRUE(walk.run()) << walk.failure().toStdString();
    checkMirroredFrame(window, *window.devicePage());
    // Qt's own windows were opened as they are: the file dialogs of the profile and macro exports
    // and imports, the menus of the macro and profile name fields.
    EXPECT_GE(walk.fileDialogs(), 4);
    EXPECT_GE(walk.fieldMenus(), 2);
    // Each looked at once at least (a file dialog's pages are swept too).
    EXPECT_GE(views.qtWindows(), walk.fileDialogs() + walk.fieldMenus());

    // The start-up window and the crash notice, each a window of its own.
    {
        DLoginWidget login;
        login.setWindowOpacity(1);
        login.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&login, 20000));
        views.grab(QStringLiteral("login"), login);
        views.check(QStringLiteral("login"), login);
    }
    {
        const std::unique_ptr<QMessageBox> notice = DCrashNotice::createBox();
        notice->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(notice.get(), 20000));
        views.grab(QStringLiteral("crash"), *notice);
        views.check(QStringLiteral("crash"), *notice);
        EXPECT_FALSE(catalogue.untranslated(notice->windowTitle()));
        // Its button in the program's own words.
        const QString ok = notice->button(QMessageBox::Ok)->text();
        EXPECT_EQ(ok, QCoreApplication::translate("QObject", "OK"));
        if (language == QtLinguist::Arabic) {
            EXPECT_NE(ok, QStringLiteral("OK"));
        }
    }
    std::cout << key.toStdString() << ": " << views.texts() << " texts in " << walk.views() << " views, "
              << walk.fileDialogs() << " file dialogs and " << walk.fieldMenus() << " field menus of Qt's"
              << std::endl;
    RecordProperty("texts", views.texts());
}

// The settings dialog of the window, opened; nullptr when none came.
DSettingsDia* openSettings(DMainWidget& window) {
    window.form()->pushButton_Setting->click();
    DSettingsDia* dialog = nullptr;
    MainWindowTestEnv::waitUntil([&] {
        dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<DSettingsDia*>(w))
                if (d->isVisible())
                    dialog = d;
        return dialog != nullptr;
    });
    if (dialog && !QTest::qWaitForWindowExposed(dialog, 20000))
        return nullptr;
    return dialog;
}

class LanguageSwitch : public ::testing::Test {
public:
    static void SetUpTestSuite() { WalkedKeyboards::setUp(); }
    static void TearDownTestSuite() { WalkedKeyboards::tearDown(); }
};

// One window for the whole test: a language chosen in its settings dialog while it runs, and every
// view walked again in it.
TEST_F(LanguageSwitch, EveryViewFollowsALanguageChosenWhileTheProgramRuns) {
    QtLinguist linguist(QStringLiteral(CORVYN_QM_DIR));
    // The settings dialog switches through the data object, as in the program.
    DDataManager::getInstance()->setLanguageLoader([&linguist](int language) { return linguist.load(language); });
    ASSERT_TRUE(linguist.load(QtLinguist::Ukrainian));

    DMainWidget window;
    window.setGeometry(60, 40, 1280, 715);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 20000));
    const QString keyboard = QString::fromStdString(SimKeyboardRig::pathOf("languages"));
    std::unique_ptr<Catalogue> before;
    int previous = QtLinguist::Ukrainian;
    for (int language : {int(QtLinguist::Ukrainian), int(QtLinguist::Russian), int(QtLinguist::Arabic),
                         int(QtLinguist::German)}) {
        const QString prefix =
            QStringLiteral("switch-%1-to-%2").arg(languageKey(previous), languageKey(language));
        ViewCheck views(language, prefix, before.get());
        if (language != previous) {
            DSettingsDia* settings = openSettings(window);
            ASSERT_NE(settings, nullptr) << prefix.toStdString();
            auto* choice = settings->findChild<QComboBox*>(QStringLiteral("comboBox_Language"));
            ASSERT_NE(choice, nullptr);
            choice->setCurrentIndex(SettingsLanguages::positionOf(language));
            QTest::qWait(100);
            // The dialog that made the switch, in the new language at once.
            views.grab(QStringLiteral("settings after the switch"), *settings);
            views.check(QStringLiteral("settings after the switch"), *settings);
            settings->close();
            MainWindowTestEnv::waitUntil([&] { return !settings->isVisible(); });
        }
        EXPECT_EQ(QApplication::layoutDirection(),
                  language == QtLinguist::Arabic ? Qt::RightToLeft : Qt::LeftToRight)
            << prefix.toStdString();
        EXPECT_EQ(window.layoutDirection(), QApplication::layoutDirection()) << prefix.toStdString();
        ProgramWalk walk(window, keyboard, views.visitor());
        EXPECT_TRUE(walk.run()) << prefix.toStdString() << ": " << walk.failure().toStdString();
        std::cout << prefix.toStdString() << ": " << views.texts() << " texts in " << walk.views() << " views"
                  << std::endl;
        before = std::make_unique<Catalogue>(languageKey(language));
        previous = language;
    }
    DDataManager::getInstance()->setLanguageLoader(nullptr);
}

std::vector<int> everyLanguage() {
    std::vector<int> out;
    const QMetaEnum languages = QMetaEnum::fromType<QtLinguist::Language>();
    for (int i = 0; i < languages.keyCount(); ++i)
        out.push_back(languages.value(i));
    return out;
}

INSTANTIATE_TEST_SUITE_P(Every, LanguageTexts, ::testing::ValuesIn(everyLanguage()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return languageKey(info.param).toStdString();
                         });

} // namespace
