// The compiled-in pictures have one list each, written by the tool that draws them. A picture the code
// loads that no list names, or a listed picture that was not drawn, shows as nothing at all: Qt draws
// nothing, and says nothing, for a missing resource. These checks catch both before anyone looks.
#include "PictureTool.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// One entry of a resource list: the path the program loads (":/images/...") and the file it is made of.
struct Listed {
    QString resource;
    QString file;
};

// The entries of a .qrc, or an empty list and a message on failure.
QList<Listed> readList(const QString& path, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": cannot be read");
        return {};
    }
    QList<Listed> out;
    QXmlStreamReader xml(&f);
    QString prefix;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("qresource")) {
            prefix = xml.attributes().value(QStringLiteral("prefix")).toString();
        } else if (xml.name() == QLatin1String("file")) {
            const QString alias = xml.attributes().value(QStringLiteral("alias")).toString();
            const QString file = xml.readElementText();
            const QString name = alias.isEmpty() ? file : alias;
            out.append({QLatin1Char(':') + QDir::cleanPath(prefix + QLatin1Char('/') + name),
                        QFileInfo(path).dir().filePath(file)});
        }
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return out;
}

QStringList buildLists() {
    return QString::fromUtf8(CORVYN_RESOURCE_LISTS).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

bool isPicture(const QString& path) {
    return path.endsWith(QLatin1String(".png")) || path.endsWith(QLatin1String(".gif")) ||
           path.endsWith(QLatin1String(".ico"));
}

QImage square(int size, QColor colour) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

QList<PaintKit::Picture> samplePictures() {
    return {{QStringLiteral("top.png"), square(4, Qt::red)},
            {QStringLiteral("deep/er/nested.ico"), square(16, Qt::green)},
            {QStringLiteral("spin.gif"), QImage(), {square(8, Qt::blue), square(8, Qt::white)}, 50}};
}

} // namespace

// The tool's list names exactly what it drew, as the program loads it, wherever the list itself lies.
TEST(PictureToolList, NamesEveryDrawnPictureAsTheProgramLoadsIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* what;
        QString out;
        QString list;
    } cases[] = {
        {"list beside the pictures", dir.filePath("beside"), dir.filePath("beside/pictures.qrc")},
        {"list elsewhere (aliases)", dir.filePath("drawn"), dir.filePath("lists/elsewhere/pictures.qrc")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir().mkpath(QFileInfo(c.list).path());
        ASSERT_TRUE(PictureTool::write(samplePictures(), c.out, c.list));
        QString error;
        const QList<Listed> listed = readList(c.list, &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        QStringList resources;
        for (const Listed& l : listed) {
            resources << l.resource;
            QImageReader reader(l.file);
            EXPECT_TRUE(reader.canRead()) << l.file.toStdString();
        }
        EXPECT_EQ(resources,
                  (QStringList{":/images/top.png", ":/images/deep/er/nested.ico", ":/images/spin.gif"}));
    }
    QImageReader gif(dir.filePath("beside/spin.gif"));
    EXPECT_EQ(gif.imageCount(), 2);
}

// A run that fails leaves no list: the build stops there instead of compiling in the pictures of an
// earlier run, or a list naming pictures that are not there.
TEST(PictureToolList, AFailedPictureLeavesNoList) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString list = dir.filePath("pictures.qrc");
    ASSERT_TRUE(PictureTool::write(samplePictures(), dir.path(), list));
    ASSERT_TRUE(QFile::exists(list));
    // "deep" is a file now, so nothing can be written below it.
    QDir(dir.filePath("deep")).removeRecursively();
    QFile blocker(dir.filePath("deep"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(PictureTool::write(samplePictures(), dir.path(), list));
    EXPECT_FALSE(QFile::exists(list));
    EXPECT_FALSE(QFile::exists(list + QStringLiteral(".new")));
}

// Without the font the pictures' texts are drawn in, Qt would quietly draw them in another one and
// another machine would build different pictures: the tools refuse, say which package brings it, and
// leave no list for the build to go on with.
TEST(PictureToolList, WithoutTheirFontTheToolsRefuseAndLeaveNoList) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString noFonts = dir.filePath("fonts.conf");
    QFile conf(noFonts);
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write("<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
    conf.close();
    const QString list = dir.filePath("pictures.qrc");
    const struct {
        const char* tool;
        QStringList arguments;
    } cases[] = {
        {MAINWINDOW_ICONS_TOOL, {dir.filePath("icons"), list}},
        {KEYBOARD_PICTURE_TOOL, {QStringLiteral(CORVYN_LAYOUT_DIR), dir.filePath("keyboards")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        QFile stale(list);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("<RCC/>");
        stale.close();
        for (const bool fonts : {false, true}) {
            QProcess tool;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            if (!fonts)
                env.insert(QStringLiteral("FONTCONFIG_FILE"), noFonts);
            tool.setProcessEnvironment(env);
            tool.start(QString::fromUtf8(c.tool), c.arguments);
            ASSERT_TRUE(tool.waitForFinished(60000));
            const QString said = QString::fromLocal8Bit(tool.readAllStandardError());
            if (fonts) {
                EXPECT_EQ(tool.exitCode(), 0) << said.toStdString();
                continue;
            }
            EXPECT_EQ(tool.exitCode(), 1);
            EXPECT_TRUE(said.contains(QLatin1String("fonts-dejavu-core"))) << said.toStdString();
            if (c.arguments.contains(list)) {
                EXPECT_FALSE(QFile::exists(list));
            }
        }
    }
    EXPECT_TRUE(QFile::exists(list)) << "written again once the font is there";
}

// Every list the build compiles in names files that were made, pictures that decode, and no resource
// twice with different pictures (which one shows would depend on the order the libraries load in).
TEST(BuildPictureLists, EveryListedFileWasMadeAndNamesOnePicture) {
    const QStringList lists = buildLists();
    ASSERT_GE(lists.size(), 7) << "main window, device page, keys, lighting, macros, settings, firmware";
    QMap<QString, QByteArray> bytesByResource;
    QMap<QString, QString> firstList;
    for (const QString& list : lists) {
        QString error;
        const QList<Listed> listed = readList(list, &error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_FALSE(listed.isEmpty()) << list.toStdString();
        for (const Listed& l : listed) {
            QFile f(l.file);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly))
                << list.toStdString() << " names " << l.file.toStdString();
            const QByteArray bytes = f.readAll();
            EXPECT_FALSE(bytes.isEmpty()) << l.file.toStdString();
            if (isPicture(l.file)) {
                EXPECT_FALSE(QImage(l.file).isNull()) << l.file.toStdString() << " does not decode";
            }
            if (bytesByResource.contains(l.resource)) {
                EXPECT_EQ(bytesByResource.value(l.resource), bytes)
                    << l.resource.toStdString() << " differs between "
                    << firstList.value(l.resource).toStdString() << " and " << list.toStdString();
            } else {
                bytesByResource.insert(l.resource, bytes);
                firstList.insert(l.resource, list);
            }
        }
    }
}

// Every picture the program's code names is in a list. A name with a placeholder ("%1Def.png") must
// fit at least one listed picture; what fills it in is checked by the pages' own tests, which look at
// the sheets their widgets end up with.
TEST(BuildPictureLists, EveryPictureTheCodeNamesIsListed) {
    QSet<QString> listed;
    for (const QString& list : buildLists()) {
        QString error;
        for (const Listed& l : readList(list, &error))
            listed.insert(l.resource);
    }
    static const QRegularExpression named(QStringLiteral(R"re(:/images/[^"'\s()<>]*\.(png|gif|ico))re"));
    static const QRegularExpression placeholder(QStringLiteral("%[0-9]"));
    const QDir root(QStringLiteral(CORVYN_SOURCE_DIR));
    // The program's own folders: not its tests, tools or benchmarks, nor a build tree inside the sources.
    const QSet<QString> skipped = {"tests", "tools", "bench", "emulator", "scripts", "cmake"};
    int names = 0;
    QStringList missing;
    for (const QFileInfo& top : root.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (skipped.contains(top.fileName()) ||
            QFile::exists(top.filePath() + QStringLiteral("/CMakeCache.txt")))
            continue;
        QDirIterator it(top.filePath(), {"*.cpp", "*.h", "*.ui"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
            const QString text = QString::fromUtf8(f.readAll());
            for (auto m = named.globalMatch(text); m.hasNext();) {
                const QString name = m.next().captured(0);
                ++names;
                bool found = listed.contains(name);
                if (!found && name.contains(placeholder)) {
                    QStringList parts = name.split(placeholder);
                    for (QString& part : parts)
                        part = QRegularExpression::escape(part);
                    const QRegularExpression fits(
                        QRegularExpression::anchoredPattern(parts.join(QStringLiteral(".+"))));
                    for (const QString& l : listed)
                        found = found || fits.match(l).hasMatch();
                }
                if (!found)
                    missing << root.relativeFilePath(path) + QStringLiteral(" loads ") + name;
            }
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();
    // The pages' buttons, logos and icons at least: a scan that finds nothing has looked in the wrong place.
    EXPECT_GT(names, 50);
}
