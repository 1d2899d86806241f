#include "QtLinguist.h"

#include "DProgramFiles.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QMetaEnum>
#include <QSettings>

namespace {
// Qt lays every widget out right to left when the catalogue in use translates this marker as "RTL"
// (Arabic) and left to right for "LTR" (every other language), at each language change.
[[maybe_unused]] const char* const kLayoutDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");
} // namespace

QtLinguist::QtLinguist(const QString& translationFolder)
    : QObject(nullptr), m_translationFolder(translationFolder) {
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
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
    }
    m_translator = std::move(candidate);
    QCoreApplication::installTranslator(m_translator.get());
    return true;
}
