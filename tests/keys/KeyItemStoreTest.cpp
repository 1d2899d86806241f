// The key-item store against real layer and macro files: the encodings it writes, what it refuses,
// the profile's macro copies over binding, rebinding, unbinding and Default; and the table of key
// functions the key-assignment page is built from.
#include "KeyItemStore.h"
#include "KeyFunctionTable.h"
#include "KeyTestFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace keytest;
using Result = KeyItemStore::Result;

namespace {

KeyItemTarget keyOf(const KeyFiles& files, int keyCode, const QString& name = QStringLiteral("A"),
                    int profile = 1) {
    KeyItemTarget t;
    t.profilePath = files.layer;
    t.profileIndex = profile;
    t.keyCode = keyCode;
    t.keyName = name;
    return t;
}

} // namespace

TEST(KeyItemStore, StoresOneItemPerKeyAndReadsItBack) {
    KeyFiles files;
    const KeyItemTarget a = keyOf(files, 4, QStringLiteral("A"));
    ASSERT_EQ(KeyItemStore::store(a, 3, "1", "1", "2"), Result::Stored);
    ASSERT_EQ(KeyItemStore::store(a, 3, "1", "1", "2"), Result::Stored);
    ASSERT_EQ(KeyItemStore::store(a, 5, "1", "1", "-1"), Result::Stored);
    EXPECT_EQ(files.itemCount(), 1) << "every store replaces the key's item";
    const KeyItem item = KeyItemStore::read(files.layer, 1, 4);
    ASSERT_TRUE(item.exists());
    EXPECT_EQ(item.keyCode, 4);
    EXPECT_EQ(item.keyName, "A");
    EXPECT_EQ(item.typeNumber(), 5);
    EXPECT_EQ(item.p1, "1");
    EXPECT_EQ(item.p2, "1");
    EXPECT_EQ(item.value, "-1");
    EXPECT_FALSE(KeyItemStore::read(files.layer, 2, 4).exists()) << "profile 2 is untouched";
    EXPECT_FALSE(KeyItemStore::read(files.layer, 1, 5).exists());

    // A name and a text outside Latin-1 come back as they were stored.
    const KeyItemTarget cjk = keyOf(files, 5, QString::fromUtf8("键盘"));
    ASSERT_EQ(KeyItemStore::store(cjk, 6, "1", "1", QString::fromUtf8("你好 😀\n")), Result::Stored);
    EXPECT_EQ(KeyItemStore::read(files.layer, 1, 5).keyName, QString::fromUtf8("键盘"));
    EXPECT_EQ(KeyItemStore::read(files.layer, 1, 5).value, QString::fromUtf8("你好 😀\n"));
}

TEST(KeyItemStore, RefusesWhatItCannotStoreWholeAndWritesNothing) {
    KeyFiles files;
    const QString longName = QString(22, QChar(0x952E)); // 66 bytes of UTF-8
    struct Case {
        const char* what;
        KeyItemTarget target;
        QString p2;
        QString value;
        Result expected;
    };
    KeyItemTarget noPath = keyOf(files, 4);
    noPath.profilePath.clear();
    const std::vector<Case> cases = {
        {"no key", keyOf(files, -1), "1", "2", Result::NoKey},
        {"no layer file", noPath, "1", "2", Result::NoProfile},
        {"missing file",
         [&] {
             auto t = keyOf(files, 4);
             t.profilePath += ".gone";
             return t;
         }(),
         "1", "2", Result::NoProfile},
        {"profile not in the file", keyOf(files, 4, "A", 7), "1", "2", Result::NoProfile},
        {"name over 63 bytes", keyOf(files, 4, longName), "1", "2", Result::TooLong},
        {"p2 over 7 bytes", keyOf(files, 4), "12345678", "2", Result::TooLong},
        {"value over 5119 bytes", keyOf(files, 4), "1", QString(5120, 'x'), Result::TooLong},
        {"value of 5119 bytes split by a character", keyOf(files, 4), "1",
         QString(5118, 'x') + QString::fromUtf8("é"), Result::TooLong},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyItemStore::store(c.target, 3, "1", c.p2, c.value), c.expected) << c.what;
        EXPECT_EQ(files.itemCount(), 0) << c.what;
    }
    EXPECT_EQ(KeyItemStore::store(keyOf(files, 4), 6, "1", "1", QString(5119, 'x')), Result::Stored)
        << "the largest value that fits";
    EXPECT_EQ(KeyItemStore::read(files.layer, 1, 4).value.size(), 5119);
}

TEST(KeyItemStore, BadStoredFieldsReadAsTheyStandWithoutAPage) {
    KeyFiles files;
    struct Case {
        const char* type;
        int typeNumber;
        int functionId;
    };
    const std::vector<Case> cases = {
        {"abc", KeyItem::unknownType, -1},
        {"", KeyItem::unknownType, -1},
        {"12", 12, -1},
        {"22x", 22, KeyFunctionTable::KeyboardLight},
        {"-5", -5, -1},
        {"9999999", 9999999, -1},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(CDravikXML_DeleteProFileMacroWithKeyInfoItem(files.layer.constData(), "1", "4", "A"), 0);
        ASSERT_EQ(CDravikXML_AddProFileMacroWithKeyInfoItem(files.layer.constData(), "1", "4", "A", c.type,
                                                            "", "x", ""),
                  0);
        const KeyItem item = KeyItemStore::read(files.layer, 1, 4);
        ASSERT_TRUE(item.exists()) << c.type;
        EXPECT_EQ(item.typeNumber(), c.typeNumber) << c.type;
        EXPECT_EQ(KeyFunctionTable::idForStoredType(item.typeNumber()), c.functionId) << c.type;
        EXPECT_EQ(KeyItem::number(item.p2), 0) << c.type;
    }
    EXPECT_FALSE(KeyItemStore::read(files.layer, 1, 5).exists());
    EXPECT_FALSE(KeyItemStore::read(QByteArray(), 1, 4).exists());
    EXPECT_FALSE(KeyItemStore::read(files.layer, 1, -1).exists());
}

TEST(KeyItemStore, MacroCopyLivesFromTheFirstBindingToTheLastRemoval) {
    KeyFiles files;
    files.writeMacro(3, taps(4, 2));
    files.writeMacro(5, taps(5, 1));
    const KeyItemTarget a = keyOf(files, 4, "A"), b = keyOf(files, 5, "B"), c = keyOf(files, 6, "C");

    // Bind: the first key that plays macro 3 copies it into the profile.
    ASSERT_EQ(KeyItemStore::store(a, 1, "1", "1", "3"), Result::Stored);
    EXPECT_EQ(files.copyEvents(3), 4);
    EXPECT_EQ(files.copyEvents(3, "2"), -1) << "only the key's own profile";

    // A second key binds the same macro after it was edited: the copy stays as it was made.
    files.writeMacro(3, taps(4, 3));
    ASSERT_EQ(KeyItemStore::store(b, 1, "5", "2", "3"), Result::Stored);
    EXPECT_EQ(files.copyEvents(3), 4);

    // Rebind A to macro 5: macro 5 is copied, macro 3 still has B.
    ASSERT_EQ(KeyItemStore::store(a, 1, "1", "3", "5"), Result::Stored);
    EXPECT_EQ(files.copyEvents(5), 2);
    EXPECT_EQ(files.copyEvents(3), 4);

    // Unbind B on another page: the copy is not the Disable page's to touch; the next first
    // binding of macro 3 refreshes it from the macro file.
    ASSERT_EQ(KeyItemStore::store(b, 5, "1", "1", "-1"), Result::Stored);
    EXPECT_EQ(files.copyEvents(3), 4);
    ASSERT_EQ(KeyItemStore::store(c, 1, "1", "1", "3"), Result::Stored);
    EXPECT_EQ(files.copyEvents(3), 6);

    // A multimedia item whose value equals a macro index keeps every copy on Default.
    ASSERT_EQ(KeyItemStore::store(b, 3, "1", "1", "3"), Result::Stored);
    ASSERT_EQ(KeyItemStore::remove(b), Result::Stored);
    EXPECT_EQ(files.copyEvents(3), 6);

    // Default on the last key of each macro drops that macro's copy with the item.
    ASSERT_EQ(KeyItemStore::store(b, 1, "1", "1", "5"), Result::Stored);
    ASSERT_EQ(KeyItemStore::remove(a), Result::Stored);
    EXPECT_EQ(files.copyEvents(5), 2) << "B still plays macro 5";
    ASSERT_EQ(KeyItemStore::remove(b), Result::Stored);
    EXPECT_EQ(files.copyEvents(5), -1);
    ASSERT_EQ(KeyItemStore::remove(c), Result::Stored);
    EXPECT_EQ(files.copyEvents(3), -1);
    EXPECT_EQ(files.itemCount(), 0);

    // Default on a key without an item changes nothing and succeeds; without a key it is refused.
    EXPECT_EQ(KeyItemStore::remove(a), Result::Stored);
    EXPECT_EQ(KeyItemStore::remove(keyOf(files, -1)), Result::NoKey);
}

TEST(KeyItemStore, BindingAMacroTheMacroFileNoLongerHoldsWritesNothing) {
    KeyFiles files;
    files.writeMacro(1, taps(4, 1));
    const KeyItemTarget a = keyOf(files, 4);
    ASSERT_EQ(KeyItemStore::store(a, 5, "1", "1", "-1"), Result::Stored);
    EXPECT_EQ(KeyItemStore::store(a, 1, "1", "1", "2"), Result::MacroMissing);
    EXPECT_EQ(KeyItemStore::read(files.layer, 1, 4).typeNumber(), 5) << "the old item stays";
    EXPECT_EQ(files.copyEvents(2), -1);
}

TEST(KeyFunctionTable, StoredTypesOpenTheirPages) {
    // type -> function id, from the key-assignment page's table of stored types.
    const std::vector<std::pair<int, int>> expected = {
        {0, 2},   {1, 1},   {2, 7},   {3, 6},   {4, 3},   {5, 5},   {6, 4},   {7, 10},
        {8, 8},   {9, 9},   {19, 19}, {20, 20}, {21, 20}, {22, 20}, {23, 20}, {24, 20},
        {25, 20}, {26, 20}, {27, 20}, {30, 30}, {31, 30}, {32, 30}, {33, 30}, {34, 30}};
    for (int type = -3; type <= 40; ++type) {
        int id = -1;
        for (const auto& e : expected)
            if (e.first == type)
                id = e.second;
        EXPECT_EQ(KeyFunctionTable::idForStoredType(type), id) << "type " << type;
    }
}

TEST(KeyFunctionTable, EveryFunctionHasItsButtonStackPageAndCode) {
    struct Row {
        int id;
        const char* button;
        const char* stackPage;
        int functionCode;
        bool toast;
        bool cancel;
    };
    const std::vector<Row> rows = {
        {0, "toolButton_Default", "page_Default", 10, true, false},
        {1, "toolButton_Macro", "page_Macro", 0, true, false},
        {2, "toolButton_RemapKey", "page_RemapKey", 1, false, false},
        {3, "toolButton_Mouse", "page_Mouse", 4, true, false},
        {4, "toolButton_Text", "page_Text", 6, true, true},
        {5, "toolButton_Disable", "page_Disable", 5, true, true},
        {6, "toolButton_Multimedia", "page_Multimedia", 3, true, false},
        {7, "toolButton_CombinationKey", "page_CombinationKey", 2, false, false},
        {9, "toolButton_Shortcuts", "page_Shortcuts", 9, true, false},
        {10, "toolButton_SwitchProfile", "page_SwitchProfile", 7, true, false},
        {8, "toolButton_OpenApp", "page_OpenApp", 8, true, false},
        {20, "toolButton_KBLightAbout", "page_KeyboardLightAbout", 20, true, false},
        {30, "toolButton_SideLightAbout", "page_SideLightAbout", 30, true, false},
        {19, "toolButton_KeyConfigFunction", "page_KeyConfigFunctionAbout", 19, true, false},
    };
    ASSERT_EQ(KeyFunctionTable::all().size(), int(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const KeyFunction& f = KeyFunctionTable::all().at(int(i));
        EXPECT_EQ(f.id, rows[i].id) << "row order " << i;
        EXPECT_STREQ(f.button, rows[i].button);
        EXPECT_STREQ(f.stackPage, rows[i].stackPage);
        EXPECT_EQ(f.functionCode, rows[i].functionCode) << f.button;
        EXPECT_EQ(f.toastOnSave, rows[i].toast) << f.button;
        EXPECT_EQ(f.cancelGoesHome, rows[i].cancel) << f.button;
        EXPECT_EQ(KeyFunctionTable::byId(f.id), &f);
    }
    EXPECT_EQ(KeyFunctionTable::byId(11), nullptr);
    EXPECT_EQ(KeyFunctionTable::byId(-1), nullptr);
}
