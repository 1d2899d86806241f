// A supported model without a key-layout file, shown by the device page against software keyboards:
// the view has no keys, and the data object keeps a null key frame and empty key tables instead of
// the frame the view built (other parts read those tables and would reach keys that are not there).
// The model exists only in this test's own model table, which the keyboards and the SDK both read.
#include "DDataManager.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "SimRig.h"
#include "WaitUntil.h"
#include "hidDeviceJoinFrame.h"
#include "keySelectFrame.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The program's model table plus "NL61RGB", a wired keyboard no layout file is written for.
bool useTableWithModelWithoutLayout(const QTemporaryDir& dir) {
    QFile builtin(QStringLiteral(CORVYN_MODEL_TABLE_JSON));
    if (!builtin.open(QIODevice::ReadOnly))
        return false;
    QJsonObject table = QJsonDocument::fromJson(builtin.readAll()).object();
    QJsonArray models = table.value("models").toArray();
    models.append(QJsonObject{{"model", "NL61RGB"},
                              {"product", "Corvyn NL61"},
                              {"device", "NL61 RGB"},
                              {"keys", 61},
                              {"sideLeds", 0},
                              {"interface", 1},
                              {"usagePage", 65280},
                              {"usage", 1},
                              {"deviceType", "keyboard"},
                              {"wired", QJsonObject{{"vid", "3A5C"}, {"pid", "01F1"}}}});
    table.insert("models", models);
    QFile file(dir.filePath("models.json"));
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(table).toJson()) <= 0)
        return false;
    file.close();
    // Read once per process by the SDK, and inherited by the software keyboards.
    qputenv("CORVYN_MODEL_TABLE", QFile::encodeName(file.fileName()));
    return true;
}

DDeviceListItem* tileOf(const DDevicePage& page, const char* hidPath) {
    for (DDeviceListItem* tile : page.listItems())
        if (QByteArray(tile->getHidInfo().hidPath) == hidPath)
            return tile;
    return nullptr;
}

TEST(DevicePageNoLayout, AModelWithoutLayoutLeavesTheDataObjectWithoutKeyFrameAndKeys) {
    QTemporaryDir tableDir;
    ASSERT_TRUE(tableDir.isValid());
    ASSERT_TRUE(useTableWithModelWithoutLayout(tableDir));
    SimRig rig;
    ASSERT_TRUE(rig.add("a1", "T41RGB"));
    ASSERT_TRUE(rig.add("b1", "NL61RGB"));
    DDevicePage page;
    DDataManager* data = DDataManager::getInstance();
    auto shown = [&](const char* key) {
        return page.deviceList().currentKey() == key && page.getCurrentLink() != nullptr &&
               !page.deviceList().hotPlugBusy() && !page.deviceList().deviceSwitching() &&
               page.keyboardView() != nullptr;
    };
    ASSERT_TRUE(waitUntil([&] { return shown("sim:a1") && tileOf(page, "sim:b1") != nullptr; }));
    ASSERT_NE(data->getKeySelectFrame(), nullptr) << "a model with a layout publishes its key frame";
    ASSERT_FALSE(data->getKeyButtonList().isEmpty());

    QTest::mousePress(tileOf(page, "sim:b1"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return shown("sim:b1"); }));
    EXPECT_TRUE(page.keyboardView()->getKeyLayer()->getKeyButtonList().isEmpty());
    EXPECT_EQ(data->getKeySelectFrame(), nullptr);
    EXPECT_TRUE(data->getKeyButtonList().isEmpty());
    EXPECT_TRUE(data->getKeyButtonMap().isEmpty());
    // The tabs still switch without keys to act on.
    page.onCurIndexChangedMainPage(1);
    page.onCurIndexChangedMainPage(0);
    EXPECT_EQ(data->getKeySelectFrame(), nullptr);

    QTest::mousePress(tileOf(page, "sim:a1"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return shown("sim:a1"); }));
    EXPECT_EQ(data->getKeySelectFrame(), page.keyboardView()->getKeyLayer());
    EXPECT_FALSE(data->getKeyButtonMap().isEmpty());
}

} // namespace
