// The fonts the program draws with: every text of the 15 catalogues drawn in the design's family
// comes out in the Debian stand-ins alone, each script in its own font, Arabic joined, and the
// package list installs every stand-in.
#include "DAppFonts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>
#include <QXmlStreamReader>

namespace {

struct Drawn {
    QStringList families; // of the glyph runs, in the order laid out
    QVector<quint32> glyphs;
    bool missingGlyph = false;
};

Drawn draw(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    Drawn drawn;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        drawn.families << run.rawFont().familyName();
        drawn.glyphs += run.glyphIndexes();
        drawn.missingGlyph = drawn.missingGlyph || run.glyphIndexes().contains(0);
    }
    return drawn;
}

// The design's family as the pages ask for it: in code (weights 50 and 75) and in style sheets,
// whose "font: 75 9pt" Qt reads as a CSS weight, 75 / 8 = 9.
QVector<QFont> designFonts() {
    QVector<QFont> fonts;
    for (const QString& family : DAppFonts::designFamilies()) {
        for (const int weight : {9, 50, 75}) {
            QFont font(family);
            font.setPointSize(10);
            font.setWeight(weight);
            fonts << font;
        }
    }
    return fonts;
}

QStringList catalogueTexts(const QString& path) {
    QStringList texts;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            (xml.name() == QLatin1String("translation") || xml.name() == QLatin1String("numerusform"))) {
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!text.trimmed().isEmpty()) {
                texts << text;
            }
        }
    }
    return texts;
}

TEST(AppFonts, EveryCatalogueTextIsDrawnInTheStandInsWithoutAMissingGlyph) {
    DAppFonts::installStandIns();
    ASSERT_EQ(DAppFonts::missingStandIns(), QStringList()) << "scripts/packages.txt installs them";
    QSet<QString> standIns;
    for (const DAppFonts::StandIn& font : DAppFonts::standIns()) {
        standIns.insert(QString::fromLatin1(font.family).toLower());
    }
    const QFileInfoList catalogues = QDir(QStringLiteral(CORVYN_SOURCE_DIR "/app/translations"))
                                         .entryInfoList({QStringLiteral("*.ts")}, QDir::Files);
    ASSERT_EQ(catalogues.size(), 15);
    for (const QFileInfo& catalogue : catalogues) {
        int texts = 0;
        for (const QString& text : catalogueTexts(catalogue.filePath())) {
            ++texts;
            for (const QFont& font : designFonts()) {
                const Drawn drawn = draw(text, font);
                for (const QString& family : drawn.families) {
                    EXPECT_TRUE(standIns.contains(family.toLower()))
                        << catalogue.baseName().toStdString() << ": \"" << text.toStdString() << "\" weight "
                        << font.weight() << " in " << family.toStdString();
                }
                EXPECT_FALSE(drawn.missingGlyph) << catalogue.baseName().toStdString() << ": \""
                                                 << text.toStdString() << "\" weight " << font.weight();
            }
        }
        EXPECT_GT(texts, 100) << catalogue.baseName().toStdString();
    }
}

TEST(AppFonts, EachScriptIsDrawnWholeInItsOwnFont) {
    DAppFonts::installStandIns();
    const struct {
        const char* text;
        const char* family;
    } cases[] = {
        {"Speed: Zürich", "Noto Sans"},
        {"Швидкість: їжа, Єва, ґанок", "Noto Sans"},
        {"Přesnost ěšč, Łódź żółć", "Noto Sans"},
        {"\xD8\xA7\xD9\x84\xD8\xA5\xD8\xB9\xD8\xAF\xD8\xA7\xD8\xAF\xD8\xA7\xD8\xAA", "Noto Sans Arabic"},
        {"\xE8\xAE\xBE\xE7\xBD\xAE", "Noto Sans CJK SC"},
        {"\xE8\xA8\xAD\xE5\xAE\x9A\xE3\x81\x99\xE3\x82\x8B", "Noto Sans CJK SC"},
        {"\xEC\x84\xA4\xEC\xA0\x95", "Noto Sans CJK SC"},
    };
    for (const auto& c : cases) {
        for (const QFont& font : designFonts()) {
            const Drawn drawn = draw(QString::fromUtf8(c.text), font);
            ASSERT_FALSE(drawn.families.isEmpty()) << c.text;
            for (const QString& family : drawn.families) {
                EXPECT_EQ(family.toLower(), QString::fromLatin1(c.family).toLower())
                    << c.text << " weight " << font.weight();
            }
        }
    }
}

// Joined Arabic: a letter takes its form from its neighbours, so a word's glyphs differ from those of
// its letters drawn one by one, each in its isolated form.
TEST(AppFonts, ArabicLettersAreJoined) {
    DAppFonts::installStandIns();
    const char* const words[] = {
        "\xD8\xA7\xD9\x84\xD8\xA5\xD8\xB9\xD8\xAF\xD8\xA7\xD8\xAF\xD8\xA7\xD8\xAA", // the settings
        "\xD8\xA7\xD9\x84\xD9\x84\xD8\xBA\xD8\xA9",                                 // the language
        "\xD8\xB3\xD8\xB1\xD8\xB9\xD8\xA9",                                         // speed
    };
    for (const char* utf8 : words) {
        const QString word = QString::fromUtf8(utf8);
        for (const QFont& font : designFonts()) {
            const Drawn joined = draw(word, font);
            QSet<quint32> isolated;
            for (const QChar letter : word) {
                for (const quint32 glyph : draw(QString(letter), font).glyphs) {
                    isolated.insert(glyph);
                }
            }
            int joinedForms = 0;
            for (const quint32 glyph : joined.glyphs) {
                joinedForms += isolated.contains(glyph) ? 0 : 1;
            }
            EXPECT_EQ(joined.families, QStringList{QStringLiteral("Noto Sans Arabic")}) << utf8;
            EXPECT_GE(joinedForms, 2) << utf8 << " weight " << font.weight();
        }
    }
}

TEST(AppFonts, ThePackageListInstallsEveryStandIn) {
    QFile list(QStringLiteral(CORVYN_SOURCE_DIR "/scripts/packages.txt"));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    QSet<QString> packages;
    for (const QByteArray& line : list.readAll().split('\n')) {
        if (!line.trimmed().startsWith('#')) {
            packages.insert(QString::fromUtf8(line.trimmed()));
        }
    }
    for (const DAppFonts::StandIn& font : DAppFonts::standIns()) {
        EXPECT_TRUE(packages.contains(QString::fromLatin1(font.package)))
            << font.family << ": " << font.package;
    }
}

} // namespace
