// cmake --install into a temporary prefix: the desktop finds the program's launcher (valid, in the 15
// languages), its icon in the hicolor theme at every size, its AppStream description (valid, naming
// the program's own version); the program finds its catalogues and pictures; udev finds the
// keyboards' access rules.
#include "DAppDataResources.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

class Installed : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir = new QTemporaryDir();
        ASSERT_TRUE(dir->isValid());
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(CORVYN_CMAKE_COMMAND),
                      {QStringLiteral("--install"), QStringLiteral(CORVYN_BINARY_DIR),
                       QStringLiteral("--prefix"), dir->path()});
        ASSERT_TRUE(install.waitForFinished(120000));
        log = QString::fromUtf8(install.readAll());
        exitCode = install.exitCode();
    }
    static void TearDownTestSuite() {
        delete dir;
        dir = nullptr;
    }
    void SetUp() override { ASSERT_EQ(exitCode, 0) << log.toStdString(); }
    static QString path(const QString& relative) { return dir->filePath(relative); }

    static QTemporaryDir* dir;
    static QString log;
    static int exitCode;
};

QTemporaryDir* Installed::dir = nullptr;
QString Installed::log;
int Installed::exitCode = -1;

// The keys of the launcher's [Desktop Entry] group, "Comment[de]" and the like included.
QMap<QString, QString> desktopEntry(const QString& file) {
    QMap<QString, QString> keys;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ADD_FAILURE() << "cannot read " << file.toStdString();
        return keys;
    }
    QTextStream in(&f);
    in.setCodec("UTF-8");
    bool inEntry = false;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
        } else if (inEntry && line.contains(QLatin1Char('='))) {
            const int eq = line.indexOf(QLatin1Char('='));
            keys.insert(line.left(eq), line.mid(eq + 1));
        }
    }
    return keys;
}

// The desktop's locale names of the program's 14 languages besides English.
// The desktop's name for the program, which its launcher and AppStream description are named after.
const QString kAppId = QStringLiteral(CORVYN_APP_ID);

// Runs a validator on an installed file; its exit code and what it said.
std::pair<int, std::string> validate(const QString& tool, const QStringList& arguments) {
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(tool, arguments);
    if (!run.waitForFinished(60000)) {
        return {-1, tool.toStdString() + " did not run"};
    }
    return {run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1, run.readAll().toStdString()};
}

const char* const kLocales[] = {"ar", "cs", "de", "es", "fr", "it",    "ja",
                                "ko", "pl", "pt", "ru", "uk", "zh_CN", "zh_TW"};

TEST_F(Installed, LauncherIsValidStartsTheProgramAndSpeaksEveryLanguage) {
    const QString launcher = path(QStringLiteral("share/applications/%1.desktop").arg(kAppId));
    ASSERT_TRUE(QFile::exists(launcher));
    const auto [code, said] = validate(QStringLiteral("desktop-file-validate"), {launcher});
    EXPECT_EQ(code, 0) << said;

    const QMap<QString, QString> entry = desktopEntry(launcher);
    EXPECT_EQ(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
    EXPECT_EQ(entry.value(QStringLiteral("Icon")), QStringLiteral("corvyn"));
    const QString exec = entry.value(QStringLiteral("Exec")).section(QLatin1Char(' '), 0, 0);
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("bin/") + exec))) << exec.toStdString();
    for (const char* locale : kLocales) {
        SCOPED_TRACE(locale);
        for (const char* key : {"GenericName", "Comment", "Keywords"}) {
            const QString english = entry.value(QString::fromLatin1(key));
            const QString local =
                entry.value(QStringLiteral("%1[%2]").arg(QLatin1String(key), QLatin1String(locale)));
            EXPECT_FALSE(local.isEmpty()) << key;
            EXPECT_NE(local, english) << key;
        }
    }
}

TEST_F(Installed, IconIsInTheHicolorThemeAtEverySize) {
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage icon(path(QStringLiteral("share/icons/hicolor/%1x%1/apps/corvyn.png").arg(size)));
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(size, size));
        // A drawn mark: its middle is opaque, its corners (outside the rounded cap) transparent.
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 4)), 255);
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    }
}

TEST_F(Installed, AppStreamDescriptionIsValidNamesTheLauncherAndTheProgramAndItsVersion) {
    const QString metainfo = path(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId));
    // Warnings fail it too (a component id that is not reverse-DNS is one); no network is asked.
    const auto [code, said] = validate(QStringLiteral("appstreamcli"),
                                       {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfo});
    EXPECT_EQ(code, 0) << said;

    QFile file(metainfo);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString id;
    QString launchable;
    QString binary;
    QStringList releases;
    int summaries = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("id") && id.isEmpty()) {
            id = xml.readElementText();
        } else if (xml.name() == QLatin1String("launchable")) {
            launchable = xml.readElementText();
        } else if (xml.name() == QLatin1String("binary")) {
            binary = xml.readElementText();
        } else if (xml.name() == QLatin1String("summary")) {
            ++summaries;
        } else if (xml.name() == QLatin1String("release")) {
            releases << xml.attributes().value(QLatin1String("version")).toString();
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(id, kAppId);
    EXPECT_EQ(launchable, kAppId + QStringLiteral(".desktop"));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("share/applications/") + launchable)))
        << launchable.toStdString();
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("bin/") + binary))) << binary.toStdString();
    EXPECT_EQ(summaries, 15);

    // The newest release is the version the program's About page shows ("V_" and the version).
    DAppDataResources::ensureLoaded();
    const QString shown =
        QSettings(QStringLiteral(":/images/configDir/DravikDefaultConfig.ini"), QSettings::IniFormat)
            .value(QStringLiteral("AppVersion/Version"))
            .toString();
    ASSERT_FALSE(releases.isEmpty());
    EXPECT_EQ(QStringLiteral("V_") + releases.first(), shown);
}

TEST_F(Installed, CataloguesTranslateAndEveryOtherFileIsInPlace) {
    for (const char* key : {"Zh_SM", "Zh_TR", "English", "Japanese", "Korean", "Russian", "Arabic", "Spanish",
                            "Portugal", "German", "Italian", "Polish", "French", "Ukrainian", "Czech"}) {
        SCOPED_TRACE(key);
        QTranslator translator;
        ASSERT_TRUE(
            translator.load(path(QStringLiteral("share/corvyn/translation/%1.qm").arg(QLatin1String(key)))));
        const QString text = translator.translate("QObject", "Software exit");
        EXPECT_FALSE(text.isEmpty());
        if (QLatin1String(key) != QLatin1String("English")) {
            EXPECT_NE(text, QStringLiteral("Software exit"));
        }
    }
    EXPECT_GT(QFileInfo(path(QStringLiteral("lib/udev/rules.d/70-corvyn.rules"))).size(), 0);
    // Exactly the keyboard pictures the picture tool drew and listed.
    QFile list(QStringLiteral(CORVYN_KEYBOARD_PICTURE_LIST));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList drawn = QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList pictures = QDir(path(QStringLiteral("share/corvyn/images/hidImages")))
                                     .entryList({QStringLiteral("*")}, QDir::Files, QDir::Name);
    EXPECT_GE(drawn.size(), 7);
    QStringList expected = drawn;
    expected.sort();
    EXPECT_EQ(pictures, expected);
    for (const QString& picture : pictures) {
        EXPECT_FALSE(QImage(path(QStringLiteral("share/corvyn/images/hidImages/") + picture)).isNull())
            << picture.toStdString();
    }
}

} // namespace
