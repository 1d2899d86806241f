// The faces the stand-in fonts are drawn in: only the regular and bold faces of normal width their
// packages install, at every weight the pages ask for, also where the machine has more faces of the
// same families (fonts-noto-extra, fonts-dejavu-extra). Each case runs in a child process of its own,
// since fontconfig and Qt read the fonts once per process; one case plants a lighter face of Noto Sans
// in a font folder of the test's own, so the check bites on a machine without such packages too.
#include "DAppFonts.h"
#include "ForkedCheck.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRawFont>
#include <QTemporaryDir>
#include <QtEndian>

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <cstring>

namespace {

// A face's weight class (400 regular, 700 bold, 200 extra light ...) and width class (5 normal,
// below it condensed), from its OS/2 table.
struct Face {
    QString family;
    int weightClass = -1;
    int widthClass = -1;
};

// stretch 0 leaves the width to Qt, as the pages do; a page may also ask for a narrower one.
Face drawnFace(const QString& family, int weight, int stretch = 0) {
    QFont font(family);
    font.setPixelSize(16);
    font.setWeight(weight);
    if (stretch != 0)
        font.setStretch(stretch);
    font.setStyleStrategy(QFont::NoFontMerging);
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.fontTable("OS/2");
    Face face;
    face.family = raw.familyName();
    if (os2.size() >= 8) {
        face.weightClass = qFromBigEndian<quint16>(os2.constData() + 4);
        face.widthClass = qFromBigEndian<quint16>(os2.constData() + 6);
    }
    return face;
}

// Qt's weights as the pages ask for them: the style sheets' "font: 75" (read as 9), QFont's named
// weights, bold from code.
const int kWeights[] = {0, 9, 12, 25, 50, 57, 63, 75, 81, 87};

// The file of a family's regular face, as fontconfig finds it on this machine.
QByteArray regularFaceFile(const char* family) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    QByteArray file;
    FcChar8* path = nullptr;
    if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
        file = reinterpret_cast<const char*>(path);
    if (match != nullptr)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return file;
}

// A copy of Noto Sans Regular with another weight or width class and another style name of the same
// length (Qt takes faces of one family and style name for one face), in a font folder added to the
// machine's font configuration through FONTCONFIG_FILE.
void plantNotoSansFace(const QString& folder, int weightClass, int widthClass, const char* style) {
    const QByteArray source = regularFaceFile("Noto Sans");
    ASSERT_FALSE(source.isEmpty());
    QFile in(QFile::decodeName(source));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray font = in.readAll();
    // The table directory: 12 bytes of header, then 16 bytes a table (tag, checksum, offset, length).
    const int tables = qFromBigEndian<quint16>(font.constData() + 4);
    int os2 = -1;
    for (int i = 0; i < tables; ++i) {
        const char* record = font.constData() + 12 + 16 * i;
        if (QByteArray(record, 4) == "OS/2")
            os2 = static_cast<int>(qFromBigEndian<quint32>(record + 8));
    }
    ASSERT_GT(os2, 0);
    qToBigEndian<quint16>(quint16(weightClass), font.data() + os2 + 4);
    qToBigEndian<quint16>(quint16(widthClass), font.data() + os2 + 6);
    // The names are UTF-16 big-endian; the new one is as long as the old.
    const auto utf16 = [](const char* text) {
        QByteArray bytes;
        for (const char* c = text; *c != '\0'; ++c)
            bytes.append('\0').append(*c);
        return bytes;
    };
    ASSERT_TRUE(font.contains(utf16("Regular")));
    ASSERT_EQ(std::strlen(style), std::strlen("Regular"));
    font.replace(utf16("Regular"), utf16(style));
    QFile out(folder + QStringLiteral("/NotoSans-Planted%1.ttf").arg(QLatin1String(style)));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(font);
    out.close();
    QFile conf(folder + QStringLiteral("/fonts.conf"));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    // The planted folder comes first: of two faces that differ only in width, Qt draws the one
    // fontconfig listed first, as a machine may list a package's condensed face before its regular.
    conf.write("<?xml version=\"1.0\"?>\n<fontconfig>\n  <dir>" + QFile::encodeName(folder) +
               "</dir>\n  <cachedir>" + QFile::encodeName(folder) +
               "/cache</cachedir>\n  <include "
               "ignore_missing=\"no\">/etc/fonts/fonts.conf</include>\n</fontconfig>\n");
    conf.close();
    ::setenv("FONTCONFIG_FILE", QFile::encodeName(conf.fileName()).constData(), 1);
}

// The faces a case plants: an extra light one (weight class 200) or a condensed one of regular
// weight (width class 3).
enum class Fonts { Installed, WithExtraLightFace, WithCondensedFace };

// In a child: the fonts as given, the program's rule or not, then the application and its fonts as
// the program makes them; check runs with them.
void inChild(Fonts fonts, bool rule, const std::function<void()>& check) {
    const int status = forked::run([&] {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        if (fonts == Fonts::WithExtraLightFace) {
            plantNotoSansFace(folder.path(), 200, 5, "Lighter");
        } else if (fonts == Fonts::WithCondensedFace) {
            plantNotoSansFace(folder.path(), 400, 3, "Narrows");
        }
        if (rule) {
            ASSERT_TRUE(DAppFonts::keepToInstalledFaces());
        }
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        int argc = 1;
        char name[] = "test_app_font_faces";
        char* argv[] = {name, nullptr};
        QGuiApplication app(argc, argv);
        DAppFonts::applyApplicationFont();
        check();
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

void expectOnlyRegularAndBold() {
    for (const DAppFonts::StandIn& standIn : DAppFonts::standIns()) {
        const QString family = QString::fromLatin1(standIn.family);
        for (const int stretch : {0, int(QFont::Condensed)}) {
            for (const int weight : kWeights) {
                const Face face = drawnFace(family, weight, stretch);
                EXPECT_EQ(face.family, family) << "weight " << weight << ", stretch " << stretch;
                EXPECT_EQ(face.weightClass, weight >= 63 ? 700 : 400)
                    << standIn.family << " at weight " << weight << ", stretch " << stretch
                    << " in another face";
                EXPECT_EQ(face.widthClass, 5)
                    << standIn.family << " at weight " << weight << ", stretch " << stretch << " condensed";
            }
        }
    }
}

TEST(AppFontFaces, EveryStandInDrawsItsRegularOrBoldFaceOnThisMachine) {
    inChild(Fonts::Installed, true, expectOnlyRegularAndBold);
}

TEST(AppFontFaces, AnExtraLightFaceOfNotoSansIsPassedOver) {
    // Without the rule the planted face is what the style sheets' weight 9 draws: the fixture shows
    // the fault the rule prevents.
    inChild(Fonts::WithExtraLightFace, false,
            [] { EXPECT_EQ(drawnFace(QStringLiteral("Noto Sans"), 9).weightClass, 200); });
    inChild(Fonts::WithExtraLightFace, true, expectOnlyRegularAndBold);
}

TEST(AppFontFaces, ACondensedFaceOfRegularWeightIsPassedOver) {
    // A face of the regular weight passes the weight half of the rule; only its width keeps it out.
    // Without the rule it is what a text asking for a narrower width draws: the fixture shows the
    // fault.
    inChild(Fonts::WithCondensedFace, false,
            [] { EXPECT_EQ(drawnFace(QStringLiteral("Noto Sans"), 50, QFont::Condensed).widthClass, 3); });
    inChild(Fonts::WithCondensedFace, true, expectOnlyRegularAndBold);
}

} // namespace
