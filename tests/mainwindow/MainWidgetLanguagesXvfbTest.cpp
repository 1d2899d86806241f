// The main window in each of the 15 languages on a private X server, two software keyboards plugged
// (one with side lights, one with a newer firmware image built in): everything a user opens, walked
// as a user walks it (ProgramWalk), each view grabbed into the build folder (language-grabs/) and
// every text it shows whole, in its place (TextFit) and in the language chosen; the start-up
// window and the crash notice too, and Arabic laid out right to left. One language a test, so CTest
// runs groups of them side by side.
#include "DCrashNotice.h"
#include "DDevicePage.h"
#include "DLoginWidget.h"
#include "DMainWidget.h"
#include "DMainWidgetForm.h"
#include "MainWindowTestEnv.h"
#include "ProgramWalk.h"
#include "QtLinguist.h"
#include "SimKeyboardRig.h"
#include "TextFit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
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

private:
    QMultiHash<QString, QString> m_translations;
    QSet<QString> m_translated;
};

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

class LanguageTexts : public ::testing::TestWithParam<int> {
public:
    static void SetUpTestSuite() {
        DMainWidget::setProcessExit([](int) {});
        s_rig = new SimKeyboardRig(QFile::encodeName(MainWindowTestEnv::simDir()).toStdString());
        // Side lights, so every light and key page shows; a firmware older than the image built in.
        ASSERT_TRUE(s_rig->add("languages", "T41RGB"));
        ASSERT_TRUE(s_rig->add("upgrade", "VD49RGB"));
    }
    static void TearDownTestSuite() {
        delete s_rig;
        s_rig = nullptr;
    }

protected:
    static SimKeyboardRig* s_rig;
};

SimKeyboardRig* LanguageTexts::s_rig = nullptr;

TEST_P(LanguageTexts, EveryViewShowsItsTextsWholeInPlaceAndInTheLanguage) {
    const int language = GetParam();
    const QString key = languageKey(language);
    QtLinguist linguist(QStringLiteral(CORVYN_QM_DIR));
    ASSERT_TRUE(linguist.load(language));
    EXPECT_EQ(QApplication::layoutDirection(),
              language == QtLinguist::Arabic ? Qt::RightToLeft : Qt::LeftToRight);
    const Catalogue catalogue(key);
    const QString shots = QStringLiteral(CORVYN_SHOT_DIR);
    QDir().mkpath(shots);

    // Every text once, with the first view it showed in; each fault said once.
    QSet<QString> texts;
    QSet<QString> told;
    const auto check = [&](const QString& view, const QWidget& top) {
        for (const ShownText& s : shownTexts(top)) {
            const QString where = s.path + QLatin1Char('\n') + s.text;
            texts.insert(where);
            if (!s.fault.isEmpty() && !told.contains(where + s.fault)) {
                told.insert(where + s.fault);
                ADD_FAILURE() << view.toStdString() << ": " << s.path.toStdString() << " \""
                              << s.text.toStdString() << "\" " << s.fault.toStdString();
            }
            if (catalogue.untranslated(s.text) && !told.contains(where)) {
                told.insert(where);
                ADD_FAILURE() << view.toStdString() << ": " << s.path.toStdString() << " \""
                              << s.text.toStdString() << "\" is not in the language";
            }
        }
    };
    int picture = 0;
    const auto grab = [&](const QString& view, const QWidget& shot) {
        QString name = view;
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]+")), QStringLiteral("-"));
        const QString file = QStringLiteral("%1/%2-%3-%4.png")
                                 .arg(shots, key)
                                 .arg(++picture, 3, 10, QLatin1Char('0'))
                                 .arg(name);
        EXPECT_TRUE(const_cast<QWidget&>(shot).grab().save(file)) << file.toStdString();
    };

    DMainWidget window;
    window.setGeometry(60, 40, 1280, 715);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 20000));
    EXPECT_EQ(window.layoutDirection(), QApplication::layoutDirection());
    ProgramWalk walk(window, QString::fromStdString(SimKeyboardRig::pathOf("languages")),
                     [&](const QString& view, const QWidget& top, const QWidget& shot) {
                         grab(view, shot);
                         check(view, top);
                     });
    EXPECT_TRUE(walk.run()) << walk.failure().toStdString();
    checkMirroredFrame(window, *window.devicePage());

    // The start-up window and the crash notice, each a window of its own.
    {
        DLoginWidget login;
        login.setWindowOpacity(1);
        login.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&login, 20000));
        grab(QStringLiteral("login"), login);
        check(QStringLiteral("login"), login);
    }
    {
        const std::unique_ptr<QMessageBox> notice = DCrashNotice::createBox();
        notice->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(notice.get(), 20000));
        grab(QStringLiteral("crash"), *notice);
        check(QStringLiteral("crash"), *notice);
        EXPECT_FALSE(catalogue.untranslated(notice->windowTitle()));
        // Its button in the program's own words, not in Qt's, whose catalogues it does not load.
        const QString ok = notice->button(QMessageBox::Ok)->text();
        EXPECT_EQ(ok, QCoreApplication::translate("QObject", "OK"));
        if (language == QtLinguist::Arabic) {
            EXPECT_NE(ok, QStringLiteral("OK"));
        }
    }
    std::cout << key.toStdString() << ": " << texts.size() << " texts in " << walk.views() << " views"
              << std::endl;
    RecordProperty("texts", texts.size());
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
