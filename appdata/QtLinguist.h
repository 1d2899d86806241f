#pragma once

#include <QLocale>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTranslator>

#include <memory>

// The program's one active translation: the 15 languages, the choice from the system locale and
// the loading of "<key>.qm" from the folder "translation" beside the program.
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
    // beside the program.
    explicit QtLinguist(const QString& translationFolder = QString());
    ~QtLinguist() override;

    static int languageFor(const QLocale& locale);
    int systemLanguage() const;

    // The language a start uses: the one stored in the user settings file in userConfigDir, when the
    // folder exists and holds a stored index other than -1; otherwise fallback.
    static int chooseLanguage(const QString& userConfigDir, int fallback);

    bool load(int language);

    QMap<int, QString> fileMap() const { return m_fileMap; }
    QString translationFolder() const;

private:
    QString m_translationFolder;
    QMap<int, QString> m_fileMap;
    std::unique_ptr<QTranslator> m_translator;
};
