// The translation catalogues against the program's code: every text the code marks for translation
// (found by lupdate in the program's source folders) is in each of the 15 catalogues, and every
// catalogue translates every one of them, keeping placeholders and menu accelerators.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

struct Message {
    QString translation;
    QString type; // "", "unfinished", "vanished", "obsolete"
};

// (context, source) -> message
using Catalogue = QMap<QPair<QString, QString>, Message>;

Catalogue readCatalogue(const QString& path) {
    Catalogue out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return out;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            source.clear();
            message = Message();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
            out.insert(qMakePair(context, source), message);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return out;
}

// What the code marks for translation today, as lupdate finds it.
Catalogue textsOfTheCode() {
    static const Catalogue texts = [] {
        QTemporaryDir dir;
        const QString ts = dir.filePath(QStringLiteral("code.ts"));
        QStringList args = {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                            QStringLiteral("-extensions"), QStringLiteral("cpp,h,ui")};
        // Every folder that goes into the program; tests, tools and the software keyboard do not.
        const QStringList notProgram = {"tests", "bench", "tools", "emulator", "scripts", "cmake", "images"};
        const QDir source(QStringLiteral(CORVYN_SOURCE_DIR));
        for (const QString& folder : source.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (!folder.startsWith(QLatin1String("build")) && !folder.startsWith(QLatin1Char('.')) &&
                !notProgram.contains(folder)) {
                args << source.filePath(folder);
            }
        }
        args << QStringLiteral("-ts") << ts;
        QProcess lupdate;
        lupdate.start(QStringLiteral(CORVYN_LUPDATE), args);
        EXPECT_TRUE(lupdate.waitForFinished(120000));
        EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
        return readCatalogue(ts);
    }();
    return texts;
}

QString catalogue(const char* language) {
    return QStringLiteral(CORVYN_SOURCE_DIR "/app/translations/%1.ts").arg(QLatin1String(language));
}

std::string describe(const QPair<QString, QString>& key) {
    return (key.first + QStringLiteral(" / \"") + key.second + QLatin1Char('"')).toStdString();
}

// The placeholders (%1, %2, ...) and the accelerator letter ("&N") of a text.
QStringList markers(const QString& text) {
    QStringList found;
    static const QRegularExpression re(QStringLiteral("%\\d+|&[A-Za-z]"));
    for (auto it = re.globalMatch(text); it.hasNext();) {
        found << it.next().captured(0);
    }
    found.sort();
    return found;
}

TEST(Translations, TheCodeMarksItsTextsAndLupdateFindsThem) {
    const Catalogue code = textsOfTheCode();
    // A few texts every build shows: the crash notice, the tray menu, the window's form.
    for (const auto& key : {qMakePair(QStringLiteral("QObject"), QStringLiteral("Software exit")),
                            qMakePair(QStringLiteral("DMainWidget"), QStringLiteral("Quit(&Q)")),
                            qMakePair(QStringLiteral("DLoginWidget"), QStringLiteral("Login"))}) {
        EXPECT_TRUE(code.contains(key)) << describe(key);
    }
}

TEST(Translations, EveryCatalogueHoldsEveryTextOfTheCode) {
    const Catalogue code = textsOfTheCode();
    ASSERT_FALSE(code.isEmpty());
    const char* languages[] = {"Zh_SM",   "Zh_TR",  "English", "Japanese",  "Korean",
                               "Russian", "Arabic", "Spanish", "Portugal",  "German",
                               "Italian", "Polish", "French",  "Ukrainian", "Czech"};
    for (const char* language : languages) {
        SCOPED_TRACE(language);
        const Catalogue have = readCatalogue(catalogue(language));
        for (auto it = code.cbegin(); it != code.cend(); ++it) {
            const auto found = have.constFind(it.key());
            EXPECT_TRUE(found != have.cend()) << "missing " << describe(it.key());
            if (found == have.cend()) {
                continue;
            }
            EXPECT_NE(found->type, "vanished") << describe(it.key());
            EXPECT_NE(found->type, "obsolete") << describe(it.key());
            if (found->type.isEmpty()) {
                EXPECT_EQ(markers(found->translation), markers(it.key().second)) << describe(it.key());
            }
        }
    }
}

TEST(Translations, EnglishAndSimplifiedChineseAreComplete) {
    const Catalogue code = textsOfTheCode();
    const Catalogue english = readCatalogue(catalogue("English"));
    const Catalogue chinese = readCatalogue(catalogue("Zh_SM"));
    static const QRegularExpression han(QStringLiteral("[\\x{4E00}-\\x{9FFF}]"));
    static const QRegularExpression letters(QStringLiteral("\\b[A-Za-z][a-z]{2,}\\b"));
    for (auto it = code.cbegin(); it != code.cend(); ++it) {
        const QString& source = it.key().second;
        const Message en = english.value(it.key(), Message{QString(), QStringLiteral("missing")});
        EXPECT_TRUE(en.type.isEmpty()) << describe(it.key()) << " is " << en.type.toStdString();
        EXPECT_EQ(en.translation, source) << describe(it.key());

        const Message zh = chinese.value(it.key(), Message{QString(), QStringLiteral("missing")});
        EXPECT_TRUE(zh.type.isEmpty()) << describe(it.key()) << " is " << zh.type.toStdString();
        EXPECT_FALSE(zh.translation.isEmpty()) << describe(it.key());
        // A text with English words needs Chinese; names, numbers and key labels may stay.
        if (source.contains(letters)) {
            EXPECT_TRUE(zh.translation.contains(han))
                << describe(it.key()) << " -> " << zh.translation.toStdString();
        }
    }
}

// Each language against the English it replaces: no entry left unfinished or empty, and no text left
// in English. Languages of their own script need that script in every text with English words; the
// languages in Latin letters may keep a single word (Radar, Macro) but never two English words as
// they stand. Names of standards are written the same everywhere.
TEST(Translations, EveryOtherLanguageTranslatesEveryText) {
    const Catalogue code = textsOfTheCode();
    ASSERT_FALSE(code.isEmpty());
    struct Language {
        const char* name;
        const char* script; // a character class the translation needs, or nullptr for Latin letters
    };
    const Language languages[] = {{"Zh_TR", "[\\x{4E00}-\\x{9FFF}]"},
                                  {"Japanese", "[\\x{3040}-\\x{30FF}\\x{4E00}-\\x{9FFF}]"},
                                  {"Korean", "[\\x{AC00}-\\x{D7AF}]"},
                                  {"Russian", "[\\x{0400}-\\x{04FF}]"},
                                  {"Ukrainian", "[\\x{0400}-\\x{04FF}]"},
                                  {"Arabic", "[\\x{0600}-\\x{06FF}]"},
                                  {"Spanish", nullptr},
                                  {"Portugal", nullptr},
                                  {"German", nullptr},
                                  {"Italian", nullptr},
                                  {"Polish", nullptr},
                                  {"French", nullptr},
                                  {"Czech", nullptr}};
    static const QRegularExpression words(QStringLiteral("\\b(?!Bluetooth\\b)[A-Za-z][a-z]{2,}\\b"));
    for (const Language& language : languages) {
        SCOPED_TRACE(language.name);
        const Catalogue have = readCatalogue(catalogue(language.name));
        const QRegularExpression script(QString::fromLatin1(language.script ? language.script : ""));
        for (auto it = code.cbegin(); it != code.cend(); ++it) {
            const QString& source = it.key().second;
            const Message m = have.value(it.key(), Message{QString(), QStringLiteral("missing")});
            EXPECT_TRUE(m.type.isEmpty()) << describe(it.key()) << " is " << m.type.toStdString();
            EXPECT_FALSE(m.translation.trimmed().isEmpty()) << describe(it.key());
            int english = 0;
            for (auto w = words.globalMatch(source); w.hasNext(); w.next()) {
                ++english;
            }
            if (language.script && english > 0) {
                EXPECT_TRUE(m.translation.contains(script))
                    << describe(it.key()) << " -> " << m.translation.toStdString();
            } else if (!language.script && english >= 2) {
                EXPECT_NE(m.translation, source) << describe(it.key());
            }
        }
    }
}

// The program's Portuguese is Brazil's, as Qt's own catalogue beside it (its file dialogs, its
// buttons): no text in Portugal's words. Each word of Portugal is listed with Brazil's for it.
TEST(Translations, PortugueseIsBrazilsThroughout) {
    struct Word {
        const char* portugal; // a pattern of whole words, case ignored
        const char* brazil;
    };
    const Word words[] = {
        {"ficheiros?", "arquivo"},
        {"ecrã", "tela"},
        {"utilizador(es)?", "usuário"},
        {"ratos?", "mouse"},
        {"guard(ar|ad[oa]s?|e)", "salvar"},
        {"elimin(ar|ad[oa]s?|e)", "excluir"},
        {"prem(ir|id[oa])|prima", "pressionar"},
        {"defini(ção|ções)", "configuração"},
        {"transfer(ir|ência|id[oa])", "baixar, download"},
        {"descarreg(ar|ad[oa])", "baixar"},
        {"regist(ar|ad[oa])", "registrar"},
        {"predefin(ição|id[oa])", "padrão"},
        {"introduza", "digite"},
        {"repor|reposto", "redefinir"},
        {"demasiado", "muito"},
        {"aplicação|aplicações", "aplicativo"},
        {"ligação", "link, conexão"},
        {"multimédia", "multimídia"},
        {"respetiv[oa]s?", "dele, dela"},
        {"ambiente de trabalho", "área de trabalho"},
        // Portugal's "está a fazer" for Brazil's "está fazendo".
        {"(está|estão|estou) a \\w+r|a carregar", "está fazendo, carregando"},
    };
    const Catalogue have = readCatalogue(catalogue("Portugal"));
    ASSERT_FALSE(have.isEmpty());
    for (const Word& word : words) {
        const QRegularExpression pattern(
            QStringLiteral("(?<!\\w)(%1)(?!\\w)").arg(QString::fromUtf8(word.portugal)),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
        ASSERT_TRUE(pattern.isValid()) << word.portugal;
        for (auto it = have.cbegin(); it != have.cend(); ++it) {
            EXPECT_FALSE(pattern.match(it->translation).hasMatch())
                << describe(it.key()) << " -> " << it->translation.toStdString() << ": Portugal's \""
                << word.portugal << "\", Brazil's " << word.brazil;
        }
    }
}

} // namespace
