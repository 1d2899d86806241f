// The light engine end to end: the device page shows a software keyboard and starts the engine; a
// wired keyboard ends up holding exactly the preview's colours from the colour stream, a keyboard
// behind a receiver gets synchronisation frames of the mode in force.
#include "DDevicePage.h"
#include "SimRig.h"
#include "WaitUntil.h"
#include "lightDealMain.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

QJsonObject runtime(SimRig& rig, const QString& name) {
    const QString reply = rig.control(name, "dump");
    return QJsonDocument::fromJson(reply.mid(3).toUtf8()).object()["runtime"].toObject();
}

QByteArray previewBytes(const lightDealMain* engine) {
    QByteArray bytes;
    for (int row = 0; row < lightDealMain::kRows; ++row) {
        for (int column = 0; column < lightDealMain::kColumns; ++column) {
            const QColor c = engine->frameColor(row, column);
            bytes.append(static_cast<char>(c.red()));
            bytes.append(static_cast<char>(c.green()));
            bytes.append(static_cast<char>(c.blue()));
        }
    }
    return bytes;
}

colorInfoData light(int hidType, int mode, rgbStu top) {
    colorInfoData c{};
    c.hidType = hidType;
    c.ledType = mode;
    c.brightness = 3;
    c.speed = 3;
    c.topR = top.r, c.topG = top.g, c.topB = top.b;
    return c;
}

// The page may still apply the keyboard's own light setting when its answer comes in; the test's
// setting is made again until it holds.
void holdStatic(lightDealMain* engine, rgbStu keys, rgbStu side) {
    if (engine->keyboardColorInfo().ledType != 0 || engine->keyboardColorInfo().topR != keys.r)
        engine->setKeyboardColorInfoDataStu(light(0, 0, keys));
    if (engine->sideColorInfo().ledType != 0 || engine->sideColorInfo().topR != side.r)
        engine->setSideColorInfoDataStu(light(1, 0, side));
}

std::unique_ptr<DDevicePage> showPage() {
    auto page = std::make_unique<DDevicePage>();
    page->resize(1280, 700);
    return page;
}

} // namespace

TEST(LightEngineSimKeyboard, WiredKeyboardHoldsThePreviewColours) {
    SimRig rig;
    ASSERT_TRUE(rig.add("w1", "T41RGB"));
    auto page = showPage();
    ASSERT_TRUE(waitUntil([&] { return page->getCurrentLink() && page->engine()->isLightSynchronizing(); }));
    lightDealMain* engine = page->engine();
    EXPECT_TRUE(waitUntil([&] { return runtime(rig, "w1")["sync"].toBool(); }));
    // A steady picture, so the keyboard's copy can be compared with the preview.
    QByteArray expected;
    EXPECT_TRUE(waitUntil([&] {
        holdStatic(engine, {30, 160, 250}, {250, 40, 0});
        expected = previewBytes(engine);
        return engine->frameColor(3, 3).blue() > 0 &&
               QByteArray::fromHex(runtime(rig, "w1")["streamKeys"].toString().toLatin1()) == expected;
    })) << "the keyboard shows what the preview shows";
    EXPECT_NE(expected, QByteArray(expected.size(), '\0'));
    const QColor side = engine->sidePreviewColor(0);
    EXPECT_TRUE(waitUntil([&] {
        const QByteArray s = QByteArray::fromHex(runtime(rig, "w1")["streamSide"].toString().toLatin1());
        return s.size() == 33 * 3 && static_cast<uint8_t>(s[0]) == side.red() &&
               static_cast<uint8_t>(s[32 * 3 + 1]) == side.green();
    }));
    // Leaving the keyboard switches its synchronisation off.
    page.reset();
    EXPECT_TRUE(waitUntil([&] { return !runtime(rig, "w1")["sync"].toBool(); }, 5000));
}

TEST(LightEngineSimKeyboard, ReceiverKeyboardGetsSynchronisationFrames) {
    SimRig rig;
    ASSERT_TRUE(rig.add("r1", "Q28MVBTRGB", true));
    auto page = showPage();
    ASSERT_TRUE(waitUntil([&] { return page->getCurrentLink() && page->engine()->isLightSynchronizing(); }));
    EXPECT_TRUE(waitUntil([&] {
        holdStatic(page->engine(), {0, 0, 255}, {0, 0, 255});
        const QJsonObject r = runtime(rig, "r1");
        const QByteArray frame = QByteArray::fromHex(r["lastSyncFrame"].toString().toLatin1());
        return r["sync"].toBool() && frame.size() == 64 && frame[1] == 0x28 && frame[4] == 0 &&
               static_cast<uint8_t>(frame[7]) > 0;
    }));
    // The frames keep coming: counted, not timed, as a busy machine may run the engine's ticks late.
    const int frames = runtime(rig, "r1")["syncFrames"].toInt();
    EXPECT_TRUE(waitUntil([&] { return runtime(rig, "r1")["syncFrames"].toInt() > frames + 5; }));
    EXPECT_EQ(runtime(rig, "r1")["streamPackets"].toInt(), 0) << "no colour stream behind a receiver";
}

TEST(LightEngineSimKeyboard, AKeyboardUnpluggedMidStreamAndPluggedAgainStreamsAgain) {
    SimRig rig;
    ASSERT_TRUE(rig.add("w1", "T41RGB"));
    auto page = showPage();
    ASSERT_TRUE(waitUntil([&] { return page->getCurrentLink() && page->engine()->isLightSynchronizing(); }));
    ASSERT_TRUE(waitUntil([&] { return runtime(rig, "w1")["streamPackets"].toInt() > 30; }));
    ASSERT_TRUE(rig.unplug("w1"));
    // Ticks go on against a closed worker for a while, as they do until the removal is noticed.
    QTest::qWait(300);
    page->updateHidDeviceList(12, "hidPath");
    EXPECT_FALSE(page->engine()->isLightSynchronizing());
    ASSERT_TRUE(rig.plug("w1"));
    page->updateHidDeviceList(11, "hidPath");
    EXPECT_TRUE(waitUntil([&] {
        return page->getCurrentLink() && page->engine()->isLightSynchronizing() &&
               runtime(rig, "w1")["sync"].toBool();
    }));
    const int packets = runtime(rig, "w1")["streamPackets"].toInt();
    EXPECT_TRUE(waitUntil([&] { return runtime(rig, "w1")["streamPackets"].toInt() > packets + 30; }));
}
