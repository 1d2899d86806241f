// The lighting tab of the device page against a software keyboard: a click on a mode reaches the
// keyboard byte for byte (its state holds the setting bytes it was sent) and its later light
// inquiry returns it; a light change made on the keyboard shows up on the page and in the profile; a
// painted custom light reaches its device slot with its 132 colours.
#include "CustomLightPackets.h"
#include "DCustomLightList.h"
#include "DCustomLightListItem.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDevicePage.h"
#include "DLightsConfigPage.h"
#include "LightProfileFile.h"
#include "SimRig.h"
#include "WaitUntil.h"
#include "dragShowArea.h"
#include "dravik_sdk.h"
#include "hidDeviceJoinFrame.h"
#include "keyboardButCustom.h"
#include "lightDealMain.h"
#include "sliderCustomWidget.h"

#include <QAbstractButton>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class LightTab : public ::testing::Test {
protected:
    void SetUp() override {
        QDir(DDataManager::getInstance()->getUserConfigDir() + "/T41RGB").removeRecursively();
        ASSERT_TRUE(rig.add("w1", "T41RGB"));
        page = std::make_unique<DDevicePage>();
        page->resize(1280, 700);
        ASSERT_TRUE(waitUntil([&] {
            return page->getCurrentLink() && !page->deviceList().hotPlugBusy() &&
                   !page->currentProfilePath().isEmpty();
        }));
        lights = page->lightsPage();
        file = page->currentProfilePath();
    }

    // The keyboard's light setting as its state holds it, in report order (bytes 6 to 17).
    QList<int> keyboardLight(const char* which = "kbLight") {
        const QString reply = rig.control("w1", "dump");
        const QJsonObject light = QJsonDocument::fromJson(reply.mid(3).toUtf8()).object()[which].toObject();
        QList<int> out{light["ledType"].toInt(), light["brightness"].toInt(), light["speed"].toInt()};
        for (const char* colour : {"top", "bottom"}) {
            for (const QJsonValue v : light[colour].toArray())
                out << v.toInt();
        }
        out << light["direction"].toInt() << light["fullColour"].toInt() << light["extra"].toInt();
        return out;
    }

    QAbstractButton* button(const char* name) const { return lights->findChild<QAbstractButton*>(name); }

    colorInfoData stored(int target, int mode) const {
        return lighttest::storedItem(file, QByteArray::number(page->currentProfileIndex()), target, mode);
    }

    SimRig rig;
    std::unique_ptr<DDevicePage> page;
    DLightsConfigPage* lights = nullptr;
    QByteArray file;
};

} // namespace

TEST_F(LightTab, AClickReachesTheKeyboardAndItsLaterInquiryReturnsIt) {
    page->onCurIndexChangedMainPage(1);
    // The profile opens on its Wave item (the keyboard's own setting, stored by the link); opening
    // the tab sends it.
    EXPECT_EQ(lights->keyboardMode(), 2);
    const colorInfoData wave = stored(0, 2);
    const QList<int> waveBytes{2,
                               wave.brightness - 1,
                               wave.speed - 1,
                               wave.topR,
                               wave.topG,
                               wave.topB,
                               wave.bottomR,
                               wave.bottomG,
                               wave.bottomB,
                               wave.direction,
                               wave.fullColor,
                               wave.extra};
    EXPECT_TRUE(waitUntil([&] { return keyboardLight() == waveBytes; }));

    button("toolButton_Radar")->click();
    emit lights->brightnessSlider()->sigBackCurrentPositionNum(4);
    emit lights->speedSlider()->sigBackCurrentPositionNum(0);
    button("pushButton_UnCW")->click();
    const QList<int> expected{4, 4, 0, 255, 0, 0, 0, 0, 0, 7, 1, 0};
    EXPECT_TRUE(waitUntil([&] { return keyboardLight() == expected; }));
    EXPECT_EQ(page->engine()->keyboardColorInfo().direction, 7) << "the device page passed it on";

    // The keyboard answers a light inquiry with what it holds; the link stores it as the item.
    page->getCurrentLink()->reinquireLightConfig();
    EXPECT_TRUE(waitUntil([&] { return stored(0, 4).speed == 1; }));
    EXPECT_EQ(stored(0, 4).brightness, 5);
    EXPECT_EQ(stored(0, 4).direction, 7);
}

TEST_F(LightTab, AChangeMadeOnTheKeyboardShowsOnThePageAndInTheProfile) {
    page->onCurIndexChangedMainPage(1);
    ASSERT_EQ(lights->keyboardMode(), 2);
    // Ripple, brightness 1 (step 2), speed 3 (step 4), top 10 20 30, bottom 0 0 255, outwards, no full
    // colour.
    ASSERT_TRUE(rig.control("w1", "light kb 0801030a141e0000ff040000").startsWith("ok"));
    EXPECT_TRUE(waitUntil([&] { return lights->keyboardMode() == 8; }));
    EXPECT_TRUE(button("toolButton_Ripple")->isChecked());
    EXPECT_EQ(lights->findChild<QLabel*>("label_LightMode")->text(), "Ripple");
    const colorInfoData shown = lights->currentColorInfo();
    EXPECT_EQ(shown.brightness, 2);
    EXPECT_EQ(shown.speed, 4);
    EXPECT_EQ(shown.topG, 20);
    EXPECT_EQ(shown.bottomB, 255);
    EXPECT_EQ(shown.fullColor, 0);
    EXPECT_EQ(stored(0, 8).topB, 30);
    EXPECT_EQ(CDravikXML_SelectProFileMouseLightTypeUsingIndex(
                  file.constData(), QByteArray::number(page->currentProfileIndex()), 0),
              8);
}

TEST_F(LightTab, APaintedCustomLightLandsInItsDeviceSlot) {
    page->onCurIndexChangedMainPage(1);
    button("toolButton_CustomLed")->click();
    // The profile's custom light in slot 1 becomes current.
    DCustomLightListItem* slotOne = nullptr;
    for (DCustomLightListItem* row : lights->customLights()->rows()) {
        if (row->getUsingFlagIndex() == 1)
            slotOne = row;
    }
    ASSERT_NE(slotOne, nullptr) << "a new profile gives two custom lights the device slots";
    QTest::mousePress(slotOne, Qt::LeftButton);
    ASSERT_EQ(lights->deviceSlot(), 1);

    // Every key selected, then painted red from the palette.
    page->show();
    hidDeviceJoinFrame* view = page->keyboardView();
    ASSERT_TRUE(stepUntil([&] { view->selectRect(0, 0, 4000, 4000); },
                          [&] { return !view->getSelectedKeyList().isEmpty(); }));
    ASSERT_FALSE(view->getSelectedKeyList().isEmpty());
    QTest::mousePress(lights->findChild<QLabel*>("label_Color01"), Qt::LeftButton);

    QList<QColor> colours;
    for (keyboardButCustom* key : DDataManager::getInstance()->getKeyButtonList())
        colours.append(key ? key->getCustomLightColor() : QColor(0, 0, 0));
    const QVector<QColor> grid = customlight::grid(colours);
    QByteArray expected;
    for (const QColor& c : grid)
        expected.append(char(c.red())).append(char(c.green())).append(char(c.blue()));
    ASSERT_EQ(expected.size(), 396);
    ASSERT_GE(expected.count(QByteArray("\xff\x00\x00", 3)), view->getSelectedKeyList().size() / 2);

    const auto slot = [&](int i) {
        const QString reply = rig.control("w1", "dump");
        const QJsonArray custom = QJsonDocument::fromJson(reply.mid(3).toUtf8()).object()["custom"].toArray();
        return QByteArray::fromHex(custom[i].toString().toLatin1());
    };
    EXPECT_TRUE(waitUntil([&] { return slot(1) == expected; })) << slot(1).toHex().toStdString();
    EXPECT_NE(slot(0), expected) << "slot 0 keeps its own light";
    // The painted colours are the profile's custom light too.
    std::list<customLightDataInfo> keys;
    CDravikXML_ProFileCustomLightInfoSelectAll(file.constData(),
                                               QByteArray::number(page->currentProfileIndex()).constData(),
                                               slotOne->getIndex().toUtf8().constData(), &keys);
    EXPECT_FALSE(keys.empty());
    for (const customLightDataInfo& k : keys)
        EXPECT_EQ(QColor(k.R, k.G, k.B), grid[k.row * 22 + k.column]) << k.row << " " << k.column;
}

// Keys painted one at a time, each after the preview has darkened the ones before by the brightness:
// the device slot holds every key as painted, as the profile does, while the colour stream carries
// them all darkened alike.
TEST_F(LightTab, KeysPaintedOneAtATimeAllReachTheSlotAsPainted) {
    page->show();
    page->onCurIndexChangedMainPage(1);
    button("toolButton_CustomLed")->click();
    ASSERT_EQ(lights->deviceSlot(), 0) << "a new profile gives a custom light slot 0";
    hidDeviceJoinFrame* view = page->keyboardView();
    auto* drag = page->findChild<dragShowArea*>();
    ASSERT_NE(drag, nullptr);
    lightDealMain* engine = page->engine();
    const QColor yellow(255, 255, 0);
    // Z, X, C and V by their key codes.
    const QList<keyboardButCustom*> keys{DDataManager::getInstance()->getKeyButtonMap().value(29),
                                         DDataManager::getInstance()->getKeyButtonMap().value(27),
                                         DDataManager::getInstance()->getKeyButtonMap().value(6),
                                         DDataManager::getInstance()->getKeyButtonMap().value(25)};
    for (keyboardButCustom* key : keys) {
        ASSERT_NE(key, nullptr);
        // The key alone selected, as a click on it on the overlay selects it, then painted yellow.
        view->selectRect(0, 0, 0, 0);
        const QPoint at = drag->mapFromGlobal(key->mapToGlobal(key->rect().center()));
        emit drag->sigDragShowAreaMouseMovePoint(at.x(), at.y());
        emit drag->sigDragAreaMousePressOrRelease(true);
        emit drag->sigDragAreaMousePressOrRelease(false);
        ASSERT_EQ(view->getSelectedKeyList(), QList<keyboardButCustom*>{key});
        QTest::mousePress(lights->findChild<QLabel*>("label_Color04"), Qt::LeftButton);
        ASSERT_EQ(key->getCustomLightColor(), yellow);
        // The preview's next frame shows the key darkened before the next key is painted.
        ASSERT_TRUE(waitUntil([&] {
            const QColor shown = key->getLightColor();
            return shown.green() > 0 && shown.green() < 255;
        }));
    }

    const auto slot = [&](int i) {
        const QString reply = rig.control("w1", "dump");
        const QJsonArray custom = QJsonDocument::fromJson(reply.mid(3).toUtf8()).object()["custom"].toArray();
        return QByteArray::fromHex(custom[i].toString().toLatin1());
    };
    const auto colourAt = [](const QByteArray& bytes, const keyboardButCustom* key) {
        const int at = (key->getRowIndex() * 22 + key->getColumnIndex()) * 3;
        return QColor(uint8_t(bytes[at]), uint8_t(bytes[at + 1]), uint8_t(bytes[at + 2]));
    };
    QByteArray inSlot;
    EXPECT_TRUE(waitUntil([&] {
        inSlot = slot(0);
        return inSlot.size() == 396 && colourAt(inSlot, keys.last()) == yellow;
    }));
    for (keyboardButCustom* key : keys)
        EXPECT_EQ(colourAt(inSlot, key), yellow) << key->getKeyChar().toStdString();
    // The whole slot is the custom light as the profile keeps it.
    QList<QColor> painted;
    for (keyboardButCustom* key : DDataManager::getInstance()->getKeyButtonList())
        painted.append(key ? key->getCustomLightColor() : QColor(0, 0, 0));
    QByteArray expected;
    for (const QColor& c : customlight::grid(painted))
        expected.append(char(c.red())).append(char(c.green())).append(char(c.blue()));
    EXPECT_EQ(inSlot.toHex().toStdString(), expected.toHex().toStdString());

    // The stream carries the four keys alike, darkened as the preview shows them.
    const QColor darkened = engine->frameColor(keys[0]->getRowIndex(), keys[0]->getColumnIndex());
    ASSERT_LT(darkened.green(), 255);
    EXPECT_TRUE(waitUntil([&] {
        const QJsonObject run =
            QJsonDocument::fromJson(rig.control("w1", "dump").mid(3).toUtf8()).object()["runtime"].toObject();
        const QByteArray stream = QByteArray::fromHex(run["streamKeys"].toString().toLatin1());
        if (stream.size() != 396)
            return false;
        for (keyboardButCustom* key : keys)
            if (colourAt(stream, key) != QColor(darkened.red(), darkened.green(), darkened.blue()))
                return false;
        return true;
    }));
}
