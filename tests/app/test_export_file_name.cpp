// Export files: names made of the user's names, as much of the name as the file system takes, cut
// only between whole characters; and the reason told when one could not be written.
#include "DExportFailure.h"
#include "DExportFileName.h"
#include "Utf8FileNames.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

QString times(const QString& piece, int count) {
    QString out;
    for (int i = 0; i < count; ++i)
        out += piece;
    return out;
}

int bytes(const QString& text) {
    return QFile::encodeName(text).size();
}

TEST(ExportFileNames, ANameKeepsItsOrderAndIsCutAtAWholeCharacterSoThatItAndItsSuffixFitTheNameLimit) {
    const Utf8FileNames utf8;
    const QString cyrillic = QString::fromUtf8("ж");            // 2 bytes
    const QString cjk = QString::fromUtf8("中");                // 3 bytes
    const QString pair = QString::fromUtf8("\xf0\x9f\x8e\xae"); // 4 bytes, a surrogate pair
    const QString accented = QString::fromUtf8("e\xcc\x81");    // e and a combining acute, 3 bytes
    const QString rlo = QString(QChar(0x202E));
    QString everyDirectionControl;
    for (char16_t u :
         {0x061C, 0x200E, 0x200F, 0x202A, 0x202B, 0x202C, 0x202D, 0x202E, 0x2066, 0x2067, 0x2068, 0x2069})
        everyDirectionControl += QChar(u);
    const QString rtlLetters =
        QString::fromUtf8("\xd9\x85\xd9\x84\xd9\x81 \xd7\xa2\xd7\x91"); // Arabic, Hebrew
    // A family emoji held together by zero-width joiners, and a Persian word with a non-joiner.
    const QString joined =
        QString::fromUtf8("\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9 "
                          "\xd9\x85\xdb\x8c\xe2\x80\x8c\xd8\xae\xd9\x88\xd8\xa7\xd9\x87\xd9\x85");
    struct Case {
        const char* what;
        QString name;
        QString file; // without ".xml"
    };
    const Case cases[] = {
        {"Latin, 63 bytes", times(QStringLiteral("a"), 63), times(QStringLiteral("a"), 63)},
        {"Latin, 251 bytes: with .xml exactly 255", times(QStringLiteral("a"), 251),
         times(QStringLiteral("a"), 251)},
        {"Latin, 252 bytes", times(QStringLiteral("a"), 252), times(QStringLiteral("a"), 251)},
        {"Latin, 639 bytes", times(QStringLiteral("a"), 639), times(QStringLiteral("a"), 251)},
        {"Cyrillic, 63 bytes", times(cyrillic, 31) + QStringLiteral("a"),
         times(cyrillic, 31) + QStringLiteral("a")},
        {"Cyrillic, 250 bytes", times(cyrillic, 125), times(cyrillic, 125)},
        {"Cyrillic, 639 bytes", times(cyrillic, 319) + QStringLiteral("a"), times(cyrillic, 125)},
        {"CJK, 63 bytes", times(cjk, 21), times(cjk, 21)},
        {"CJK, 250 bytes", times(cjk, 83) + QStringLiteral("a"), times(cjk, 83) + QStringLiteral("a")},
        {"CJK, 639 bytes", times(cjk, 213), times(cjk, 83)},
        {"CJK after one Latin letter, 640 bytes", QStringLiteral("a") + times(cjk, 213),
         QStringLiteral("a") + times(cjk, 83)},
        {"surrogate pairs, 639 bytes", times(pair, 159) + QStringLiteral("abc"), times(pair, 62)},
        {"combining marks, 639 bytes", times(accented, 213), times(accented, 83)},
        {"cleaned first, then cut", QStringLiteral("..") + times(cjk, 100),
         QStringLiteral("__") + times(cjk, 83)},
        // Direction controls would show the name in another order than it has, "photo<RLO>gnp.exe"
        // as "photoexe.png": they are left out, and nothing else of the name.
        {"a right-to-left override", QStringLiteral("photo") + rlo + QStringLiteral("gnp.exe"),
         QStringLiteral("photognp.exe")},
        {"every direction control", QStringLiteral("a") + everyDirectionControl + QStringLiteral("b"),
         QStringLiteral("ab")},
        {"only direction controls", everyDirectionControl, QStringLiteral("_")},
        {"direction controls before leading dots", rlo + QStringLiteral("..x"), QStringLiteral("__x")},
        {"left out, then cut", times(rlo + QStringLiteral("a"), 300), times(QStringLiteral("a"), 251)},
        {"right-to-left letters stay", rtlLetters, rtlLetters},
        {"joiners stay", joined, joined},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = DExportFileName::forName(c.name);
        EXPECT_EQ(file, c.file) << bytes(file) << " bytes";
        EXPECT_LE(bytes(file + QStringLiteral(".xml")), DExportFileName::maxBytes);
        EXPECT_EQ(DExportFileName::pathFor(QStringLiteral("/x"), c.name),
                  QStringLiteral("/x/") + c.file + ".xml");
    }
    // A longer suffix leaves less of the name.
    EXPECT_EQ(DExportFileName::forName(times(QStringLiteral("a"), 300), QStringLiteral(".profile.xml")),
              times(QStringLiteral("a"), 243));
}

// The user can mend only what the notice names: every system error an export meets reads as the
// reason behind it.
TEST(ExportFailures, EachSystemErrorReadsAsTheReasonTheUserCanMend) {
    const QString diskFull = QStringLiteral("The disk is full");
    const QString folder = QStringLiteral("The folder does not exist or cannot be written");
    const QString tooLong = QStringLiteral("The file path is too long");
    const QString notWritten = QStringLiteral("The file could not be written");
    struct Case {
        const char* what;
        int error;
        QString says;
    };
    const Case cases[] = {
        {"ENOSPC", ENOSPC, diskFull},
        {"EDQUOT: a full quota", EDQUOT, diskFull},
        {"EFBIG", EFBIG, diskFull},
        {"EROFS: a read-only file system", EROFS, folder},
        {"EACCES", EACCES, folder},
        {"EPERM", EPERM, folder},
        {"ENOENT", ENOENT, folder},
        {"ENOTDIR", ENOTDIR, folder},
        {"ENAMETOOLONG", ENAMETOOLONG, tooLong},
        {"EISDIR: a folder of that name", EISDIR, notWritten},
        {"EIO", EIO, notWritten},
        {"no system error", 0, notWritten},
        {"an unknown number", 99999, notWritten},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DExportFailure::text(DExportFailure::fromError(c.error)), c.says) << c.what;
}

} // namespace
