// The soft keyboard offscreen: the key buttons' labels and looks, the 112 keys of the shipped
// layout where the file puts them (the file read here with Qt's own JSON reader), the key tables it
// publishes, the combination highlights, the panel's relay, and a layout that cannot be read.
#include "DDataManager.h"
#include "DSoftKeyboardPage.h"
#include "DVirtualKeyboardTool.h"
#include "SoftKeyboardButCustom.h"
#include "SoftKeyboardLayout.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Answers a few texts of the "QObject" context as a catalogue would.
class FakeChinese : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QByteArray(context) != "QObject")
            return QString();
        const QByteArray s(source);
        if (s == "Chinese")
            return QString::fromUtf8("中文");
        if (s == "Korean/English")
            return QString::fromUtf8("韩/英");
        if (s == "Virtual Keyboard")
            return QString::fromUtf8("虚拟键盘");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

// A key's text as the user reads it, without the marks that keep it left to right.
QString shown(QString text) {
    return text.remove(QChar(0x202A)).remove(QChar(0x202C));
}

QJsonObject shippedFile() {
    QFile file(QStringLiteral(":/images/configDir/softKeyInfoNormalUS.config"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The smallest text size a key's label may be drawn in.
constexpr qreal kReadablePoints = 7.0;

// The runs of columns with label ink in a key's picture, away from its rounded corners: each glyph
// drawn apart from the next is a run of its own.
int inkColumnRuns(const QImage& key) {
    const QColor background(75, 75, 75);
    int runs = 0;
    bool inRun = false;
    for (int x = 0; x < key.width(); ++x) {
        bool ink = false;
        for (int y = 4; y < key.height() - 4 && !ink; ++y)
            ink = qAbs(qGray(key.pixel(x, y)) - qGray(background.rgb())) > 40;
        if (ink && !inRun)
            ++runs;
        inRun = ink;
    }
    return runs;
}

// The style sheet's text part of a button as shown now.
bool showsHighlighted(const SoftKeyboardButCustom* b) {
    return b->styleSheet().contains(QStringLiteral("border-bottom: 1px solid rgb(255, 143, 31)"));
}
bool showsNormal(const SoftKeyboardButCustom* b) {
    return b->styleSheet().startsWith(QStringLiteral("color:rgb(190, 180, 200);")) &&
           b->styleSheet().contains(QStringLiteral("border-bottom: 0px solid #7F8386"));
}

void click(DSoftKeyboardPage& keyboard, int keyDec) {
    SoftKeyboardButCustom* b = keyboard.keyButton(keyDec);
    ASSERT_NE(b, nullptr) << keyDec;
    b->click();
}

class LayoutFolder : public ::testing::Test {
protected:
    void TearDown() override { SoftKeyboardLayout::setLayoutFolder(QString()); }
    QTemporaryDir dir;
};

} // namespace

TEST(SoftKeyboardButton, LabelsFollowTheKeyCodeAndTheTextIsKeptAsGiven) {
    FakeChinese chinese;
    QCoreApplication::installTranslator(&chinese);
    struct Case {
        int dec;
        const char* character;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {145, "汉字", "中文"}, {144, "whatever", "韩/英"}, {226, "L-Alt", "Alt"},
        {230, "", "Alt"},      {36, "7&", "7&&"},      // shown as 7&
        {36, "seven", "7&&"},                          // by its code, whatever the text
        {37, "8*", "8*"},      {99, "A&B&", "A&&B&&"}, // every ampersand, not only the 7 key's
        {-10, "Fn", "Fn"},     {49, "\\|", "\\|"},
    };
    for (const Case& c : cases) {
        SoftKeyboardButCustom b;
        b.setKeyInfo(c.dec, QString::fromUtf8(c.character));
        EXPECT_EQ(shown(b.text()), QString::fromUtf8(c.shown)) << c.dec << " " << c.character;
        EXPECT_EQ(b.getKeyDec(), c.dec);
        EXPECT_EQ(b.getKeyCharacter(), QString::fromUtf8(c.character));
    }
    QCoreApplication::removeTranslator(&chinese);
}

TEST(SoftKeyboardButton, LooksFollowColoursPointerAndSelection) {
    QWidget host;
    auto* b = new SoftKeyboardButCustom(&host);
    EXPECT_EQ(b->styleSheet(),
              QStringLiteral("color:#c3c3c3; font: 75 7pt \"Microsoft YaHei\"; border-bottom: 0px "
                             "solid #7F8386; border-radius:3px;background-color:#4b4b4b;"));
    EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    b->setColors("190, 180, 200", "255, 143, 31", "75, 75, 75");
    EXPECT_TRUE(showsNormal(b));
    EXPECT_TRUE(b->styleSheet().endsWith(QStringLiteral("background-color:rgb(75, 75, 75);")));
    b->setKeySize(30, 33);
    EXPECT_EQ(b->minimumSize(), QSize(30, 33));
    EXPECT_EQ(b->maximumSize(), QSize(30, 33));

    // Pointer in and out: highlighted only while it is over the key.
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(b, &enter);
    EXPECT_TRUE(showsHighlighted(b));
    QApplication::sendEvent(b, &leave);
    EXPECT_TRUE(showsNormal(b));

    // A kept key stays highlighted when the pointer passes; released, it is normal again.
    b->setRestoreOnLeave(false);
    b->setSelectedLook(true);
    EXPECT_TRUE(b->isSelectedLook());
    QApplication::sendEvent(b, &enter);
    QApplication::sendEvent(b, &leave);
    EXPECT_TRUE(showsHighlighted(b));
    b->setRestoreOnLeave(true);
    b->setSelectedLook(false);
    EXPECT_TRUE(showsNormal(b));
    EXPECT_FALSE(b->isSelectedLook());
}

TEST(SoftKeyboard, TheShippedLayoutBuilds112KeysWhereTheFilePutsThemAndPublishesItsTables) {
    DDataManager* data = DDataManager::getInstance();
    data->setKeyNameMap({});
    data->setVkToHidMap({});
    DSoftKeyboardPage keyboard;
    EXPECT_EQ(keyboard.size(), QSize(1000, 245));
    QSignalSpy loaded(&keyboard, &DSoftKeyboardPage::sigSoftKeyboardAlreadyLoad);
    ASSERT_TRUE(keyboard.loadKeyboardInfo(QStringLiteral("any model")));
    EXPECT_EQ(keyboard.layoutNum(), 31);
    EXPECT_EQ(loaded.size(), 1);
    ASSERT_EQ(keyboard.keyButtons().size(), 112);

    const QJsonObject file = shippedFile();
    int entries = 0;
    for (int row = 1; row <= 6; ++row) {
        for (const QJsonValue& v : file.value(QStringLiteral("EveryKeyInfo_Row0%1").arg(row)).toArray()) {
            const QJsonObject e = v.toObject();
            const int dec = e.value("Dec").toInt();
            SoftKeyboardButCustom* b = keyboard.keyButton(dec);
            ASSERT_NE(b, nullptr) << dec;
            EXPECT_EQ(b->geometry(), QRect(e.value("PosX").toInt(), e.value("PosY").toInt(),
                                           e.value("Width").toInt(), e.value("Height").toInt()))
                << dec;
            EXPECT_EQ(b->parentWidget(), &keyboard);
            EXPECT_TRUE(showsNormal(b)) << dec;
            ++entries;
        }
    }
    EXPECT_EQ(entries, 112);
    // Rows 0 and 7 are in the file, not on the keyboard.
    EXPECT_FALSE(file.value("EveryKeyInfo_Row00").toArray().isEmpty());
    EXPECT_EQ(keyboard.keyButton(401), nullptr);
    EXPECT_EQ(keyboard.keyButton(502), nullptr);

    // A few keys checked against the file's table by hand: place, size and label.
    struct Expect {
        int dec;
        QRect geometry;
        const char* label;
    };
    const std::vector<Expect> expected = {
        {41, {19, 4, 30, 33}, "Esc"},
        {43, {19, 89, 52, 33}, "Tab"},
        {87, {951, 89, 30, 73}, "+"},
        {40, {573, 129, 83, 33}, "Enter"},
        {88, {951, 169, 30, 73}, "Ent"},
        {44, {257, 209, 72, 33}, "Space"},
        {-10, {524, 209, 35, 33}, "Fn"},
        {98, {822, 209, 73, 33}, "0"},
        {49, {604, 89, 52, 33}, "\\|"},
        {52, {529, 129, 30, 33}, "' \""},
        {36, {322, 49, 30, 33}, "7&"},
        {145, {211, 209, 35, 33}, "Chinese"},
        {144, {340, 209, 35, 33}, "Korean/English"},
    };
    for (const Expect& e : expected) {
        SoftKeyboardButCustom* b = keyboard.keyButton(e.dec);
        ASSERT_NE(b, nullptr) << e.dec;
        EXPECT_EQ(b->geometry(), e.geometry) << e.dec;
        EXPECT_EQ(b->getKeyCharacter(), QString::fromUtf8(e.label)) << e.dec;
    }
    EXPECT_EQ(shown(keyboard.keyButton(36)->text()), "7&&");
    EXPECT_EQ(shown(keyboard.keyButton(230)->text()), "Alt");

    // The tables the rest of the program names keys and translates key events by.
    const QMap<int, QString> names = data->getKeyNameMap();
    const QMap<int, int> vk = data->getVkToHidMap();
    EXPECT_EQ(names.size(), 112);
    EXPECT_EQ(vk.size(), 112);
    EXPECT_EQ(names, keyboard.keyNameMap());
    EXPECT_EQ(vk.value(999), 40);
    EXPECT_EQ(vk.value(998), 88);
    EXPECT_EQ(vk.value(-1), -10);
    EXPECT_EQ(vk.value(0x41), 4);
    EXPECT_EQ(names.value(-10), "Fn");

    // Loading again replaces every key, it does not add a second set.
    ASSERT_TRUE(keyboard.loadKeyboardInfo(QStringLiteral("T309RGB")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(keyboard.findChildren<SoftKeyboardButCustom*>().size(), 112);
}

TEST(SoftKeyboard, EveryKeyLabelIsReadableAndFitsItsKeyInEveryLanguage) {
    const QDir catalogues(QStringLiteral(CORVYN_QM_DIR));
    const QStringList files = catalogues.entryList({QStringLiteral("*.qm")});
    ASSERT_EQ(files.size(), 15);
    QImage oneInFirst;
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        QTranslator language;
        ASSERT_TRUE(language.load(catalogues.filePath(file)));
        QCoreApplication::installTranslator(&language);
        // As the program does for a language written right to left.
        QApplication::setLayoutDirection(file.startsWith(QLatin1String("Arabic")) ? Qt::RightToLeft
                                                                                  : Qt::LeftToRight);
        QWidget panel;
        DSoftKeyboardPage keyboard(&panel);
        ASSERT_TRUE(keyboard.loadKeyboardInfo(QStringLiteral("T41RGB")));
        panel.show();
        for (SoftKeyboardButCustom* key : keyboard.keyButtons()) {
            key->ensurePolished();
            // Keys stand as on the keyboard and their labels read left to right ("1!", "F1").
            EXPECT_EQ(key->layoutDirection(), Qt::LeftToRight);
            const QString label = SoftKeyboardButCustom::labelFor(key->getKeyDec(), key->getKeyCharacter());
            const QString whole = QString(label).replace(QStringLiteral("&&"), QStringLiteral("&"));
            const std::string where = std::to_string(key->getKeyDec()) + " \"" + whole.toStdString() + "\"";
            const QString text = shown(key->text());
            // Never smaller than the row's size: smaller letters were smudges at these key sizes.
            EXPECT_GE(key->font().pointSizeF(), kReadablePoints)
                << where << " as \"" << text.toStdString() << "\"";
            // Every line whole inside the key: its advance and its ink.
            const QFontMetrics metrics(key->font());
            for (const QString& line : text.split(QLatin1Char('\n'))) {
                const int ink = metrics.tightBoundingRect(QString(line).replace("&&", "&")).width();
                const int advance = metrics.size(Qt::TextShowMnemonic, line).width();
                EXPECT_LE(std::max(ink, advance), key->width())
                    << where << " line \"" << line.toStdString() << "\" at " << key->font().pointSizeF();
            }
            EXPECT_LE(metrics.size(Qt::TextShowMnemonic, text).height(), key->height()) << where;
            // The whole name, or the key's short form with the whole name in its tip; a screen
            // reader always hears the whole name.
            EXPECT_EQ(key->accessibleName(), whole) << where;
            const QString letters = QString(text).remove(QLatin1Char('\n')).remove(QLatin1Char(' '));
            if (letters == QString(label).remove(QLatin1Char(' '))) {
                EXPECT_TRUE(key->toolTip().isEmpty()) << where;
            } else {
                const QString shortForm = SoftKeyboardButCustom::shortLabelFor(key->getKeyDec());
                EXPECT_FALSE(shortForm.isEmpty()) << where << " shown as \"" << text.toStdString() << "\"";
                EXPECT_EQ(letters, QString(shortForm).replace("&", "&&").remove(QLatin1Char(' '))) << where;
                EXPECT_EQ(key->toolTip(), whole) << where;
            }
        }
        // Keys whose label fits keep the row's text size.
        EXPECT_EQ(keyboard.keyButton(4)->font().pointSizeF(), 7.0);
        // The ISO key's two brackets stand apart, not one blob.
        EXPECT_EQ(inkColumnRuns(keyboard.keyButton(100)->grab().toImage()), 2);
        // "1!" looks the same in every language, right to left too.
        const QImage one = keyboard.keyButton(30)->grab().toImage();
        if (oneInFirst.isNull())
            oneInFirst = one;
        EXPECT_EQ(one, oneInFirst) << "the 1! key drawn otherwise";
        QCoreApplication::removeTranslator(&language);
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

// A language chosen while the keyboard stands: the keys named in words of the language relabel at
// once, and the names the pages read for a picked key follow too.
TEST(SoftKeyboard, KeysNamedInWordsFollowALanguageSwitchAtOnce) {
    QWidget panel;
    DSoftKeyboardPage keyboard(&panel);
    ASSERT_TRUE(keyboard.loadKeyboardInfo(QStringLiteral("T41RGB")));
    panel.show();
    const auto settle = [] {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    };
    // The names, and what the two keys show: the whole name where it fits, else the short form.
    const auto names = [&](const char* korean, const char* chinese, const char* koreanShown,
                           const char* chineseShown) {
        EXPECT_EQ(shown(keyboard.keyButton(144)->text()).remove(QLatin1Char('\n')),
                  QString::fromUtf8(koreanShown));
        EXPECT_EQ(shown(keyboard.keyButton(145)->text()).remove(QLatin1Char('\n')),
                  QString::fromUtf8(chineseShown));
        EXPECT_EQ(keyboard.keyButton(144)->accessibleName(), QString::fromUtf8(korean));
        EXPECT_EQ(keyboard.keyButton(145)->accessibleName(), QString::fromUtf8(chinese));
        // The whole name in the tip only where the key shows less.
        EXPECT_EQ(keyboard.keyButton(144)->toolTip(),
                  std::strcmp(korean, koreanShown) ? QString::fromUtf8(korean) : "");
        EXPECT_EQ(keyboard.keyButton(145)->toolTip(),
                  std::strcmp(chinese, chineseShown) ? QString::fromUtf8(chinese) : "");
        EXPECT_EQ(keyboard.keyNameMap().value(144), QString::fromUtf8(korean));
        EXPECT_EQ(keyboard.keyNameMap().value(145), QString::fromUtf8(chinese));
        // The published table read as the pages read it.
        const QMap<int, QString> read =
            SoftKeyboardLayout::namedNow(DDataManager::getInstance()->getKeyNameMap());
        EXPECT_EQ(read.value(144), QString::fromUtf8(korean));
        EXPECT_EQ(read.value(145), QString::fromUtf8(chinese));
        // Every other key keeps its name.
        EXPECT_EQ(read.value(4), QStringLiteral("A"));
        EXPECT_EQ(read.size(), 112);
    };
    names("Korean/English", "Chinese", "Kor./Eng.", "Chin.");
    FakeChinese chinese;
    QCoreApplication::installTranslator(&chinese);
    settle();
    names("韩/英", "中文", "韩/英", "中文");
    QCoreApplication::removeTranslator(&chinese);
    settle();
    names("Korean/English", "Chinese", "Kor./Eng.", "Chin.");
}

TEST(SoftKeyboard, CombinationModeKeepsClickedKeysWithAtMostTwoModifiers) {
    DSoftKeyboardPage keyboard;
    ASSERT_TRUE(keyboard.loadKeyboardInfo(QString()));
    QSignalSpy clicked(&keyboard, &DSoftKeyboardPage::sigSoftKeyboardClicked);

    // Single-key mode, and combination mode with no entry running: clicks select nothing.
    for (int mode : {0, 1}) {
        keyboard.setCombinationMode(mode);
        click(keyboard, 224);
        click(keyboard, 4);
        EXPECT_TRUE(keyboard.selectedKeys().isEmpty()) << mode;
        EXPECT_EQ(keyboard.modifierCount(), 0);
        EXPECT_TRUE(showsNormal(keyboard.keyButton(224)));
    }
    EXPECT_EQ(clicked.size(), 4);
    clicked.clear();

    keyboard.setCombinationActive(true);
    click(keyboard, 224); // Left Ctrl
    click(keyboard, 225); // Left Shift
    click(keyboard, 226); // Left Alt: a third modifier
    click(keyboard, 4);   // A
    EXPECT_EQ(keyboard.selectedKeys(), (QList<int>{224, 225, 4}));
    EXPECT_EQ(keyboard.modifierCount(), 2);
    EXPECT_TRUE(showsHighlighted(keyboard.keyButton(224)));
    EXPECT_TRUE(showsNormal(keyboard.keyButton(226)));
    // Every click is reported, the refused one too, with the key's text as the file has it.
    ASSERT_EQ(clicked.size(), 4);
    EXPECT_EQ(clicked.at(2).at(0).toInt(), 226);
    EXPECT_EQ(clicked.at(3).at(1).toString(), "A");

    // A kept key stays highlighted when the pointer leaves it.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(keyboard.keyButton(4), &leave);
    EXPECT_TRUE(showsHighlighted(keyboard.keyButton(4)));

    // The host takes back a refused key's highlight, never a kept key's; codes without a key do
    // nothing.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(keyboard.keyButton(226), &enter);
    keyboard.unselectKey(226);
    EXPECT_TRUE(showsNormal(keyboard.keyButton(226)));
    keyboard.unselectKey(224);
    EXPECT_TRUE(showsHighlighted(keyboard.keyButton(224)));
    keyboard.unselectKey(12345);

    keyboard.clearSelection();
    EXPECT_TRUE(keyboard.selectedKeys().isEmpty());
    EXPECT_EQ(keyboard.modifierCount(), 0);
    for (int dec : {224, 225, 4}) {
        EXPECT_TRUE(showsNormal(keyboard.keyButton(dec))) << dec;
        EXPECT_TRUE(keyboard.keyButton(dec)->restoresOnLeave()) << dec;
    }

    // The same modifier twice counts twice: a second modifier is then refused.
    click(keyboard, 224);
    click(keyboard, 224);
    click(keyboard, 229);
    EXPECT_EQ(keyboard.modifierCount(), 2);
    EXPECT_FALSE(keyboard.selectedKeys().contains(229));
}

TEST(VirtualKeyboardPanel, RelaysEveryClickAsTheKeyCodeAndPassesSelectionOn) {
    FakeChinese chinese;
    DVirtualKeyboardTool single(0);
    ASSERT_TRUE(single.isAvailable());
    EXPECT_EQ(single.findChild<QLabel*>("label")->text(), "Virtual Keyboard");
    EXPECT_EQ(single.softKeyboard()->parentWidget()->objectName(), "frame_SoftKeyboard");
    QSignalSpy relayed(&single, &DVirtualKeyboardTool::sigSoftKeyboardClicked_VirtualKB);
    for (int dec : {4, -10, 40, 88})
        single.softKeyboard()->keyButton(dec)->click();
    EXPECT_EQ(relayed.size(), 4);
    EXPECT_EQ(relayed.at(1).at(0).toInt(), -10);
    EXPECT_EQ(relayed.at(3).at(0).toInt(), 88);
    single.setCombinationActive(true); // single-key mode: still nothing kept
    single.softKeyboard()->keyButton(224)->click();
    EXPECT_TRUE(single.softKeyboard()->selectedKeys().isEmpty());

    DVirtualKeyboardTool combination(1);
    QSignalSpy combined(&combination, &DVirtualKeyboardTool::sigSoftKeyboardClicked_VirtualKB);
    combination.setCombinationActive(true);
    for (int dec : {224, 225, 226})
        combination.softKeyboard()->keyButton(dec)->click();
    EXPECT_EQ(combined.size(), 3);
    EXPECT_EQ(combination.softKeyboard()->selectedKeys(), (QList<int>{224, 225}));
    combination.unselectKey(226);
    combination.clearSelection();
    EXPECT_EQ(combination.softKeyboard()->modifierCount(), 0);
    combination.setCombinationActive(false);
    combination.softKeyboard()->keyButton(4)->click();
    EXPECT_TRUE(combination.softKeyboard()->selectedKeys().isEmpty());

    // A language switch re-translates the title.
    QCoreApplication::installTranslator(&chinese);
    combination.updateLanguage();
    EXPECT_EQ(combination.findChild<QLabel*>("label")->text(), QString::fromUtf8("虚拟键盘"));
    QCoreApplication::removeTranslator(&chinese);
}

TEST_F(LayoutFolder, ADamagedOrMissingLayoutLeavesNoKeysTheTablesAsTheyWereAndSaysSo) {
    DDataManager* data = DDataManager::getInstance();
    const QMap<int, QString> names{{4, "A"}, {-10, "Fn"}};
    const QMap<int, int> vk{{0x41, 4}};
    for (const char* content :
         std::vector<const char*>{"{ \"EveryKeyInfo_Row01\": [ {\"PosX\": 1,", "[1, 2, 3]", nullptr}) {
        SCOPED_TRACE(content ? content : "missing");
        QFile::remove(dir.filePath("softKeyInfoNormalUS.config"));
        if (content) {
            QFile f(dir.filePath("softKeyInfoNormalUS.config"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        SoftKeyboardLayout::setLayoutFolder(dir.path());
        data->setKeyNameMap(names);
        data->setVkToHidMap(vk);
        DVirtualKeyboardTool panel(1);
        EXPECT_FALSE(panel.isAvailable());
        EXPECT_TRUE(panel.softKeyboard()->keyButtons().isEmpty());
        auto* notice = panel.findChild<QLabel*>("label_Unavailable");
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->text(), "The virtual keyboard is unavailable: its layout file could not be read.");
        EXPECT_EQ(data->getKeyNameMap(), names);
        EXPECT_EQ(data->getVkToHidMap(), vk);
        // The panel's commands find no keys and do no harm.
        panel.setCombinationActive(true);
        panel.unselectKey(224);
        panel.clearSelection();
    }

    // Entries without their numbers are skipped, a key without text gets an empty label, and a
    // code given twice ends up as one key.
    DSoftKeyboardPage keyboard;
    ASSERT_TRUE(keyboard.buildKeyButtons(R"({"EveryKeyInfo_Row02": [
        {"PosX": 10, "PosY": 2, "Width": 30, "Height": 33, "Dec": 30, "qtDec": 49, "Character": "1!"},
        {"PosX": "x", "PosY": 2, "Width": 30, "Height": 33, "Dec": 31, "qtDec": 50, "Character": "2@"},
        {"PosX": 60, "PosY": 2, "Width": 30, "Height": 33, "Dec": 32, "qtDec": 51},
        {"PosX": 90, "PosY": 2, "Width": 30, "Height": 33, "Dec": 30, "qtDec": 49, "Character": "one"}]})"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(keyboard.findChildren<SoftKeyboardButCustom*>().size(), 2);
    EXPECT_EQ(keyboard.keyButton(31), nullptr);
    EXPECT_EQ(keyboard.keyButton(32)->text(), "");
    EXPECT_EQ(keyboard.keyButton(30)->geometry().x(), 90);
    EXPECT_EQ(data->getKeyNameMap(), (QMap<int, QString>{{-10, "Fn"}, {30, "one"}, {32, ""}}));
    // Text that is no layout changes nothing.
    EXPECT_FALSE(keyboard.buildKeyButtons("not json"));
    EXPECT_FALSE(keyboard.buildKeyButtons(nullptr));
    EXPECT_EQ(keyboard.keyButtons().size(), 2);
}
