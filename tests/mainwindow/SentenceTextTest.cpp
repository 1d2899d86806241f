// Paths, file names and names inside the program's sentences: in every language each one fills its
// place held in a direction isolate, so a right-to-left sentence never moves a path's "/" or a name's
// letters; and every message of the catalogues with a place for a text is here, or said to carry none.
#include "SentenceText.h"
#include "DExportFailure.h"
#include "DMacroOperations.h"
#include "DMacroPage.h"
#include "DMacroQtDialogs.h"
#include "DMainWidget.h"
#include "DProfileOperations.h"
#include "DProfileQtDialogs.h"
#include "DQuestionDialog.h"
#include "DUpdateFirmwareDia.h"
#include "EveryCatalogue.h"
#include "FirmwareUpgradeRun.h"
#include "MacroImportCheck.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QTextLayout>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr QChar kLeftToRight(0x2066);
constexpr QChar kFirstStrong(0x2068);
constexpr QChar kPop(0x2069);

enum class Piece { Path, Name };

struct Message {
    const char* context;
    const char* source;
    std::function<QString()> build;
    // What fills %1, %2, ... in the order of their numbers; an empty text: whatever the program says
    // there (a translated reason), only its isolate is checked.
    QList<QPair<Piece, QString>> pieces;
};

const QString kFolder = QStringLiteral("/home/مستخدم/.local/share/corvyn/UserConfig/T41RGB/SN01");
const QString kFile = QStringLiteral("appProfile_FN.xml");
const QString kAside = QStringLiteral("appProfile_FN.xml.bad-20261214-101500");
const QString kExport = QStringLiteral("/home/someone/Documents/ملفي/Gaming profile.xml");
const QString kMacroName = QStringLiteral("Rocket jump");
const QString kArabicName = QStringLiteral("قفزة 2");

QList<Message> messages() {
    const QString number = QStringLiteral("4");
    return {
        {"DDevicePage",
         "The file %1 already exists. Replace it?",
         [] { return DProfileQtDialogs::replaceQuestion(kExport); },
         {{Piece::Path, kExport}}},
        {"QObject",
         "The file %1 already exists. Replace it?",
         [] { return DMacroQtDialogs::replaceQuestion(kExport); },
         {{Piece::Path, kExport}}},
        {"DDevicePage",
         "The profile file %1 in the folder %2 could not be read, nor moved aside. Make the folder writable, "
         "then plug the keyboard in again.",
         [] { return DProfileOperations::notMovedAsideText(kFolder + "/" + kFile); },
         {{Piece::Path, kFile}, {Piece::Path, kFolder}}},
        {"DDevicePage",
         "The profile file %1 could not be read. It was kept as %2 in the folder %3, and a new one was "
         "created.",
         [] { return DProfileOperations::keptAsideText(kFolder + "/" + kFile, kFolder + "/" + kAside); },
         {{Piece::Path, kFile}, {Piece::Path, kAside}, {Piece::Path, kFolder}}},
        {"DDevicePage",
         "Export profile failed: %1",
         [] { return DProfileOperations::exportFailedText(DExportFailure::Reason::DiskFull); },
         {{Piece::Name, QString()}}},
        {"DMainWidget",
         "The macro file could not be read. It was kept as %1 in the folder %2, and a new one was created.",
         [] { return DMainWidget::macroFileKeptText(kFolder + "/appMacro.xml.bad-20261214-101500"); },
         {{Piece::Path, QStringLiteral("appMacro.xml.bad-20261214-101500")}, {Piece::Path, kFolder}}},
        {"FirmwareUpgradeRun",
         "Update failed: the keyboard still reports %1 (expected %2).",
         [] {
             return FirmwareUpgradeRun::stillReportsText(QStringLiteral("V1.0.0"), QStringLiteral("V1.0.1"));
         },
         {{Piece::Name, QStringLiteral("V1.0.0")}, {Piece::Name, QStringLiteral("V1.0.1")}}},
        {"QObject",
         "Import macro failed: %1",
         [] { return DMacroOperations::importRefusedText(MacroImportCheck::Verdict::NotAMacroFile); },
         {{Piece::Name, QString()}}},
        {"QObject",
         "Export macro failed: %1",
         [] { return DMacroOperations::exportFailedText(DExportFailure::Reason::FolderNotWritable); },
         {{Piece::Name, QString()}}},
        {"QObject",
         "The macro \"%1\" and its events (%2 in all) will be deleted. Continue?",
         [] { return DMacroPage::deleteQuestion(kArabicName, 4); },
         {{Piece::Name, kArabicName}, {Piece::Name, number}}},
        {"QObject",
         "All events of the macro \"%1\" will be deleted (%2 in all). Continue?",
         [] { return DMacroPage::clearQuestion(kMacroName, 4); },
         {{Piece::Name, kMacroName}, {Piece::Name, number}}},
    };
}

// Messages with a place that no path or name fills, each with why.
const QSet<QString> kNoSentenceAroundIt = {
    // The maker's name as the whole text of a link, with a colour and a font: no sentence.
    QStringLiteral("<span style=\"font-family:\"%3\";font-size:12pt; color:#ff6666;\"></span><a "
                   "href=\"Company|%1|\"><span style=\"font-size:12pt; text-decoration:underline; "
                   "color:rgb(%2);\">%1</span>"),
};

// The pieces that fill a translated template's places in a message built from it, by number; an
// empty list when the message is not the template with each place filled by one whole isolate.
QMap<int, QPair<QChar, QString>> isolatedPieces(const QString& pattern, const QString& message) {
    static const QRegularExpression place(QStringLiteral("%(\\d)"));
    QMap<int, QPair<QChar, QString>> pieces;
    int at = 0;
    int from = 0;
    for (auto it = place.globalMatch(pattern); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString words = pattern.mid(from, m.capturedStart() - from);
        if (message.mid(at, words.size()) != words)
            return {};
        at += words.size();
        if (at >= message.size() || (message.at(at) != kLeftToRight && message.at(at) != kFirstStrong))
            return {};
        const QChar opening = message.at(at);
        int depth = 0;
        int end = at;
        for (; end < message.size(); ++end) {
            const QChar c = message.at(end);
            if (c == kLeftToRight || c == kFirstStrong || c == QChar(0x2067))
                ++depth;
            else if (c == kPop && --depth == 0)
                break;
        }
        if (end >= message.size())
            return {};
        pieces.insert(m.captured(1).toInt(), {opening, message.mid(at + 1, end - at - 1)});
        at = end + 1;
        from = m.capturedEnd();
    }
    if (message.mid(at) != pattern.mid(from))
        return {};
    return pieces;
}

} // namespace

TEST(SentenceText, EveryPathAndNameFillsItsPlaceInItsOwnDirectionInEveryLanguage) {
    inEveryCatalogue(QStringLiteral(CORVYN_QM_DIR), [](const QString&) {
        for (const Message& m : messages()) {
            SCOPED_TRACE(m.source);
            const QString pattern = QCoreApplication::translate(m.context, m.source);
            const QString message = m.build();
            const auto pieces = isolatedPieces(pattern, message);
            ASSERT_EQ(pieces.size(), m.pieces.size())
                << "not every place holds an isolate: " << message.toStdString();
            for (int i = 0; i < m.pieces.size(); ++i) {
                const auto& [kind, text] = m.pieces.at(i);
                const auto& [opening, shown] = pieces.value(i + 1);
                // A path reads left to right whatever its folders are called; a name or a reason
                // takes its own first letter's direction.
                EXPECT_EQ(opening, kind == Piece::Path ? kLeftToRight : kFirstStrong) << "%" << i + 1;
                if (!text.isEmpty())
                    EXPECT_EQ(shown, text) << "%" << i + 1;
                else
                    EXPECT_FALSE(shown.isEmpty()) << "%" << i + 1;
            }
        }
    });
}

// A name may carry direction marks of its own: one that closes an isolate it never opened, or opens
// one it never closes, stays inside the name's isolate and leaves the rest of the sentence alone.
TEST(SentenceText, ANamesOwnDirectionMarksStayInsideIt) {
    const QString pattern = QCoreApplication::translate(
        "QObject", "The macro \"%1\" and its events (%2 in all) will be deleted. Continue?");
    const struct {
        const char* what;
        QString name;
    } cases[] = {
        {"a close it never opened", QStringLiteral("Jump") + kPop + QStringLiteral("xml.exe")},
        {"an isolate it never closes", QStringLiteral("Jump") + kLeftToRight + QStringLiteral("left")},
        {"an override", QStringLiteral("Jump") + QChar(0x202E) + QStringLiteral("lmx.exe")},
        {"marks of its own, closed", kFirstStrong + QStringLiteral("قفزة") + kPop},
    };
    for (const auto& c : cases) {
        const QString message = DMacroPage::deleteQuestion(c.name, 4);
        const auto pieces = isolatedPieces(pattern, message);
        ASSERT_EQ(pieces.size(), 2) << c.what;
        EXPECT_EQ(SentenceText::plain(pieces.value(1).second), SentenceText::plain(c.name)) << c.what;
    }
}

// A new message with a place for a text is held to the same rule: it joins the table above, or the
// list of places that no path or name fills.
TEST(SentenceText, EveryMessageWithAPlaceIsChecked) {
    QSet<QPair<QString, QString>> checked;
    for (const Message& m : messages())
        checked.insert({QString::fromUtf8(m.context), QString::fromUtf8(m.source)});
    QFile file(QStringLiteral(CORVYN_SOURCE_DIR "/app/translations/English.ts"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    static const QRegularExpression place(QStringLiteral("%\\d"));
    QString context;
    int withPlaces = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            const QString source = xml.readElementText();
            if (!source.contains(place))
                continue;
            ++withPlaces;
            EXPECT_TRUE(checked.contains({context, source}) || kNoSentenceAroundIt.contains(source))
                << context.toStdString() << ": " << source.toStdString();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(withPlaces, int(checked.size() + kNoSentenceAroundIt.size())) << "a row names no message";
}

// The overwrite question as the Arabic window draws it: every character of the path stands left of
// the next one on its line, the leading "/" too, however the question wraps.
TEST(SentenceText, TheOverwriteQuestionShowsThePathInOrderInARightToLeftWindow) {
    QTranslator arabic;
    ASSERT_TRUE(arabic.load(QStringLiteral(CORVYN_QM_DIR "/Arabic.qm")));
    QCoreApplication::installTranslator(&arabic);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    const QString path =
        QStringLiteral("/home/someone/Documents/Profiles/Gaming profile for the evening.xml");
    DQuestionDialog dialog(QStringLiteral("Tip"), DProfileQtDialogs::replaceQuestion(path), "Yes", "No",
                           nullptr);
    dialog.show();
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("label_Question"));
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(label->isRightToLeft());
    const QString shown = label->text();

    // As the label lays out a plain text that wraps, in its direction and at its width.
    QTextLayout layout(shown, label->font());
    QTextOption option(label->alignment());
    option.setTextDirection(label->layoutDirection());
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(label->contentsRect().width());
    layout.endLayout();
    ASSERT_GT(layout.lineCount(), 1) << "the case needs the question to wrap";

    // The path's characters in the label's text, the break marks the dialog adds left out.
    QList<int> at;
    int from = shown.indexOf(QLatin1Char('/'));
    ASSERT_GE(from, 0);
    for (int i = from; i < shown.size() && at.size() < path.size(); ++i)
        if (shown.at(i) != QChar(0x200B))
            at.append(i);
    ASSERT_EQ(at.size(), path.size());
    for (int k = 0; k < at.size(); ++k)
        ASSERT_EQ(shown.at(at[k]), path.at(k));
    // Spaces left out: one where a line breaks belongs to the paragraph's end of the line.
    at.erase(std::remove_if(at.begin(), at.end(), [&](int i) { return shown.at(i).isSpace(); }), at.end());
    int outOfOrder = 0;
    for (int k = 0; k + 1 < at.size(); ++k) {
        const QTextLine line = layout.lineForTextPosition(at[k]);
        if (layout.lineForTextPosition(at[k + 1]).lineNumber() != line.lineNumber())
            continue;
        if (line.cursorToX(at[k]) >= line.cursorToX(at[k + 1]))
            ++outOfOrder;
    }
    EXPECT_EQ(outOfOrder, 0) << shown.toStdString();
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QCoreApplication::removeTranslator(&arabic);
}
