// The device page as the switchboard between the lighting page, the light engine, the key page and
// the keyboard view, all of them the program's own, with software keyboards shown: what each routed
// event leaves in the parts it reaches (the engine's light records and key grid, the key page's
// hook, the view's selection and Custom look, the profile's custom lights). Which calls an event
// makes, and in which order, is the light routing's own table test.
#include "DCustomKeysPage.h"
#include "DCustomLightList.h"
#include "DCustomLightListItem.h"
#include "DDataManager.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DLightsConfigPage.h"
#include "SimRig.h"
#include "WaitUntil.h"
#include "dragShowArea.h"
#include "dravik_sdk.h"
#include "hidDeviceJoinFrame.h"
#include "keySelectFrame.h"
#include "keyboardButCustom.h"
#include "lightDealMain.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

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

class Routing : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rig.add("w1", "T41RGB"));
        ASSERT_TRUE(rig.add("w2", "T41RGB"));
        page = std::make_unique<DDevicePage>();
        page->resize(1280, 700);
        page->show();
        ASSERT_TRUE(waitUntil([&] { return shownAndRunning(); }));
        lights = page->lightsPage();
        keysPage = page->keysPage();
        engine = page->engine();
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
    // The keys the key layer switches, one per key code.
    QList<keyboardButCustom*> codedKeys() const {
        return DDataManager::getInstance()->getKeyButtonMap().values();
    }
    // Counted over every cell of the picture: the map of coded keys holds one of the blank cells.
    int selectableKeys() const {
        int n = 0;
        for (keyboardButCustom* key : keyButtons())
            n += key->isSelectable() ? 1 : 0;
        return n;
    }
    // Custom look: the overlay drags and the keys can be selected in the light look.
    bool customLookOn() const { return drag->isDragEnabled() && selectableKeys() == keyButtons().size(); }
    bool customLookOff() const { return !drag->isDragEnabled() && selectableKeys() == 0; }
    QList<keyboardButCustom*> selection() const { return page->keyboardView()->getSelectedKeyList(); }
    // A drag over most of the view, from its lower right to its upper left.
    void dragOverTheView() {
        const QSize size = page->keyboardView()->size();
        emit drag->sigDragArea(size.width() - 1, size.height() - 1, 1, 1);
    }
    // The engine paints exactly the shown keyboard's keys and side lights.
    void expectEngineHoldsTheShownKeys() {
        int held = 0;
        for (int row = 0; row < lightDealMain::kRows; ++row)
            for (int column = 0; column < lightDealMain::kColumns; ++column)
                held += engine->keyButton(row, column) != nullptr ? 1 : 0;
        EXPECT_EQ(held, keyButtons().size());
        for (keyboardButCustom* key : keyButtons())
            EXPECT_EQ(engine->keyButton(key->getRowIndex(), key->getColumnIndex()), key);
        keySelectFrame* layer = DDataManager::getInstance()->getKeySelectFrame();
        ASSERT_NE(layer, nullptr);
        EXPECT_FALSE(layer->getSideLightButtonList().isEmpty());
        EXPECT_EQ(engine->getSideLightButtons(), layer->getSideLightButtonList());
    }

    SimRig rig;
    std::unique_ptr<DDevicePage> page;
    DLightsConfigPage* lights = nullptr;
    DCustomKeysPage* keysPage = nullptr;
    lightDealMain* engine = nullptr;
    dragShowArea* drag = nullptr;
};

TEST_F(Routing, KeyboardModesReachTheEngineAndSwitchTheHookAndTheCustomLook) {
    // The keyboard's report of a side mode shows the lighting page's side page; the light tab opens
    // its keyboard page.
    page->onLightConfigHaveChanged_HidSend(1, 3);
    ASSERT_EQ(lights->shownTarget(), 1);
    openTab("toolButton_LightConfig");
    EXPECT_EQ(page->getCurrentMainPage(), 1);
    EXPECT_EQ(lights->shownTarget(), 0) << "the light tab opens the lighting page's keyboard page";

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
        const QColor top(s.mode * 10, 40, 200);
        emit lights->sigSelectCurrentLightTypeIndex_KB(s.mode, lightOf(0, s.mode, top));
        EXPECT_EQ(keysPage->isInteractLightsOn(), s.hook);
        EXPECT_EQ(engine->keyboardColorInfo().ledType, s.mode);
        EXPECT_EQ(engine->keyboardColorInfo().topR, top.red());
        EXPECT_EQ(drag->isDragEnabled(), s.custom);
        EXPECT_EQ(selectableKeys(), s.custom ? keyButtons().size() : 0);
    }

    // A side mode only reaches the engine.
    emit lights->sigSelectCurrentLightTypeIndex_Side(3, lightOf(1, 3, QColor(0, 0, 255)));
    EXPECT_EQ(engine->sideColorInfo().ledType, 3);
    EXPECT_EQ(engine->sideColorInfo().topB, 255);
    EXPECT_EQ(engine->keyboardColorInfo().ledType, 2);
    EXPECT_FALSE(keysPage->isInteractLightsOn());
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

    // A key's centre where the overlay reports it.
    keyboardButCustom* key = codedKeys().first();
    const QPoint atKey = drag->mapFromGlobal(key->mapToGlobal(key->rect().center()));

    // Keys tab: the overlay's drags, moves and clicks change nothing.
    emit drag->sigDragArea(size.width() - 1, size.height() - 1, 1, 1);
    emit drag->sigDragShowAreaMouseMovePoint(atKey.x(), atKey.y());
    emit drag->sigDragAreaMousePressOrRelease(true);
    emit drag->sigDragAreaMousePressOrRelease(false);
    EXPECT_TRUE(selection().isEmpty());
    EXPECT_EQ(view->getHoveredKey(), nullptr);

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

    // A click on the hovered key selects it alone.
    emit drag->sigDragShowAreaMouseMovePoint(atKey.x(), atKey.y());
    EXPECT_EQ(view->getHoveredKey(), key);
    emit drag->sigDragAreaMousePressOrRelease(true);
    emit drag->sigDragAreaMousePressOrRelease(false);
    EXPECT_EQ(selection(), QList<keyboardButCustom*>{key});

    // The view's one-key report reaches the overlay whatever the tab and mode.
    emit view->sigDragAreaMoveOneKey(true);
    EXPECT_TRUE(drag->isOneKeyMode());
    openTab("toolButton_CustomKey");
    emit view->sigDragAreaMoveOneKey(false);
    EXPECT_FALSE(drag->isOneKeyMode());
}

TEST_F(Routing, TheEngineRunsForTheShownKeyboardAndStopsWhenNoneIsLeft) {
    // Showing the first keyboard started the engine with that keyboard's grid and side lights.
    EXPECT_TRUE(engine->isUpdateUiEnabled());
    EXPECT_TRUE(engine->isLightSynchronizing());
    expectEngineHoldsTheShownKeys();

    // Another tile: the engine runs for the new keyboard's view.
    ASSERT_EQ(page->deviceList().currentKey(), "sim:w1");
    const QList<keyboardButCustom*> firstKeys = keyButtons();
    QTest::mousePress(page->listItems().at(1), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return shownAndRunning(); }));
    ASSERT_EQ(page->deviceList().currentKey(), "sim:w2");
    ASSERT_NE(keyButtons(), firstKeys) << "the view was rebuilt";
    expectEngineHoldsTheShownKeys();

    // The shown keyboard unplugged: the other keyboard is shown and the engine runs for it.
    ASSERT_TRUE(rig.unplug("w2"));
    page->updateHidDeviceList(12, "hidPath");
    ASSERT_TRUE(waitUntil([&] { return shownAndRunning() && page->deviceList().currentKey() == "sim:w1"; }));
    expectEngineHoldsTheShownKeys();

    // The last keyboard unplugged while an interactive mode runs: the engine stops, holds no key
    // of the gone view, and the hook is off.
    emit lights->sigSelectCurrentLightTypeIndex_KB(6, lightOf(0, 6));
    ASSERT_TRUE(keysPage->isInteractLightsOn());
    ASSERT_TRUE(rig.unplug("w1"));
    page->updateHidDeviceList(12, "hidPath");
    ASSERT_TRUE(waitUntil([&] { return page->isTipPageShown() && !page->deviceList().hotPlugBusy(); }));
    EXPECT_FALSE(engine->isKbLightThreadRunning());
    EXPECT_FALSE(engine->isSideLightThreadRunning());
    EXPECT_FALSE(engine->isLightSynchronizing());
    EXPECT_FALSE(keysPage->isInteractLightsOn());
    for (int row = 0; row < lightDealMain::kRows; ++row)
        for (int column = 0; column < lightDealMain::kColumns; ++column)
            EXPECT_EQ(engine->keyButton(row, column), nullptr);
    EXPECT_TRUE(engine->getSideLightButtons().isEmpty());
}

TEST_F(Routing, ClosingTheWindowStopsARunningEngine) {
    page->stopLightEngineIfRunning();
    EXPECT_FALSE(engine->isKbLightThreadRunning());
    EXPECT_FALSE(engine->isSideLightThreadRunning());
    EXPECT_FALSE(engine->isUpdateUiEnabled());
    EXPECT_FALSE(engine->isLightSynchronizing());
    page->stopLightEngineIfRunning();
    EXPECT_FALSE(engine->isKbLightThreadRunning());
}

TEST_F(Routing, ParameterChangesAndTheKeyboardsOwnLightReportsReachTheEngineAndTheView) {
    // A parameter of the current mode: keyboard and side records go to their targets, others nowhere.
    emit lights->sigLightConfigHaveChanged(2, lightOf(0, 4));
    emit lights->sigLightConfigHaveChanged(3, lightOf(1, 5));
    emit lights->sigLightConfigHaveChanged(0, lightOf(2, 2));
    EXPECT_EQ(engine->keyboardColorInfo().ledType, 4);
    EXPECT_EQ(engine->sideColorInfo().ledType, 5);

    // On the light tab in Custom mode with keys selected, the keyboard reports Reactive: the lighting
    // page shows it, the selection goes, the Custom look goes and the hook comes on.
    openTab("toolButton_LightConfig");
    emit lights->sigSelectCurrentLightTypeIndex_KB(10, lightOf(0, 10));
    dragOverTheView();
    ASSERT_FALSE(selection().isEmpty());
    page->onLightConfigHaveChanged_HidSend(0, 6);
    EXPECT_EQ(lights->shownTarget(), 0);
    EXPECT_TRUE(selection().isEmpty());
    EXPECT_TRUE(customLookOff()) << "on the light tab the keys stay unselectable";
    EXPECT_TRUE(keysPage->isInteractLightsOn());

    // Then the keyboard reports its custom slot: Custom look on, the lighting page picks the slot
    // and the hook goes off.
    page->onCustomLight_ConfigHaveChanged_HidSend0x09(0, 10, 1);
    EXPECT_EQ(lights->customLights()->currentSlot(), 1);
    EXPECT_FALSE(keysPage->isInteractLightsOn());
    EXPECT_TRUE(customLookOn());

    // A side-light report touches neither the hook nor the view.
    page->onLightConfigHaveChanged_HidSend(1, 3);
    EXPECT_EQ(lights->shownTarget(), 1);
    EXPECT_FALSE(keysPage->isInteractLightsOn());
    EXPECT_TRUE(customLookOn());

    // On the keys tab a reported change leaves the keys selectable.
    openTab("toolButton_CustomKey");
    page->onLightConfigHaveChanged_HidSend(0, 0);
    EXPECT_EQ(selectableKeys(), keyButtons().size());

    // The macro button switches the hook off and asks for the macro page.
    emit lights->sigSelectCurrentLightTypeIndex_KB(6, lightOf(0, 6));
    ASSERT_TRUE(keysPage->isInteractLightsOn());
    QSignalSpy macroPage(page.get(), &DDevicePage::sigShowMacroPage);
    page->findChild<QToolButton*>("toolButton_MacroDialog")->click();
    EXPECT_FALSE(keysPage->isInteractLightsOn());
    EXPECT_EQ(macroPage.count(), 1);
}

TEST_F(Routing, KeysPressedUnderTheHookReachTheEngine) {
    // The engine lights the pressed keys itself for a keyboard behind a receiver.
    ASSERT_TRUE(rig.add("r1", "Q28MVBTRGB", true));
    page->updateHidDeviceList(11, "hidPath");
    ASSERT_TRUE(waitUntil(
        [&] { return page->getHidLinkMap().contains("sim:r1") && !page->deviceList().hotPlugBusy(); }));
    QTest::mousePress(page->listItems().at(2), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return shownAndRunning() && page->deviceList().currentKey() == "sim:r1"; }));
    ASSERT_TRUE(engine->isReceiverStyle());
    emit lights->sigSelectCurrentLightTypeIndex_KB(6, lightOf(0, 6));
    ASSERT_TRUE(keysPage->isInteractLightsOn());
    emit keysPage->sigInteractLightsPointXY(2, 5);
    EXPECT_EQ(engine->interactKeyPoint(), QPoint(2, 5));
}

std::set<std::pair<int, int>> storedKeys(const DDevicePage& page, const QByteArray& customIndex,
                                         QColor* colour, int* transparency) {
    std::list<customLightDataInfo> items;
    const QByteArray index = QByteArray::number(page.currentProfileIndex());
    CDravikXML_ProFileCustomLightInfoSelectAll(page.currentProfilePath().constData(), index.constData(),
                                               customIndex.constData(), &items);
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

TEST_F(Routing, PaintedColoursGoToTheSelectionAndTheProfileAndCustomLightsLoadIntoTheView) {
    openTab("toolButton_LightConfig");
    emit lights->sigSelectCurrentLightTypeIndex_KB(10, lightOf(0, 10));
    // The user picks the new profile's third custom light.
    DCustomLightList* list = lights->customLights();
    if (list->rows().isEmpty())
        list->loadCustomLightList();
    for (DCustomLightListItem* row : list->rows())
        if (row->getIndex() == "2")
            emit row->sigCustomLightItemMouseClicked(row->getIndex(), row->getName());
    ASSERT_EQ(lights->currentCustomLightIndex(), 2);
    const QSize size = page->keyboardView()->size();
    emit drag->sigDragArea(size.width() / 2, size.height() - 1, 1, 1);
    const QList<keyboardButCustom*> painted = selection();
    ASSERT_FALSE(painted.isEmpty());
    // The painted colours belong to the custom light the lighting page has chosen.
    const QByteArray current = QByteArray::number(lights->currentCustomLightIndex());

    const QColor green(10, 200, 30);
    emit lights->sigLightConfigHaveChanged_Custom(0, lightOf(0, 10, green));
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
    EXPECT_EQ(storedKeys(*page, current, &stored, &transparency), expected)
        << "the lighting page's current custom light holds the painted keys";
    EXPECT_EQ(stored, green);
    EXPECT_EQ(transparency, 128);

    // Painting with nothing selected changes no key and stores the same keys again.
    emit drag->sigDragArea(1, 1, 1, size.height() - 1);
    ASSERT_TRUE(selection().isEmpty());
    emit lights->sigLightConfigHaveChanged_Custom(0, lightOf(0, 10, QColor(0, 0, 255)));
    for (keyboardButCustom* key : painted)
        EXPECT_EQ(key->getCustomLightColor(), green);
    EXPECT_EQ(storedKeys(*page, current, nullptr, nullptr), expected);

    // Choosing "WASD+Arrows" of the new profile: its keys red from the profile, every other key black.
    emit lights->sigCustomLightItemHaveChanged(1, "1", "WASD+Arrows");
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

    // A custom light without keys turns every key black.
    emit lights->sigCustomLightItemHaveChanged(-1, "3", "Custom 4");
    for (keyboardButCustom* key : keyButtons())
        EXPECT_EQ(key->getCustomLightColor(), QColor(0, 0, 0));
}

} // namespace
