// The device page as the switchboard between the lighting page, the light engine, the key page and
// the keyboard view, with a software keyboard shown. The lighting page, the light engine and the
// key page are call-recording stand-ins (RoutingDoubles); the keyboard view is the real one.
#include "DCustomKeysPage.h"
#include "DDataManager.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DLightsConfigPage.h"
#include "RoutingDoubles.h"
#include "SimRig.h"
#include "WaitUntil.h"
#include "dragShowArea.h"
#include "dravik_sdk.h"
#include "hidDeviceJoinFrame.h"
#include "keySelectFrame.h"
#include "keyboardButCustom.h"
#include "lightDealMain.h"

#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <memory>
#include <set>
#include <utility>

namespace {

colorInfoData lightOf(int hidType, int ledType, QColor top = QColor(255, 0, 0)) {
    colorInfoData d{};
    d.hidType = hidType;
    d.ledType = ledType;
    d.brightness = 3;
    d.speed = 3;
    d.topR = top.red();
    d.topG = top.green();
    d.topB = top.blue();
    return d;
}

QString lightText(const colorInfoData& d) {
    return QStringLiteral("%1,%2,%3,%4,%5").arg(d.hidType).arg(d.ledType).arg(d.topR).arg(d.topG).arg(d.topB);
}

// The engine's start and stop steps, in call order.
QStringList engineSwitches() {
    QStringList out;
    for (const QString& call : routing::calls()) {
        for (const char* name :
             {"engine.initMusicalRhythm", "engine.loadProfileLightConfig", "engine.setUpdateUiEnabled",
              "engine.setLightThreadsRunning", "engine.setLightSynchronize"})
            if (call.startsWith(QLatin1String(name)))
                out.append(call);
    }
    return out;
}

const QStringList kStart{"engine.initMusicalRhythm(104,11,30.0,930.0)", "engine.loadProfileLightConfig()",
                         "engine.setUpdateUiEnabled(1)", "engine.setLightThreadsRunning(1)",
                         "engine.setLightSynchronize(1)"};
const QStringList kStop{"engine.setLightSynchronize(0)", "engine.setUpdateUiEnabled(0)",
                        "engine.setLightThreadsRunning(0)"};

class Routing : public ::testing::Test {
protected:
    void SetUp() override {
        routing::clearCalls();
        routing::setCurrentCustomLightIndex(2);
        ASSERT_TRUE(rig.add("w1", "T41RGB"));
        ASSERT_TRUE(rig.add("w2", "T41RGB"));
        page = std::make_unique<DDevicePage>();
        page->resize(1280, 700);
        page->show();
        ASSERT_TRUE(waitUntil([&] { return shownAndRunning(); }));
        lights = page->lightsPage();
        keysPage = page->keysPage();
        drag = page->findChild<dragShowArea*>();
        ASSERT_NE(drag, nullptr);
        ASSERT_NE(DDataManager::getInstance()->getKeySelectFrame(), nullptr);
        ASSERT_FALSE(keyButtons().isEmpty());
        // Reports the keyboard link queued while the keyboard came up are delivered now.
        QTest::qWait(200);
    }
    void TearDown() override { page.reset(); }

    bool shownAndRunning() const {
        return page->keyboardView() != nullptr && page->engine()->isKbLightThreadRunning() &&
               !page->deviceList().hotPlugBusy() && !page->deviceList().deviceSwitching();
    }
    QList<keyboardButCustom*> keyButtons() const { return DDataManager::getInstance()->getKeyButtonList(); }
    void openTab(const char* button) { page->findChild<QToolButton*>(button)->click(); }
    // Custom look: the overlay drags and the keys can be selected in the light look.
    // The keys the key layer switches, one per key code.
    QList<keyboardButCustom*> codedKeys() const {
        return DDataManager::getInstance()->getKeyButtonMap().values();
    }
    int selectableKeys() const {
        int n = 0;
        for (keyboardButCustom* key : codedKeys())
            n += key->isSelectable() ? 1 : 0;
        return n;
    }
    bool customLookOn() const { return drag->isDragEnabled() && selectableKeys() == codedKeys().size(); }
    bool customLookOff() const { return !drag->isDragEnabled() && selectableKeys() == 0; }
    QList<keyboardButCustom*> selection() const { return page->keyboardView()->getSelectedKeyList(); }
    // A drag over most of the view, from its lower right to its upper left.
    void dragOverTheView() {
        const QSize size = page->keyboardView()->size();
        emit drag->sigDragArea(size.width() - 1, size.height() - 1, 1, 1);
    }

    SimRig rig;
    std::unique_ptr<DDevicePage> page;
    DLightsConfigPage* lights = nullptr;
    DCustomKeysPage* keysPage = nullptr;
    dragShowArea* drag = nullptr;
};

TEST_F(Routing, KeyboardModesSwitchTheHookAndTheCustomLook) {
    openTab("toolButton_LightConfig");
    EXPECT_EQ(page->getCurrentMainPage(), 1);
    EXPECT_FALSE(routing::callsStartingWith("lights.loadKeyboardLightMode()").isEmpty())
        << "the light tab opens the lighting page's keyboard page";

    struct Step {
        int mode;
        bool hook;
        bool custom;
    };
    // Reactive, Static, Custom, then every other interactive mode and a plain one.
    const Step steps[] = {{6, true, false},  {0, false, false}, {10, false, true}, {7, true, false},
                          {8, true, false},  {11, true, false}, {12, true, false}, {16, true, false},
                          {10, false, true}, {2, false, false}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.mode);
        routing::clearCalls();
        const colorInfoData d = lightOf(0, s.mode);
        emit lights->sigSelectCurrentLightTypeIndex_KB(s.mode, d);
        EXPECT_EQ(routing::calls(),
                  (QStringList{QStringLiteral("keys.setInteractLightsHook(%1)").arg(s.hook),
                               "engine.setKeyboardColorInfoDataStu(" + lightText(d) + ")"}));
        EXPECT_EQ(drag->isDragEnabled(), s.custom);
        EXPECT_EQ(selectableKeys(), s.custom ? codedKeys().size() : 0);
    }

    // A side mode only reaches the engine.
    routing::clearCalls();
    emit lights->sigSelectCurrentLightTypeIndex_Side(3, lightOf(1, 3));
    EXPECT_EQ(routing::calls(), QStringList{"engine.setSideColorInfoDataStu(1,3,255,0,0)"});
    EXPECT_TRUE(customLookOff());
}

TEST_F(Routing, LeavingCustomDropsTheRectangleSelectionChoosingItAgainKeepsIt) {
    openTab("toolButton_LightConfig");
    emit lights->sigSelectCurrentLightTypeIndex_KB(10, lightOf(0, 10));
    dragOverTheView();
    const QList<keyboardButCustom*> selected = selection();
    ASSERT_FALSE(selected.isEmpty());
    for (keyboardButCustom* key : selected)
        EXPECT_TRUE(key->isRectSelected());

    emit lights->sigSelectCurrentLightTypeIndex_KB(10, lightOf(0, 10));
    EXPECT_EQ(selection(), selected);
    emit lights->sigSelectCurrentLightTypeIndex_KB(0, lightOf(0, 0));
    EXPECT_TRUE(selection().isEmpty());
    for (keyboardButCustom* key : selected)
        EXPECT_FALSE(key->isRectSelected());
}

TEST_F(Routing, DragsSelectOnlyOnTheLightTabInCustomMode) {
    hidDeviceJoinFrame* view = page->keyboardView();
    const QSize size = view->size();
    const int midX = size.width() / 2;
    const int midY = size.height() / 2;

    // Keys tab: the overlay's drags change nothing.
    emit drag->sigDragArea(size.width() - 1, size.height() - 1, 1, 1);
    EXPECT_TRUE(selection().isEmpty());

    // Light tab, not Custom: nothing either.
    openTab("toolButton_LightConfig");
    emit lights->sigSelectCurrentLightTypeIndex_KB(2, lightOf(0, 2));
    emit drag->sigDragArea(size.width() - 1, size.height() - 1, 1, 1);
    EXPECT_TRUE(selection().isEmpty());

    // Custom: the rectangle of a drag from lower right to upper left selects what the ordered
    // rectangle selects.
    emit lights->sigSelectCurrentLightTypeIndex_KB(10, lightOf(0, 10));
    view->selectRect(1, 1, midX, size.height() - 1);
    const QList<keyboardButCustom*> leftHalf = view->getSelectedKeyList();
    view->selectRect(0, 0, 0, 0);
    emit drag->sigDragArea(midX, size.height() - 1, 1, 1);
    EXPECT_EQ(selection(), leftHalf);
    dragOverTheView();
    const QList<keyboardButCustom*> all = selection();
    ASSERT_FALSE(all.isEmpty());
    EXPECT_GE(all.size(), leftHalf.size());

    // A click without movement keeps the selection; a drag along a line clears it.
    emit drag->sigDragArea(midX, midY, midX, midY);
    EXPECT_EQ(selection(), all);
    emit drag->sigDragArea(midX, 1, midX, size.height() - 1);
    EXPECT_TRUE(selection().isEmpty());

    // The view's one-key report reaches the overlay whatever the tab and mode.
    emit view->sigDragAreaMoveOneKey(true);
    EXPECT_TRUE(drag->isOneKeyMode());
    openTab("toolButton_CustomKey");
    emit view->sigDragAreaMoveOneKey(false);
    EXPECT_FALSE(drag->isOneKeyMode());
}

TEST_F(Routing, TheEngineStartsForTheShownKeyboardAndStopsBeforeAnotherOrWhenItGoes) {
    lightDealMain* engine = page->engine();
    // Showing the first keyboard started the engine once, with that keyboard's grid and side lights.
    EXPECT_EQ(engineSwitches(), kStart);
    keySelectFrame* layer = DDataManager::getInstance()->getKeySelectFrame();
    for (keyboardButCustom* key : keyButtons())
        EXPECT_EQ(engine->keyButton(key->getRowIndex(), key->getColumnIndex()), key);
    EXPECT_FALSE(layer->getSideLightButtonList().isEmpty());
    EXPECT_EQ(engine->getSideLightButtons(), layer->getSideLightButtonList());

    // Another tile: stop, then start for the new keyboard.
    routing::clearCalls();
    ASSERT_EQ(page->deviceList().currentKey(), "sim:w1");
    QTest::mousePress(page->listItems().at(1), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return shownAndRunning(); }));
    ASSERT_EQ(page->deviceList().currentKey(), "sim:w2");
    EXPECT_EQ(engineSwitches(), kStop + kStart);
    keySelectFrame* second = DDataManager::getInstance()->getKeySelectFrame();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(engine->getSideLightButtons(), second->getSideLightButtonList());

    // The shown keyboard unplugged: stop, hook off, then the other keyboard is shown and started.
    routing::clearCalls();
    ASSERT_TRUE(rig.unplug("w2"));
    page->updateHidDeviceList(12, "hidPath");
    ASSERT_TRUE(waitUntil([&] { return shownAndRunning(); }));
    EXPECT_EQ(page->deviceList().currentKey(), "sim:w1");
    EXPECT_EQ(engineSwitches(), kStop + kStart);
    const QStringList& log = routing::calls();
    const int hookOff = log.indexOf("keys.setInteractLightsHook(0)");
    EXPECT_GT(hookOff, log.indexOf(kStop.last())) << "the hook goes off after the engine stopped";
    EXPECT_LT(hookOff, log.indexOf(kStart.first())) << "and before the next keyboard starts it";

    // Closing the window stops a running engine once.
    routing::clearCalls();
    page->stopLightEngineIfRunning();
    page->stopLightEngineIfRunning();
    EXPECT_EQ(engineSwitches(), kStop);
}

TEST_F(Routing, ParameterChangesAndTheKeyboardsOwnLightReportsReachTheEngineAndTheView) {
    // A parameter of the current mode: keyboard and side records go to their targets, others nowhere.
    routing::clearCalls();
    emit lights->sigLightConfigHaveChanged(2, lightOf(0, 4));
    emit lights->sigLightConfigHaveChanged(3, lightOf(1, 5));
    emit lights->sigLightConfigHaveChanged(0, lightOf(2, 2));
    EXPECT_EQ(routing::calls(), (QStringList{"engine.setKeyboardColorInfoDataStuHaveChanged(0,4,255,0,0)",
                                             "engine.setSideColorInfoDataStuHaveChanged(1,5,255,0,0)"}));

    // On the light tab in Custom mode with keys selected, the keyboard reports Reactive: the lighting
    // page shows it, the selection goes, the Custom look goes and the hook comes on.
    openTab("toolButton_LightConfig");
    emit lights->sigSelectCurrentLightTypeIndex_KB(10, lightOf(0, 10));
    dragOverTheView();
    ASSERT_FALSE(selection().isEmpty());
    routing::clearCalls();
    page->onLightConfigHaveChanged_HidSend(0, 6);
    EXPECT_EQ(routing::calls(), (QStringList{"lights.showLightTarget(0,6)",
                                             "engine.setKeyboardColorInfoDataStuHaveChanged(0,6,0,0,0)",
                                             "keys.setInteractLightsHook(1)"}));
    EXPECT_TRUE(selection().isEmpty());
    EXPECT_TRUE(customLookOff()) << "on the light tab the keys stay unselectable";

    // Then the keyboard reports its custom slot: Custom look on, the lighting page picks the slot.
    routing::clearCalls();
    page->onCustomLight_ConfigHaveChanged_HidSend0x09(0, 10, 1);
    ASSERT_FALSE(routing::calls().isEmpty());
    EXPECT_EQ(routing::calls().first(), "lights.selectCustomLightSlot(0,10,1)");
    EXPECT_TRUE(routing::calls().contains("keys.setInteractLightsHook(0)"));
    EXPECT_TRUE(customLookOn());

    // A side-light report touches neither the hook nor the view.
    routing::clearCalls();
    page->onLightConfigHaveChanged_HidSend(1, 3);
    EXPECT_EQ(routing::calls(), (QStringList{"lights.showLightTarget(1,3)",
                                             "engine.setSideColorInfoDataStuHaveChanged(1,3,0,0,0)"}));
    EXPECT_TRUE(customLookOn());

    // On the keys tab a reported change leaves the keys selectable.
    openTab("toolButton_CustomKey");
    page->onLightConfigHaveChanged_HidSend(0, 0);
    EXPECT_EQ(selectableKeys(), codedKeys().size());

    // Keys pressed while the hook runs reach the engine.
    routing::clearCalls();
    emit keysPage->sigInteractLightsPointXY(2, 5);
    EXPECT_EQ(routing::calls(), QStringList{"engine.setInteractKeyPoint(2,5)"});

    // The macro button switches the hook off.
    routing::clearCalls();
    page->findChild<QToolButton*>("toolButton_MacroDialog")->click();
    EXPECT_EQ(routing::calls(), QStringList{"keys.setInteractLightsHook(0)"});
}

std::set<std::pair<int, int>> storedKeys(const DDevicePage& page, const char* customIndex, QColor* colour,
                                         int* transparency) {
    std::list<customLightDataInfo> items;
    const QByteArray index = QByteArray::number(page.currentProfileIndex());
    CDravikXML_ProFileCustomLightInfoSelectAll(page.currentProfilePath().constData(), index.constData(),
                                               customIndex, &items);
    std::set<std::pair<int, int>> keys;
    for (const customLightDataInfo& item : items) {
        keys.insert({item.row, item.column});
        if (colour)
            *colour = QColor(item.R, item.G, item.B);
        if (transparency)
            *transparency = item.transparentNum;
    }
    return keys;
}

TEST_F(Routing, PaintedColoursGoToTheSelectionTheProfileAndTheKeyboardAndCustomLightsLoadIntoTheView) {
    openTab("toolButton_LightConfig");
    emit lights->sigSelectCurrentLightTypeIndex_KB(10, lightOf(0, 10));
    const QSize size = page->keyboardView()->size();
    emit drag->sigDragArea(size.width() / 2, size.height() - 1, 1, 1);
    const QList<keyboardButCustom*> painted = selection();
    ASSERT_FALSE(painted.isEmpty());

    const QColor green(10, 200, 30);
    routing::clearCalls();
    emit lights->sigLightConfigHaveChanged_Custom(0, lightOf(0, 10, green));
    EXPECT_EQ(routing::calls(),
              (QStringList{"engine.updateCustomLightColors(1,-1)", "lights.currentCustomLightIndex()",
                           "lights.sendCurrentCustomLight()"}));
    std::set<std::pair<int, int>> expected;
    for (keyboardButCustom* key : keyButtons()) {
        const bool isPainted = painted.contains(key);
        EXPECT_EQ(key->getLightColor() == green, isPainted) << key->getKeyChar().toStdString();
        EXPECT_EQ(key->getCustomLightColor() == green, isPainted) << key->getKeyChar().toStdString();
        if (isPainted)
            expected.insert({key->getRowIndex(), key->getColumnIndex()});
    }
    QColor stored;
    int transparency = 0;
    EXPECT_EQ(storedKeys(*page, "2", &stored, &transparency), expected)
        << "the lighting page's current custom light holds the painted keys";
    EXPECT_EQ(stored, green);
    EXPECT_EQ(transparency, 128);

    // Painting with nothing selected changes no key but still stores and sends the custom light.
    emit drag->sigDragArea(1, 1, 1, size.height() - 1);
    ASSERT_TRUE(selection().isEmpty());
    routing::clearCalls();
    emit lights->sigLightConfigHaveChanged_Custom(0, lightOf(0, 10, QColor(0, 0, 255)));
    EXPECT_EQ(routing::calls(),
              (QStringList{"engine.updateCustomLightColors(1,-1)", "lights.currentCustomLightIndex()",
                           "lights.sendCurrentCustomLight()"}));
    for (keyboardButCustom* key : painted)
        EXPECT_EQ(key->getCustomLightColor(), green);
    EXPECT_EQ(storedKeys(*page, "2", nullptr, nullptr), expected);

    // Choosing "WASD+Arrows" of the new profile: its keys red from the profile, every other key black,
    // and the engine copies them with the light's device slot, which later paints carry.
    routing::clearCalls();
    emit lights->sigCustomLightItemHaveChanged(1, "1", "WASD+Arrows");
    EXPECT_EQ(routing::calls(), QStringList{"engine.updateCustomLightColors(0,1)"});
    const std::set<std::pair<int, int>> wasd = storedKeys(*page, "1", nullptr, nullptr);
    ASSERT_GE(wasd.size(), 4u);
    int red = 0;
    for (keyboardButCustom* key : keyButtons()) {
        const bool inLight = wasd.count({key->getRowIndex(), key->getColumnIndex()}) > 0;
        const QColor want = inLight ? QColor(255, 0, 0) : QColor(0, 0, 0);
        EXPECT_EQ(key->getLightColor(), want) << key->getKeyChar().toStdString();
        EXPECT_EQ(key->getCustomLightColor(), want) << key->getKeyChar().toStdString();
        red += inLight ? 1 : 0;
    }
    EXPECT_GE(red, 4) << "W, A, S and D at least";
    routing::clearCalls();
    emit lights->sigLightConfigHaveChanged_Custom(0, lightOf(0, 10, green));
    ASSERT_FALSE(routing::calls().isEmpty());
    EXPECT_EQ(routing::calls().first(), "engine.updateCustomLightColors(1,1)");

    // A custom light without keys turns every key black.
    emit lights->sigCustomLightItemHaveChanged(-1, "3", "Custom 4");
    for (keyboardButCustom* key : keyButtons())
        EXPECT_EQ(key->getCustomLightColor(), QColor(0, 0, 0));
}

} // namespace
