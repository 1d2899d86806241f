// The note of which layer and profile a keyboard's light was last given for.
#include "DLightOwner.h"

#include "dravik_sdk.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace {

ino_t inodeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

} // namespace

// Each show notes the owner; the same owner again leaves the file as it is (no new file renamed into
// place), another one replaces it.
TEST(LightOwner, TheSameOwnerAgainLeavesTheFileAlone) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("light-owner.txt"));
    const DLightOwner owner(folder.path());
    ASSERT_TRUE(owner.note(0, 1));
    const ino_t first = inodeOf(file);
    ASSERT_NE(first, ino_t(0));
    ASSERT_TRUE(owner.note(0, 1));
    EXPECT_EQ(inodeOf(file), first);
    ASSERT_TRUE(owner.note(1, 1));
    EXPECT_NE(inodeOf(file), first);
    QFile read(file);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    EXPECT_EQ(read.readAll(), QByteArray("1 1\n"));

    EXPECT_FALSE(DLightOwner(QString()).note(0, 1)) << "no folder, nothing kept";
    EXPECT_FALSE(DLightOwner(folder.filePath(QStringLiteral("gone"))).note(0, 1));
}

// A start finds the keyboard on a light; only the very light the program gave another profile (the
// FN layer's, shown when the program ended) is that profile's. A light that differs from it in
// anything the keyboard reports is a change made on the keyboard, which the profile shown now keeps.
TEST(LightOwner, AnotherProfilesLightIsTheWholeLightItWasGiven) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray fnLayer = QFile::encodeName(folder.filePath(QStringLiteral("appProfile_FN.xml")));
    colorInfoData given{};
    given.hidType = 0;
    given.ledType = 1;
    given.brightness = 3;
    given.speed = 2;
    given.topR = 0;
    given.topG = 200;
    given.topB = 0;
    given.bottomR = 10;
    given.bottomG = 20;
    given.bottomB = 30;
    given.direction = 4;
    given.fullColor = 1;
    given.extra = 5;
    ASSERT_EQ(CDravikXML_CreateXMLFile(fnLayer.constData()), 0);
    ASSERT_EQ(CDravikXML_CreateProFileXmlParentNode(fnLayer.constData(), "1", "Profile1", 0), 0);
    ASSERT_EQ(CDravikXML_AddProFileLightInfoItem(fnLayer.constData(), "1", given), 0);
    ASSERT_EQ(CDravikXML_ModifyProFileMouseLightUsingIndex(fnLayer.constData(), "1", 0, given.ledType), 0);
    const DLightOwner owner(folder.path());
    ASSERT_TRUE(owner.note(1, 1)) << "the FN layer's profile 1 was shown last";
    const auto layerFile = [&](int layer) { return layer == 1 ? fnLayer : QByteArray("/nonexistent"); };

    struct Case {
        const char* what;
        std::function<void(colorInfoData&)> change; // of the light given
        int layer;                                  // the profile shown at the start
        bool anotherProfiles;
    };
    const Case cases[] = {
        {"the light given", [](colorInfoData&) {}, 0, true},
        {"the light given, full colour aside", [](colorInfoData& c) { c.fullColor = 0; }, 0, true},
        {"another colour in the same mode", [](colorInfoData& c) { c.topR = 200; }, 0, false},
        {"another bottom colour", [](colorInfoData& c) { c.bottomB = 31; }, 0, false},
        {"another brightness", [](colorInfoData& c) { c.brightness = 4; }, 0, false},
        {"another speed", [](colorInfoData& c) { c.speed = 1; }, 0, false},
        {"another direction", [](colorInfoData& c) { c.direction = 5; }, 0, false},
        {"another extra", [](colorInfoData& c) { c.extra = 6; }, 0, false},
        {"another mode", [](colorInfoData& c) { c.ledType = 3; }, 0, false},
        {"the light given, asked for the profile it was given", [](colorInfoData&) {}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        colorInfoData reported = given;
        c.change(reported);
        EXPECT_EQ(owner.isAnotherProfilesLight(c.layer, 1, reported, layerFile), c.anotherProfiles);
    }
}
