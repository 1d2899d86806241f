// A name field that takes no more UTF-8 bytes of a name than its store keeps: typed letters of two
// bytes (Ukrainian), three-byte characters (Chinese), four-byte characters and a paste stop at the limit,
// nothing is split, and a name that came from elsewhere is cut between characters as a reader sees them.
#include "NameFieldValidator.h"
#include "TypedText.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

const QString kYi = QString::fromUtf8("ї");                  // 2 bytes
const QString kFire = QString::fromUtf8("\xf0\x9f\x94\xa5"); // 4 bytes, two UTF-16 units
const QString kAcute = QString::fromUtf8("e\xcc\x81");       // e and a combining accent, 3 bytes
const QChar kHan(0x4E8C); // 二, 3 bytes in one UTF-16 unit: the most a unit takes
const QString kUkrainian = QString::fromUtf8("Налаштування світла для вечірньої гри у темряві"); // 46 letters

} // namespace

TEST(NameFieldValidator, TypingAndPastingStopAtTheStoredBytes) {
    QLineEdit field;
    field.setValidator(new NameFieldValidator(63, &field));
    testsupport::typeText(&field, kUkrainian);
    // The editor holds what the store keeps: 31 two-byte letters and the blanks between them.
    EXPECT_LE(field.text().toUtf8().size(), 63);
    EXPECT_GE(field.text().toUtf8().size(), 62) << "it took what fits";
    const QString fits = NameFieldValidator::cut(kUkrainian, 63);
    EXPECT_LT(fits.size(), kUkrainian.size());
    EXPECT_TRUE(field.text().startsWith(fits)) << field.text().toStdString();

    // Three-byte characters, one UTF-16 unit each: typing stops at 21 of them.
    QLineEdit chinese;
    chinese.setValidator(new NameFieldValidator(63, &chinese));
    testsupport::typeText(&chinese, QString(30, kHan));
    EXPECT_EQ(chinese.text(), QString(21, kHan));

    // At 62 bytes a two-byte letter still fits, a four-byte character does not, and a paste that
    // would pass the limit is refused whole rather than cut into.
    field.setText(QString(62, QLatin1Char('a')));
    field.end(false);
    field.insert(kFire);
    EXPECT_EQ(field.text(), QString(62, QLatin1Char('a')));
    field.insert(QStringLiteral("bc"));
    EXPECT_EQ(field.text(), QString(62, QLatin1Char('a')));
    testsupport::typeText(&field, kYi);
    EXPECT_EQ(field.text(), QString(62, QLatin1Char('a')));
    QTest::keyClick(&field, Qt::Key_Backspace);
    testsupport::typeText(&field, kYi);
    EXPECT_EQ(field.text(), QString(61, QLatin1Char('a')) + kYi);
    EXPECT_EQ(field.text().toUtf8().size(), 63);

    // Editing inside the name counts the whole name.
    field.home(false);
    QTest::keyClick(&field, Qt::Key_X);
    EXPECT_EQ(field.text(), QString(61, QLatin1Char('a')) + kYi);
}

TEST(NameFieldValidator, NamesFromElsewhereAreCutBetweenCharacters) {
    struct Case {
        QString name;
        int maxBytes;
        QString kept;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("Jump"), 63, QStringLiteral("Jump")},
        {QString(63, QLatin1Char('a')), 63, QString(63, QLatin1Char('a'))},
        {QString(70, QLatin1Char('a')), 63, QString(63, QLatin1Char('a'))},
        {QString(62, QLatin1Char('a')) + kYi, 63, QString(62, QLatin1Char('a'))},
        {QString(61, QLatin1Char('a')) + kYi, 63, QString(61, QLatin1Char('a')) + kYi},
        {QString(60, QLatin1Char('a')) + kFire, 63, QString(60, QLatin1Char('a'))},
        {QString(59, QLatin1Char('a')) + kFire + kFire, 63, QString(59, QLatin1Char('a')) + kFire},
        // A letter and its accent stay together.
        {QString(61, QLatin1Char('a')) + kAcute, 63, QString(61, QLatin1Char('a'))},
        {QString(60, QLatin1Char('a')) + kAcute, 63, QString(60, QLatin1Char('a')) + kAcute},
        {QString(400, kYi.at(0)), 639, QString(319, kYi.at(0))},
        // Three bytes a character: 21 fit in 63, the 22nd does not.
        {QString(21, kHan), 63, QString(21, kHan)},
        {QString(22, kHan), 63, QString(21, kHan)},
        {QString(61, QLatin1Char('a')) + kHan, 63, QString(61, QLatin1Char('a'))},
        {QString(60, QLatin1Char('a')) + kHan, 63, QString(60, QLatin1Char('a')) + kHan},
        {QString(214, kHan), 639, QString(213, kHan)},
        {QString(), 63, QString()},
    };
    for (const Case& c : cases) {
        const QString kept = NameFieldValidator::cut(c.name, c.maxBytes);
        EXPECT_EQ(kept, c.kept) << c.name.toStdString();
        EXPECT_LE(kept.toUtf8().size(), c.maxBytes);
        EXPECT_EQ(NameFieldValidator::fits(c.name, c.maxBytes), kept == c.name) << c.name.toStdString();
    }
}
