#include "QtLinguist.h"

#include "DProgramFiles.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QLibraryInfo>
#include <QMetaEnum>
#include <QSettings>

namespace {
// Qt lays every widget out right to left when the catalogue in use translates this marker as "RTL"
// (Arabic) and left to right for "LTR" (every other language), at each language change.
[[maybe_unused]] const char* const kLayoutDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");
} // namespace

QtLinguist::QtLinguist(const QString& translationFolder, const QString& qtFolder)
    : QObject(nullptr), m_translationFolder(translationFolder), m_qtFolder(qtFolder) {
    const QMetaEnum languages = QMetaEnum::fromType<Language>();
    for (int i = 0; i < languages.keyCount(); ++i) {
        m_fileMap.insert(languages.value(i), QStringLiteral("%1.qm").arg(QLatin1String(languages.key(i))));
    }
    qDebug().noquote() << "--------------------language mapCount:" << m_fileMap.count();
}

QtLinguist::~QtLinguist() {
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
    }
    if (m_qtTranslator) {
        QCoreApplication::removeTranslator(m_qtTranslator.get());
    }
}

QString QtLinguist::qtCatalogue(int language) {
    // Qt's names of the languages; the program's Portuguese is Brazil's.
    static const QMap<int, QString> names{
        {Zh_SM, QStringLiteral("zh_CN")}, {Zh_TR, QStringLiteral("zh_TW")}, {Japanese, QStringLiteral("ja")},
        {Korean, QStringLiteral("ko")},   {Russian, QStringLiteral("ru")},  {Arabic, QStringLiteral("ar")},
        {Spanish, QStringLiteral("es")},  {Portugal, QStringLiteral("pt_BR")}, {German, QStringLiteral("de")},
        {Italian, QStringLiteral("it")},  {Polish, QStringLiteral("pl")},   {French, QStringLiteral("fr")},
        {Ukrainian, QStringLiteral("uk")}, {Czech, QStringLiteral("cs")}};
    const QString name = names.value(language);
    return name.isEmpty() ? QString() : QStringLiteral("qtbase_") + name;
}

QString QtLinguist::qtTranslationFolder() const {
    return m_qtFolder.isEmpty() ? QLibraryInfo::location(QLibraryInfo::TranslationsPath) : m_qtFolder;
}

int QtLinguist::languageFor(const QLocale& locale) {
    switch (locale.language()) {
    case QLocale::Arabic:
        return Arabic;
    case QLocale::Chinese:
        return locale.country() == QLocale::China ? Zh_SM : Zh_TR;
    case QLocale::Czech:
        return Czech;
    case QLocale::English:
        return English;
    case QLocale::French:
        return French;
    case QLocale::German:
        return German;
    case QLocale::Italian:
        return Italian;
    case QLocale::Japanese:
        return Japanese;
    case QLocale::Korean:
        return Korean;
    case QLocale::Polish:
        return Polish;
    case QLocale::Portuguese:
        return Portugal;
    case QLocale::Russian:
        return Russian;
    case QLocale::Spanish:
        return Spanish;
    case QLocale::Ukrainian:
        return Ukrainian;
    default:
        return English;
    }
}

int QtLinguist::systemLanguage() const {
    return languageFor(QLocale::system());
}

int QtLinguist::chooseLanguage(const QString& userConfigDir, int fallback) {
    if (!QDir(userConfigDir).exists()) {
        return fallback;
    }
    const QSettings user(userConfigDir + QStringLiteral("/DravikConfig.ini"), QSettings::IniFormat);
    const int stored = user.contains("Language/selectLanguageIndex")
                           ? user.value("Language/selectLanguageIndex").toInt()
                           : -1;
    return stored == -1 ? fallback : stored;
}

QString QtLinguist::translationFolder() const {
    if (!m_translationFolder.isEmpty()) {
        return m_translationFolder;
    }
    const QString found = DProgramFiles::find(QStringLiteral("translation"));
    return found.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/translation") : found;
}

bool QtLinguist::load(int language) {
    const auto file = m_fileMap.constFind(language);
    if (file == m_fileMap.constEnd()) {
        return false;
    }
    // QTranslator::load empties the translator before reading: load into a fresh one, so a file
    // that is missing or broken leaves the language in use untouched.
    auto candidate = std::make_unique<QTranslator>();
    if (!candidate->load(translationFolder() + QLatin1Char('/') + file.value())) {
        return false;
    }
    std::unique_ptr<QTranslator> qt;
    const QString qtName = qtCatalogue(language);
    if (!qtName.isEmpty()) {
        qt = std::make_unique<QTranslator>();
        if (!qt->load(qtName, qtTranslationFolder())) {
            qWarning().noquote() << "[Language] Qt's catalogue" << qtName << "not found in"
                                 << qtTranslationFolder() << ": Qt's own texts stay in English";
            qt.reset();
        }
    }
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
    }
    if (m_qtTranslator) {
        QCoreApplication::removeTranslator(m_qtTranslator.get());
    }
    // Qt's first: a translator installed later is asked first, so the program's own words (and its
    // layout direction) win where both catalogues have a text.
    m_qtTranslator = std::move(qt);
    if (m_qtTranslator) {
        QCoreApplication::installTranslator(m_qtTranslator.get());
    }
    m_translator = std::move(candidate);
    QCoreApplication::installTranslator(m_translator.get());
    return true;
}
