// The note of which layer and profile a keyboard's light was last given for.
#include "DLightOwner.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
