#pragma once

#include <QLocale>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTranslator>

#include <memory>

// The program's one active translation: the 15 languages, the choice from the system locale and
// the loading of "<key>.qm" from the folder "translation" beside the program, with Qt's own
// catalogue of the language (the texts of its file dialogs, standard buttons and the menu of a text
// field) from Qt's translations folder.
class QtLinguist : public QObject {
    Q_OBJECT

public:
    enum Language {
        Zh_SM = 1,
        Zh_TR,
        English,
        Japanese,
        Korean,
        Russian,
        Arabic,
        Spanish,
        Portugal,
        German,
        Italian,
        Polish,
        French,
        Ukrainian,
        Czech
    };
    Q_ENUM(Language)

    // translationFolder: where the .qm files are; empty means the folder "translation" found
    // beside the program. qtFolder: where Qt's catalogues are; empty means Qt's own translations
    // folder.
    explicit QtLinguist(const QString& translationFolder = QString(), const QString& qtFolder = QString());
    ~QtLinguist() override;

    static int languageFor(const QLocale& locale);
    int systemLanguage() const;

    // The language a start uses: the one stored in the user settings file in userConfigDir, when the
    // folder exists and holds a stored index other than -1; otherwise fallback.
    static int chooseLanguage(const QString& userConfigDir, int fallback);

    // The language's catalogue and Qt's, switched together; false (and the language in use kept)
    // when the program's catalogue cannot be read. A language whose Qt catalogue is missing shows
    // Qt's texts in English.
    bool load(int language);

    // The name of Qt's catalogue of a language ("qtbase_ru"); empty for English, whose texts Qt's
    // are.
    static QString qtCatalogue(int language);
    // Whether Qt's catalogue of the language in use is loaded.
    bool qtCatalogueLoaded() const { return m_qtTranslator != nullptr; }
    QString qtTranslationFolder() const;

    QMap<int, QString> fileMap() const { return m_fileMap; }
    QString translationFolder() const;

private:
    QString m_translationFolder;
    QString m_qtFolder;
    QMap<int, QString> m_fileMap;
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<QTranslator> m_qtTranslator;
};
