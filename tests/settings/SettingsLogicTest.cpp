// The settings dialog's plain logic: the language table (list position, stored number, the name a
// chosen text is matched by) and the firmware information (titles, texts, order, duplicates),
// the latter read from software keyboards through the maker SDK.
#include "FirmwareInfoList.h"
#include "SettingsLanguages.h"
#include "SimRig.h"
#include "dravik_sdk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <list>
#include <string>

namespace {

TEST(SettingsLanguages, TheListItsStoredNumbersAndTheNamesChoicesAreMatchedBy) {
    const struct {
        int position;
        const char* text;
        int stored;
    } table[] = {
        {0, "简体中文", 1},
        {1, "English", 3},
        {2, "繁體中文", 2},
        {3, "한국어", 5},
        {4, "Русский", 6},
        {5, "日本語", 4},
        {6, "Español", 8},
        {7, "Português", 9},
        {8, "Deutsch", 10},
        {9, "Italiano", 11},
        {10, "Polski", 12},
        {11, "Français", 13},
        {12, "\u00a0عربي \u060c", 7},
        {13, "Україна", 14},
        {14, "Čeština", 15},
    };
    const QStringList items = SettingsLanguages::itemTexts();
    ASSERT_EQ(items.size(), 15);
    for (const auto& row : table) {
        SCOPED_TRACE(row.position);
        EXPECT_EQ(items.at(row.position), QString::fromUtf8(row.text));
        EXPECT_EQ(SettingsLanguages::storedIndexAt(row.position), row.stored);
        EXPECT_EQ(SettingsLanguages::positionOf(row.stored), row.position);
        EXPECT_EQ(SettingsLanguages::indexForItemText(items.at(row.position)), row.stored);
    }
    // Stored numbers outside 1-15 show Simplified Chinese; a text naming no language stores 1.
    for (int outside : {-1, 0, 16, 99})
        EXPECT_EQ(SettingsLanguages::positionOf(outside), 0) << outside;
    EXPECT_EQ(SettingsLanguages::indexForItemText(QStringLiteral("Klingon")), 1);
    // The first name in stored order wins when a text holds two.
    EXPECT_EQ(SettingsLanguages::indexForItemText(QStringLiteral("English / 日本語")), 3);
}

TEST(FirmwareInfoList, ARowShowsTheTitleFromItsFirstDash) {
    const struct {
        const char* title;
        const char* shown;
    } table[] = {
        {"A-B-C", "B-C"},
        {"CVK32F101keyboard3F21,T41RGB", "CVK32F101keyboard3F21,T41RGB"},
        {"ABC-", ""},
        {"-lead", "lead"},
    };
    for (const auto& row : table)
        EXPECT_EQ(FirmwareInfoList::shownTitle(QString::fromUtf8(row.title)), QString::fromUtf8(row.shown))
            << row.title;
}

TEST(FirmwareInfoList, TitleAndTextFromTheFirmwareRecord) {
    firmwareStu firmware{};
    std::strcpy(firmware.chip, "CVK32F1");
    std::strcpy(firmware.number, "01");
    std::strcpy(firmware.kind, "keyboard");
    std::strcpy(firmware.code, "3F21");
    std::strcpy(firmware.model, "T41RGB");
    std::strcpy(firmware.reserved320, "not read");
    std::strcpy(firmware.version, "V1.2");
    EXPECT_EQ(FirmwareInfoList::title(firmware), "CVK32F101keyboard3F21,T41RGB");
    EXPECT_EQ(FirmwareInfoList::text(firmware), "V1.2---") << "an empty build time still gets its dashes";
    std::strcpy(firmware.buildTime, "Mar 26 2020,20:50:50");
    EXPECT_EQ(FirmwareInfoList::text(firmware), "V1.2---Mar 26 2020,20:50:50");
}

// Two keyboards of one model have one title: one row, with the text of the keyboard that came later
// in the SDK's list; the rows follow the titles, not the SDK's order.
TEST(FirmwareInfoList, SoftwareKeyboardsGiveOneRowPerTitleInTitleOrderTheLaterDuplicateWinning) {
    SimRig keyboards;
    ASSERT_TRUE(keyboards.add("kb-a", "T41RGB", QStringList{"--fw-version", "V1.10"}));
    ASSERT_TRUE(keyboards.add("kb-b", "T41RGB", QStringList{"--fw-version", "V2.20"}));
    ASSERT_TRUE(keyboards.add("rx", "Q28MVBTRGB", QStringList{"--fw-version", "V3.30", "--receiver"}));
    std::list<std::string> paths;
    CDravikHid_GetHidInfoList(&paths);
    QStringList t41Order;
    for (const std::string& path : paths)
        if (path.rfind("sim:kb-", 0) == 0)
            t41Order << QString::fromStdString(path);
    ASSERT_EQ(t41Order.size(), 2);

    const QMap<QString, QString> info = FirmwareInfoList::collect();
    ASSERT_EQ(info.size(), 2) << QStringList(info.keys()).join(" | ").toStdString();
    const QStringList titles = info.keys();
    QStringList sorted = titles;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(titles, sorted);
    QString t41Title;
    QString receiverTitle;
    for (const QString& title : titles) {
        if (title.endsWith(",T41RGB"))
            t41Title = title;
        if (title.endsWith(",Q28MVBTRGB"))
            receiverTitle = title;
    }
    ASSERT_FALSE(t41Title.isEmpty());
    ASSERT_FALSE(receiverTitle.isEmpty());
    const QString later = t41Order.last() == "sim:kb-a" ? "V1.10" : "V2.20";
    EXPECT_EQ(info.value(t41Title), later + "---");
    EXPECT_EQ(info.value(receiverTitle), "V3.30---");

    // A path the SDK cannot read is left out; the others are read as before.
    EXPECT_EQ(FirmwareInfoList::collect({"sim:nobody", t41Order.first()}).size(), 1);
}

} // namespace
