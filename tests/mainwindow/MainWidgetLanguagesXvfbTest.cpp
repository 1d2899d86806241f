// The main window in each of the 15 languages on a private X server, a software keyboard plugged: the
// keys, lighting and performance tabs, the profile menu, the macro editor, the settings dialog and its
// About page, the start-up window and the crash notice grabbed per language into the build folder
// (language-grabs/), their texts in the language chosen, none cut where the English one is whole, and
// Arabic laid out right to left.
#include "ArrowWidget.h"
#include "DCrashNotice.h"
#include "DDevicePage.h"
#include "DLoginWidget.h"
#include "DMainWidget.h"
#include "DMainWidgetForm.h"
#include "MainWindowTestEnv.h"
#include "QtLinguist.h"
#include "ScreenGrab.h"
#include "SimKeyboardRig.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

struct Shown {
    QString text;
    bool fits = true;
};

// Path of object names from the window down, so a widget is found again in the next language.
QString pathOf(const QWidget* widget, const QWidget* top) {
    QStringList names;
    for (const QWidget* w = widget; w && w != top; w = w->parentWidget()) {
        names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                : w->objectName());
    }
    return names.join(QLatin1Char('/'));
}

// Every visible label and button with a text: the text, and whether its widget is wide enough to
// show it whole.
QMap<QString, Shown> shownTexts(const QWidget& window) {
    QMap<QString, Shown> out;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window)) {
            continue;
        }
        Shown shown;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // A rich text is read as the words it shows.
            shown.text = Qt::mightBeRichText(label->text())
                             ? QTextDocumentFragment::fromHtml(label->text()).toPlainText().trimmed()
                             : label->text();
            // A label that wraps shows its text whole where its lines fit its height.
            shown.fits = label->wordWrap() ? label->heightForWidth(label->contentsRect().width()) <=
                                                 label->contentsRect().height()
                                           : label->width() >= label->sizeHint().width();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            shown.text = button->text();
            shown.fits = button->width() >= button->sizeHint().width();
        }
        if (!shown.text.trimmed().isEmpty()) {
            out.insert(pathOf(w, &window), shown);
        }
    }
    return out;
}

// A text of the program's catalogues (the keyboards' own names are not).
bool isCatalogueText(const QString& text) {
    static const QSet<QString> sources = [] {
        QSet<QString> found;
        QFile file(QStringLiteral(CORVYN_SOURCE_DIR "/app/translations/English.ts"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("source")) {
                found.insert(xml.readElementText());
            }
        }
        return found;
    }();
    return sources.contains(text);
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

TEST(MainWidgetLanguages, EveryLanguageShowsItsOwnTextsWholeAndArabicRightToLeft) {
    DMainWidget::setProcessExit([](int) {});
    // A keyboard plugged, so the device page shows its pages rather than the empty notice.
    SimKeyboardRig rig(QFile::encodeName(MainWindowTestEnv::simDir()).toStdString());
    ASSERT_TRUE(rig.add("languages", "T41RGB"));
    QtLinguist linguist(QStringLiteral(CORVYN_QM_DIR));
    const QString shots = QStringLiteral(CORVYN_SHOT_DIR);
    QDir().mkpath(shots);
    const QMetaEnum languages = QMetaEnum::fromType<QtLinguist::Language>();
    QMap<QString, Shown> english;
    // English first: the texts and widths every other language is held against.
    QList<int> order = {QtLinguist::English};
    for (int i = 0; i < languages.keyCount(); ++i) {
        if (languages.value(i) != QtLinguist::English) {
            order << languages.value(i);
        }
    }
    for (const int language : order) {
        const QString key = QString::fromLatin1(languages.valueToKey(language));
        SCOPED_TRACE(key.toStdString());
        ASSERT_TRUE(linguist.load(language));
        EXPECT_EQ(QApplication::layoutDirection(),
                  language == QtLinguist::Arabic ? Qt::RightToLeft : Qt::LeftToRight);
        DMainWidget window;
        window.setGeometry(60, 40, 1280, 715);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(window.layoutDirection(), QApplication::layoutDirection());
        DDevicePage* page = window.devicePage();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(MainWindowTestEnv::waitUntil(
            [&] { return !page->listItems().isEmpty() && !page->deviceList().hotPlugBusy(); }));
        QTest::qWait(300);
        // The keys, lighting and performance tabs of the device page, then the macro editor and the
        // settings dialog over the window: each grabbed, their texts gathered under the page's name.
        QMap<QString, Shown> texts;
        const auto gather = [&](const QString& name, const QWidget& top) {
            // A window of its own is grabbed alone, the rest over the main window.
            const QWidget& shown =
                top.isWindow() && &top != &window && !top.inherits("QDialog") ? top : window;
            const QImage shot = grabScreen(shown, 100);
            EXPECT_TRUE(shot.save(QStringLiteral("%1/%2-%3.png").arg(shots, key, name)));
            const QMap<QString, Shown> found = shownTexts(top);
            for (auto it = found.cbegin(); it != found.cend(); ++it) {
                texts.insert(name + QLatin1Char(':') + it.key(), it.value());
            }
        };
        const QPair<const char*, const char*> tabs[] = {{"keys", "toolButton_CustomKey"},
                                                        {"lighting", "toolButton_LightConfig"},
                                                        {"performance", "toolButton_Performance"}};
        for (const auto& tab : tabs) {
            auto* button = page->findChild<QAbstractButton*>(QLatin1String(tab.second));
            ASSERT_NE(button, nullptr) << tab.second;
            button->click();
            QTest::qWait(300);
            gather(QLatin1String(tab.first), window);
            if (QLatin1String(tab.first) == QLatin1String("keys"))
                checkMirroredFrame(window, *page);
        }
        const auto dialog = [&](const char* className) -> QWidget* {
            for (QWidget* w : window.findChildren<QWidget*>()) {
                if (w->inherits(className) && w->isVisible()) {
                    return w;
                }
            }
            return nullptr;
        };
        page->findChild<QAbstractButton*>(QStringLiteral("toolButton_MacroDialog"))->click();
        ASSERT_TRUE(MainWindowTestEnv::waitUntil([&] { return dialog("DMacroPage") != nullptr; }));
        QTest::qWait(300);
        gather(QStringLiteral("macros"), *dialog("DMacroPage"));
        dialog("DMacroPage")->close();
        window.form()->pushButton_Setting->click();
        ASSERT_TRUE(MainWindowTestEnv::waitUntil([&] { return dialog("DSettingsDia") != nullptr; }));
        QTest::qWait(300);
        gather(QStringLiteral("settings"), *dialog("DSettingsDia"));
        // The About page of the same dialog.
        dialog("DSettingsDia")->findChild<QAbstractButton*>(QStringLiteral("pushButton_About"))->click();
        QTest::qWait(300);
        gather(QStringLiteral("about"), *dialog("DSettingsDia"));
        dialog("DSettingsDia")->findChild<QAbstractButton*>(QStringLiteral("pushButton_General"))->click();
        QTest::qWait(100);
        // The firmware check's text keeps clear of the button's border.
        auto* check =
            dialog("DSettingsDia")->findChild<QPushButton*>(QStringLiteral("pushButton_UpgradeCheck"));
        ASSERT_NE(check, nullptr);
        EXPECT_GE(check->width() - QFontMetrics(check->font()).horizontalAdvance(check->text()), 2 * (2 + 8))
            << check->text().toStdString();

        dialog("DSettingsDia")->close();
        // The profile menu over the page.
        page->findChild<QPushButton*>(QStringLiteral("pushButton_ProfileOperate"))->click();
        ASSERT_TRUE(MainWindowTestEnv::waitUntil(
            [&] { return page->currentPopup() && page->currentPopup()->isVisible(); }));
        QTest::qWait(200);
        gather(QStringLiteral("profile-menu"), *page->currentPopup());
        page->currentPopup()->hide();
        // The start-up window and the crash notice, each a window of its own.
        {
            DLoginWidget login;
            login.setWindowOpacity(1);
            login.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&login));
            gather(QStringLiteral("login"), login);
        }
        {
            const std::unique_ptr<QMessageBox> notice = DCrashNotice::createBox();
            notice->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(notice.get()));
            gather(QStringLiteral("crash"), *notice);
            texts.insert(QStringLiteral("crash:title"), Shown{notice->windowTitle(), true});
            // Its button in the program's own words, not in Qt's, whose catalogues it does not load.
            const QString ok = notice->button(QMessageBox::Ok)->text();
            EXPECT_EQ(ok, QCoreApplication::translate("QObject", "OK"));
            if (language == QtLinguist::Arabic) {
                EXPECT_NE(ok, QStringLiteral("OK"));
            }
        }

        if (language == QtLinguist::English) {
            english = texts;
            continue;
        }
        static const QRegularExpression words(QStringLiteral("\\b[A-Za-z][a-z]{2,}\\b"));
        const QList<int> ownScript = {QtLinguist::Zh_SM,  QtLinguist::Zh_TR,   QtLinguist::Japanese,
                                      QtLinguist::Korean, QtLinguist::Russian, QtLinguist::Ukrainian,
                                      QtLinguist::Arabic};
        int checked = 0;
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            const Shown& before = it.value();
            if (!before.text.contains(words) || !isCatalogueText(before.text) || !texts.contains(it.key())) {
                continue; // names of keyboards, numbers and links stay as they are
            }
            const Shown& now = texts.value(it.key());
            ++checked;
            // A language in Latin letters may keep a single word (Position, Radar); never two.
            if (ownScript.contains(language) || before.text.count(words) >= 2) {
                EXPECT_NE(now.text, before.text) << it.key().toStdString();
            }
            if (before.fits) {
                EXPECT_TRUE(now.fits)
                    << it.key().toStdString() << ": \"" << now.text.toStdString() << "\" is cut";
            }
        }
        EXPECT_GT(checked, 0);
    }
}

} // namespace
