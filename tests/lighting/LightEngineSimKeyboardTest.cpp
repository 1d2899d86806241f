// The light engine end to end: the device page shows a software keyboard and starts the engine; a
// wired keyboard ends up holding exactly the preview's colours from the colour stream, a keyboard
// behind a receiver gets synchronisation frames of the mode in force.
#include "DDevicePage.h"
#include "DLightsConfigPage.h"
#include "SimRig.h"
#include "WaitUntil.h"
#include "lightDealMain.h"

#include <QAbstractButton>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <list>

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

// The colours of a stream part as the keyboard holds them: one per LED.
QList<QColor> streamed(SimRig& rig, const QString& name, const char* part) {
    const QByteArray bytes = QByteArray::fromHex(runtime(rig, name)[part].toString().toLatin1());
    QList<QColor> out;
    for (int i = 0; i + 2 < bytes.size(); i += 3)
        out.append(QColor(uint8_t(bytes[i]), uint8_t(bytes[i + 1]), uint8_t(bytes[i + 2])));
    return out;
}

// Every LED the one colour, which `like` accepts.
bool allOf(const QList<QColor>& leds, const std::function<bool(const QColor&)>& like) {
    return !leds.isEmpty() && like(leds.first()) && leds.count(leds.first()) == leds.size();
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
    EXPECT_TRUE(stepUntil(
        [&] {
            holdStatic(engine, {30, 160, 250}, {250, 40, 0});
        },
        [&] {
            expected = previewBytes(engine);
            return engine->frameColor(3, 3).blue() > 0 &&
                   QByteArray::fromHex(runtime(rig, "w1")["streamKeys"].toString().toLatin1()) == expected;
        }))
        << "the keyboard shows what the preview shows";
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
    EXPECT_TRUE(stepUntil(
        [&] {
            holdStatic(page->engine(), {0, 0, 255}, {0, 0, 255});
        },
        [&] {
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

// A setting the keyboard reports (changed with its own keys) runs in the engine as the lighting page
// shows it, mode, colours and all, whatever ran before: a wired keyboard's stream carries it.
TEST(LightEngineSimKeyboard, ASettingTheWiredKeyboardReportsIsWhatItsStreamCarries) {
    SimRig rig;
    ASSERT_TRUE(rig.add("w1", "T41RGB"));
    auto page = showPage();
    ASSERT_TRUE(waitUntil([&] { return page->getCurrentLink() && page->engine()->isLightSynchronizing(); }));
    DLightsConfigPage* lights = page->lightsPage();
    page->onCurIndexChangedMainPage(1);
    lights->findChild<QAbstractButton*>("toolButton_Wave")->click();
    ASSERT_EQ(lights->currentColorInfo().fullColor, 1) << "a rainbow runs";

    // Static green, with full colour on, which Static does not use.
    ASSERT_TRUE(rig.control("w1", "light kb 00020200ff00000000000100").startsWith("ok"));
    const auto green = [](const QColor& c) { return c.red() == 0 && c.green() > 0 && c.blue() == 0; };
    EXPECT_TRUE(waitUntil([&] {
        return lights->keyboardMode() == 0 && allOf(streamed(rig, "w1", "streamKeys"), green);
    })) << "every key green, no rainbow";

    // The side light in Static (chosen on the page), then Wave reported by the keyboard: it moves.
    lights->on_toolButton_LightSelectTypeChanged_clicked();
    lights->findChild<QAbstractButton*>("toolButton_SideStatic")->click();
    const auto red = [](const QColor& c) { return c.red() > 0 && c.green() == 0 && c.blue() == 0; };
    ASSERT_TRUE(waitUntil([&] { return allOf(streamed(rig, "w1", "streamSide"), red); }));
    ASSERT_TRUE(rig.control("w1", "light side 020202ff0000000000000100").startsWith("ok"));
    // A wave frame is not one colour throughout; one such frame, then another that differs from it.
    const auto waveFrame = [](const QList<QColor>& leds) {
        return !leds.isEmpty() && !allOf(leds, [](const QColor&) { return true; });
    };
    QList<QColor> first;
    ASSERT_TRUE(waitUntil([&] {
        first = streamed(rig, "w1", "streamSide");
        return lights->sideMode() == 2 && waveFrame(first);
    })) << "the side runs the keyboard's wave";
    EXPECT_TRUE(waitUntil([&] {
        const QList<QColor> now = streamed(rig, "w1", "streamSide");
        return waveFrame(now) && now != first;
    })) << "the side wave runs, not a still frame";

    // Custom: the custom light of the keyboard's slot 0, as choosing Custom shows it.
    const QByteArray profileIndex = QByteArray::number(page->currentProfileIndex());
    std::list<customLightNode> customLights;
    CDravikXML_SelectProFileCustomLightAllNodes(page->currentProfilePath().constData(),
                                                profileIndex.constData(), &customLights);
    QByteArray slotZero;
    for (const customLightNode& n : customLights)
        if (QByteArray(n.isUsing) == "Using" && n.usingFlagIndex == 0)
            slotZero = n.index;
    std::list<customLightDataInfo> lit;
    CDravikXML_ProFileCustomLightInfoSelectAll(page->currentProfilePath().constData(),
                                               profileIndex.constData(), slotZero.constData(), &lit);
    ASSERT_FALSE(lit.empty());
    ASSERT_TRUE(rig.control("w1", "light kb 0a0202ff0000000000000100").startsWith("ok"));
    EXPECT_TRUE(waitUntil([&] {
        const QList<QColor> keys = streamed(rig, "w1", "streamKeys");
        if (lights->keyboardMode() != 10 || keys.size() != 132)
            return false;
        int litKeys = 0;
        for (const QColor& c : keys)
            litKeys += c != QColor(0, 0, 0) ? 1 : 0;
        for (const customLightDataInfo& key : lit) {
            const QColor c = keys[key.row * 22 + key.column];
            if (c == QColor(0, 0, 0) || (key.R == 0) != (c.red() == 0) || (key.G == 0) != (c.green() == 0) ||
                (key.B == 0) != (c.blue() == 0))
                return false;
        }
        return litKeys == int(lit.size());
    })) << "the custom light's keys in their colours, every other key dark";
}

// The same behind a receiver: its synchronisation frames carry the mode the keyboard reported, with
// the colour of its first key.
TEST(LightEngineSimKeyboard, ASettingAReceiverKeyboardReportsIsWhatItsFramesCarry) {
    SimRig rig;
    ASSERT_TRUE(rig.add("r1", "Q28MVBTRGB", true));
    // The keyboard runs Reactive when the program starts: the page and the engine take it from there.
    ASSERT_TRUE(rig.control("r1", "light kb 060202ff0000000000000100").startsWith("ok"));
    auto page = showPage();
    ASSERT_TRUE(waitUntil([&] { return page->getCurrentLink() && page->engine()->isLightSynchronizing(); }));
    DLightsConfigPage* lights = page->lightsPage();
    const auto lastFrame = [&] {
        return QByteArray::fromHex(runtime(rig, "r1")["lastSyncFrame"].toString().toLatin1());
    };
    ASSERT_TRUE(waitUntil([&] { return lastFrame().size() == 64 && lastFrame().at(4) == 6; }));

    // Static blue after Reactive: the frames carry the blue of the first key.
    ASSERT_TRUE(rig.control("r1", "light kb 0002020000ff000000000000").startsWith("ok"));
    EXPECT_TRUE(waitUntil([&] {
        const QByteArray f = lastFrame();
        return lights->keyboardMode() == 0 && f.size() == 64 && f[4] == 0 && f[5] == 0 && f[6] == 0 &&
               uint8_t(f[7]) > 0;
    })) << lastFrame().toHex().toStdString();
}
