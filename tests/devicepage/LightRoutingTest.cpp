// The light routing on its own: the lighting page, the light engine, the key page's hook and the
// view are recording fakes of its interfaces, and each case is the calls one event makes from a
// given tab and keyboard mode. Then the adapters onto the real parts' calls, over recording
// objects with those calls.
#include "DLightRouting.h"
#include "DLightRoutingTargets.h"

#include <QStringList>

#include <functional>

#include <gtest/gtest.h>

namespace {

QString lightText(const colorInfoData& d) {
    return QStringLiteral("%1,%2,%3,%4,%5").arg(d.hidType).arg(d.ledType).arg(d.topR).arg(d.topG).arg(d.topB);
}

colorInfoData lightOf(int hidType, int ledType, int r = 255, int g = 0, int b = 0) {
    colorInfoData d{};
    d.hidType = hidType;
    d.ledType = ledType;
    d.topR = r;
    d.topG = g;
    d.topB = b;
    return d;
}

struct Log {
    QStringList calls;
    void add(const QString& call) { calls.append(call); }
};

struct FakeEngine : DLightRouting::Engine {
    explicit FakeEngine(Log& l) : log(l) {}
    void setKeyboardMode(const colorInfoData& d) override {
        log.add("engine.setKeyboardMode(" + lightText(d) + ")");
    }
    void setSideMode(const colorInfoData& d) override { log.add("engine.setSideMode(" + lightText(d) + ")"); }
    void keyboardLightChanged(const colorInfoData& d) override {
        log.add("engine.keyboardLightChanged(" + lightText(d) + ")");
    }
    void sideLightChanged(const colorInfoData& d) override {
        log.add("engine.sideLightChanged(" + lightText(d) + ")");
    }
    void updateCustomLightColors(int cause, int slot) override {
        log.add(QStringLiteral("engine.updateCustomLightColors(%1,%2)").arg(cause).arg(slot));
    }
    void setInteractKeyPoint(int x, int y) override {
        log.add(QStringLiteral("engine.setInteractKeyPoint(%1,%2)").arg(x).arg(y));
    }
    void setKeys(const DLightRouting::KeyGrid* keys, const QList<sideLightButtonCustom*>& side) override {
        log.add(QStringLiteral("engine.setKeys(%1,%2)").arg(keys ? "grid" : "null").arg(side.size()));
        grid = keys;
    }
    void start(int layoutKeyCount) override {
        log.add(QStringLiteral("engine.start(%1)").arg(layoutKeyCount));
        running = true;
    }
    void stop() override {
        log.add("engine.stop()");
        running = false;
    }
    void loadProfile() override { log.add("engine.loadProfile()"); }
    int keyboardMode() const override { return mode; }
    bool isRunning() const override { return running; }
    Log& log;
    const DLightRouting::KeyGrid* grid = nullptr;
    bool running = false;
    int mode = 2; // the keyboard mode the profile it reads holds
};

struct FakeLights : DLightRouting::LightingPage {
    explicit FakeLights(Log& l) : log(l) {}
    void showLightTarget(int h, int t) override {
        log.add(QStringLiteral("lights.showLightTarget(%1,%2)").arg(h).arg(t));
    }
    void selectCustomLightSlot(int h, int t, int i) override {
        log.add(QStringLiteral("lights.selectCustomLightSlot(%1,%2,%3)").arg(h).arg(t).arg(i));
    }
    void sendCurrentCustomLight() override { log.add("lights.sendCurrentCustomLight()"); }
    int currentCustomLightIndex() const override { return 2; }
    bool loadProfileCustomLight() override {
        log.add("lights.loadProfileCustomLight()");
        return hasCustomLight;
    }
    Log& log;
    bool hasCustomLight = true;
};

struct FakeHook : DLightRouting::KeyHook {
    explicit FakeHook(Log& l) : log(l) {}
    void setInteractLightsHook(bool on) override {
        log.add(QStringLiteral("keys.hook(%1)").arg(on));
        running = on;
    }
    bool interactLightsHook() const override { return running; }
    Log& log;
    bool running = false;
};

struct FakeView : DLightRouting::View {
    explicit FakeView(Log& l) : log(l) {}
    const DLightRouting::KeyGrid& keyGrid() const override { return keys; }
    // Never dereferenced: the engine only has to be handed these.
    QList<sideLightButtonCustom*> sideLights() const override {
        return {reinterpret_cast<sideLightButtonCustom*>(0x10),
                reinterpret_cast<sideLightButtonCustom*>(0x20)};
    }
    void dropRectSelection() override { log.add("view.dropRectSelection()"); }
    void setCustomLook(bool on) override { log.add(QStringLiteral("view.setCustomLook(%1)").arg(on)); }
    void setKeysSelectable(bool on) override {
        log.add(QStringLiteral("view.setKeysSelectable(%1)").arg(on));
    }
    void selectRect(int l, int t, int r, int b) override {
        log.add(QStringLiteral("view.selectRect(%1,%2,%3,%4)").arg(l).arg(t).arg(r).arg(b));
    }
    void hoverAt(int x, int y) override { log.add(QStringLiteral("view.hoverAt(%1,%2)").arg(x).arg(y)); }
    void setOneKeySelect(bool p) override { log.add(QStringLiteral("view.setOneKeySelect(%1)").arg(p)); }
    void setOneKeyMode(bool o) override { log.add(QStringLiteral("view.setOneKeyMode(%1)").arg(o)); }
    void paintSelection(const QColor& c) override { log.add("view.paintSelection(" + c.name() + ")"); }
    void storeCustomLight(int index) override {
        log.add(QStringLiteral("view.storeCustomLight(%1)").arg(index));
    }
    void loadCustomLight(const QString& index) override { log.add("view.loadCustomLight(" + index + ")"); }
    Log& log;
    DLightRouting::KeyGrid keys = {};
};

class LightRouting : public ::testing::Test {
protected:
    // The tab shown and, for the light tab, the keyboard mode the lighting page reported.
    void arrange(int tab, int mode) {
        routing.setMainPage(tab);
        if (mode >= 0)
            routing.onSelectCurrentLightTypeIndex_KB(mode, lightOf(0, mode));
        log.calls.clear();
    }

    Log log;
    FakeEngine engine{log};
    FakeLights lights{log};
    FakeHook hook{log};
    FakeView view{log};
    DLightRouting routing{engine, lights, hook, view};
};

TEST_F(LightRouting, KeyboardModesSwitchTheHookAndTheCustomLook) {
    struct Step {
        int mode;
        QStringList calls; // before the engine takes the mode
    };
    // Reactive, Static, Custom, then every other interactive mode, Custom twice, a plain one.
    const Step steps[] = {
        {6, {"keys.hook(1)", "view.setCustomLook(0)"}},
        {0, {"keys.hook(0)", "view.setCustomLook(0)"}},
        {10, {"keys.hook(0)", "view.setCustomLook(1)"}},
        {7, {"view.dropRectSelection()", "keys.hook(1)", "view.setCustomLook(0)"}},
        {8, {"keys.hook(1)", "view.setCustomLook(0)"}},
        {11, {"keys.hook(1)", "view.setCustomLook(0)"}},
        {12, {"keys.hook(1)", "view.setCustomLook(0)"}},
        {16, {"keys.hook(1)", "view.setCustomLook(0)"}},
        {10, {"keys.hook(0)", "view.setCustomLook(1)"}},
        {10, {"keys.hook(0)", "view.setCustomLook(1)"}},
        {2, {"view.dropRectSelection()", "keys.hook(0)", "view.setCustomLook(0)"}},
    };
    arrange(1, -1);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.mode);
        log.calls.clear();
        const colorInfoData d = lightOf(0, s.mode);
        routing.onSelectCurrentLightTypeIndex_KB(s.mode, d);
        EXPECT_EQ(log.calls, s.calls + QStringList{"engine.setKeyboardMode(" + lightText(d) + ")"});
        EXPECT_EQ(routing.keyboardMode(), s.mode);
    }
    // A tab switch forgets the mode.
    routing.setMainPage(1);
    EXPECT_EQ(routing.keyboardMode(), -1);
}

TEST_F(LightRouting, EachEventReachesItsTargetsFromEachTabAndMode) {
    struct Case {
        const char* what;
        int tab;
        int mode;
        std::function<void(DLightRouting&)> event;
        QStringList calls;
    };
    const Case cases[] = {
        {"side mode",
         1,
         -1,
         [](DLightRouting& r) { r.onSelectCurrentLightTypeIndex_Side(3, lightOf(1, 3)); },
         {"engine.setSideMode(1,3,255,0,0)"}},
        {"keyboard parameter",
         1,
         0,
         [](DLightRouting& r) { r.onLightConfigHaveChanged(2, lightOf(0, 4)); },
         {"engine.keyboardLightChanged(0,4,255,0,0)"}},
        {"side parameter",
         1,
         0,
         [](DLightRouting& r) { r.onLightConfigHaveChanged(3, lightOf(1, 5)); },
         {"engine.sideLightChanged(1,5,255,0,0)"}},
        {"parameter of neither",
         1,
         0,
         [](DLightRouting& r) { r.onLightConfigHaveChanged(0, lightOf(2, 2)); },
         {}},
        {"colour painted",
         1,
         10,
         [](DLightRouting& r) { r.onLightConfigHaveChanged_Custom(0, lightOf(0, 10, 10, 200, 30)); },
         {"view.paintSelection(#0ac81e)", "engine.updateCustomLightColors(1,-1)", "view.storeCustomLight(2)",
          "lights.sendCurrentCustomLight()"}},
        {"custom light chosen",
         1,
         10,
         [](DLightRouting& r) { r.onCustomLightItemHaveChanged(1, "1"); },
         {"view.loadCustomLight(1)", "engine.updateCustomLightColors(0,1)"}},
        {"keyboard reports a keyboard mode, keys tab",
         0,
         -1,
         [](DLightRouting& r) { r.onLightConfigHaveChanged_HidSend(0, 6); },
         {"lights.showLightTarget(0,6)", "view.dropRectSelection()", "view.setCustomLook(0)", "keys.hook(1)",
          "view.setKeysSelectable(1)"}},
        {"keyboard reports a keyboard mode, light tab in Custom",
         1,
         10,
         [](DLightRouting& r) { r.onLightConfigHaveChanged_HidSend(0, 0); },
         {"lights.showLightTarget(0,0)", "view.dropRectSelection()", "view.setCustomLook(0)",
          "keys.hook(0)"}},
        {"keyboard reports a side mode, light tab",
         1,
         10,
         [](DLightRouting& r) { r.onLightConfigHaveChanged_HidSend(1, 3); },
         {"lights.showLightTarget(1,3)"}},
        {"keyboard reports a side mode, keys tab",
         0,
         -1,
         [](DLightRouting& r) { r.onLightConfigHaveChanged_HidSend(1, 3); },
         {"lights.showLightTarget(1,3)", "view.setKeysSelectable(1)"}},
        {"keyboard reports its custom slot",
         1,
         0,
         [](DLightRouting& r) { r.onCustomLight_ConfigHaveChanged_HidSend0x09(0, 10, 1); },
         {"view.dropRectSelection()", "view.setCustomLook(1)", "lights.selectCustomLightSlot(0,10,1)"}},
        {"key pressed under the hook",
         1,
         6,
         [](DLightRouting& r) { r.onInteractLightsPointXY(2, 5); },
         {"engine.setInteractKeyPoint(2,5)"}},
        {"drag, light tab in Custom",
         1,
         10,
         [](DLightRouting& r) { r.onDragArea_SelectKeys(100, 50, 40, 80); },
         {"view.selectRect(40,50,100,80)"}},
        {"drag along a line clears",
         1,
         10,
         [](DLightRouting& r) { r.onDragArea_SelectKeys(40, 50, 40, 90); },
         {"view.selectRect(0,0,0,0)"}},
        {"click without movement keeps the selection",
         1,
         10,
         [](DLightRouting& r) { r.onDragArea_SelectKeys(40, 50, 40, 50); },
         {}},
        {"hover, light tab in Custom",
         1,
         10,
         [](DLightRouting& r) { r.onDragShowAreaMouseMovePoint(7, 9); },
         {"view.hoverAt(7,9)"}},
        {"press, light tab in Custom",
         1,
         10,
         [](DLightRouting& r) { r.onDragAreaMousePressOrRelease(true); },
         {"view.setOneKeySelect(1)"}},
        {"drag, light tab not Custom",
         1,
         2,
         [](DLightRouting& r) { r.onDragArea_SelectKeys(100, 50, 40, 80); },
         {}},
        {"hover, light tab not Custom",
         1,
         2,
         [](DLightRouting& r) { r.onDragShowAreaMouseMovePoint(7, 9); },
         {}},
        {"press, light tab not Custom",
         1,
         2,
         [](DLightRouting& r) { r.onDragAreaMousePressOrRelease(true); },
         {}},
        {"drag, keys tab", 0, -1, [](DLightRouting& r) { r.onDragArea_SelectKeys(100, 50, 40, 80); }, {}},
        {"drag, performance tab",
         2,
         -1,
         [](DLightRouting& r) { r.onDragArea_SelectKeys(100, 50, 40, 80); },
         {}},
        {"one-key report, keys tab",
         0,
         -1,
         [](DLightRouting& r) { r.onDragAreaMoveOneKey(true); },
         {"view.setOneKeyMode(1)"}},
        {"one-key report, light tab",
         1,
         2,
         [](DLightRouting& r) { r.onDragAreaMoveOneKey(false); },
         {"view.setOneKeyMode(0)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange(c.tab, c.mode);
        c.event(routing);
        EXPECT_EQ(log.calls, c.calls);
    }
}

// A custom light announced again while the keys wear it (choosing Custom announces it twice, the
// keyboard's report of Custom once more) is not loaded nor sent again; after a paint, another
// profile or a new start it is.
TEST_F(LightRouting, TheCustomLightTheKeysWearIsLoadedOnce) {
    const QStringList load{"view.loadCustomLight(0)", "engine.updateCustomLightColors(0,0)"};
    struct Case {
        const char* what;
        std::function<void(DLightRouting&)> between;
        QStringList calls; // of the second announcement
    };
    const Case cases[] = {
        {"announced twice", [](DLightRouting&) {}, {}},
        {"keys painted between",
         [](DLightRouting& r) { r.onLightConfigHaveChanged_Custom(0, lightOf(0, 10)); }, load},
        {"another profile between", [](DLightRouting& r) { r.profileApplied(); }, load},
        {"the engine started again between", [](DLightRouting& r) { r.startEngine(104); }, load},
        {"the view cleared between", [](DLightRouting& r) { r.viewCleared(); }, load},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange(1, 10);
        engine.running = true;
        routing.onCustomLightItemHaveChanged(0, "0");
        c.between(routing);
        log.calls.clear();
        routing.onCustomLightItemHaveChanged(0, "0");
        EXPECT_EQ(log.calls, c.calls);
    }
    log.calls.clear();
    routing.onCustomLightItemHaveChanged(1, "0");
    EXPECT_EQ(log.calls, (QStringList{"view.loadCustomLight(0)", "engine.updateCustomLightColors(0,1)"}))
        << "the same light in another slot";
}

TEST_F(LightRouting, AChosenCustomLightsSlotGoesWithLaterPaints) {
    arrange(1, 10);
    routing.onLightConfigHaveChanged_Custom(0, lightOf(0, 10));
    routing.onCustomLightItemHaveChanged(1, "1");
    routing.onLightConfigHaveChanged_Custom(0, lightOf(0, 10));
    routing.onCustomLightItemHaveChanged(-1, "3");
    routing.onLightConfigHaveChanged_Custom(0, lightOf(0, 10));
    QStringList updates;
    for (const QString& call : log.calls)
        if (call.startsWith("engine.updateCustomLightColors"))
            updates.append(call);
    EXPECT_EQ(updates,
              (QStringList{"engine.updateCustomLightColors(1,-1)", "engine.updateCustomLightColors(0,1)",
                           "engine.updateCustomLightColors(1,1)", "engine.updateCustomLightColors(0,-1)",
                           "engine.updateCustomLightColors(1,-1)"}));
    EXPECT_EQ(routing.customLightSlot(), -1);
}

TEST_F(LightRouting, TheEngineRunsForTheShownKeyboardAndStopsBeforeAnotherOrWhenItGoes) {
    struct Case {
        const char* what;
        std::function<void(DLightRouting&)> steps;
        QStringList calls;
    };
    // The page's steps for each: a release, the old view cleared, the new one started.
    const Case cases[] = {
        {"keyboard shown",
         [](DLightRouting& r) { r.startEngine(104); },
         {"engine.setKeys(grid,2)", "engine.start(104)"}},
        {"another keyboard shown",
         [](DLightRouting& r) {
             r.startEngine(104);
             r.releaseKeyboard(false);
             r.viewCleared();
             r.startEngine(87);
         },
         {"engine.setKeys(grid,2)", "engine.start(104)", "engine.stop()", "engine.setKeys(null,0)",
          "engine.setKeys(grid,2)", "engine.start(87)"}},
        {"shown keyboard unplugged, another shown",
         [](DLightRouting& r) {
             r.startEngine(104);
             r.releaseKeyboard(true);
             r.viewCleared();
             r.startEngine(104);
         },
         {"engine.setKeys(grid,2)", "engine.start(104)", "engine.stop()", "keys.hook(0)",
          "engine.setKeys(null,0)", "engine.setKeys(grid,2)", "engine.start(104)"}},
        {"unplugged before the engine started",
         [](DLightRouting& r) { r.releaseKeyboard(true); },
         {"keys.hook(0)"}},
        {"window closed twice",
         [](DLightRouting& r) {
             r.startEngine(104);
             r.stopEngineIfRunning();
             r.stopEngineIfRunning();
         },
         {"engine.setKeys(grid,2)", "engine.start(104)", "engine.stop()"}},
        {"window closed without a keyboard", [](DLightRouting& r) { r.stopEngineIfRunning(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.calls.clear();
        engine.running = false;
        c.steps(routing);
        EXPECT_EQ(log.calls, c.calls);
    }
    routing.startEngine(104);
    EXPECT_EQ(engine.grid, &view.keys) << "the engine paints the view's own keys";
}

// However the shown profile came (a keyboard shown, another profile, layer or a reset), the engine
// runs what it holds as the light tab would run it: Custom in the profile's custom light, an
// interactive mode with the key-press hook. A stopped engine is left to its start.
TEST_F(LightRouting, TheShownProfilesLightRunsHoweverTheProfileCame) {
    struct Case {
        const char* what;
        bool running;
        int mode;            // the keyboard mode of the profile the engine reads
        bool hasCustomLight; // the profile has a custom light for Custom to open on
        bool hookOn;
        std::function<void(DLightRouting&)> event;
        QStringList calls;
    };
    const auto applied = [](DLightRouting& r) { r.profileApplied(); };
    const auto started = [](DLightRouting& r) { r.startEngine(104); };
    const Case cases[] = {
        {"profile applied, Wave", true, 2, true, false, applied, {"engine.loadProfile()"}},
        {"profile applied, Custom",
         true,
         10,
         true,
         false,
         applied,
         {"engine.loadProfile()", "lights.loadProfileCustomLight()"}},
        {"profile applied, Custom without a custom light to open on",
         true,
         10,
         false,
         false,
         applied,
         {"engine.loadProfile()", "lights.loadProfileCustomLight()", "view.loadCustomLight()",
          "engine.updateCustomLightColors(0,-1)"}},
        {"profile applied, Reactive",
         true,
         6,
         true,
         false,
         applied,
         {"engine.loadProfile()", "keys.hook(1)"}},
        {"profile applied, Ripple with the hook on", true, 8, true, true, applied, {"engine.loadProfile()"}},
        {"profile applied, Static with the hook on",
         true,
         0,
         true,
         true,
         applied,
         {"engine.loadProfile()", "keys.hook(0)"}},
        {"profile applied, engine stopped", false, 10, true, false, applied, {}},
        {"keyboard shown, Custom",
         false,
         10,
         true,
         false,
         started,
         {"engine.setKeys(grid,2)", "engine.start(104)", "lights.loadProfileCustomLight()"}},
        {"keyboard shown, Fireworks",
         false,
         16,
         true,
         false,
         started,
         {"engine.setKeys(grid,2)", "engine.start(104)", "keys.hook(1)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange(0, -1);
        engine.running = c.running;
        engine.mode = c.mode;
        lights.hasCustomLight = c.hasCustomLight;
        hook.running = c.hookOn;
        c.event(routing);
        EXPECT_EQ(log.calls, c.calls);
    }
}

// The real parts' calls, recorded: the light engine's, the lighting page's and the key page's.
struct RecordingParts {
    void setKeyboardColorInfoDataStu(colorInfoData d) {
        log.add("setKeyboardColorInfoDataStu(" + lightText(d) + ")");
    }
    void setSideColorInfoDataStu(colorInfoData d) {
        log.add("setSideColorInfoDataStu(" + lightText(d) + ")");
    }
    void setKeyboardColorInfoDataStuHaveChanged(colorInfoData d) {
        log.add("setKeyboardColorInfoDataStuHaveChanged(" + lightText(d) + ")");
    }
    void setSideColorInfoDataStuHaveChanged(colorInfoData d) {
        log.add("setSideColorInfoDataStuHaveChanged(" + lightText(d) + ")");
    }
    void updateCustomLightColors(int cause, int slot) {
        log.add(QStringLiteral("updateCustomLightColors(%1,%2)").arg(cause).arg(slot));
    }
    void setInteractKeyPoint(int x, int y) {
        log.add(QStringLiteral("setInteractKeyPoint(%1,%2)").arg(x).arg(y));
    }
    void setKeyButton(int row, int column, keyboardButCustom* key) { grid[row][column] = key; }
    void setSideLightButtons(QList<sideLightButtonCustom*> buttons) { side = buttons; }
    void initMusicalRhythm(int keys, int bands, double low, double high) {
        log.add(QStringLiteral("initMusicalRhythm(%1,%2,%3,%4)").arg(keys).arg(bands).arg(low).arg(high));
    }
    void loadProfileLightConfig() { log.add("loadProfileLightConfig()"); }
    colorInfoData keyboardColorInfo() const { return lightOf(0, keyboardMode); }
    void setUpdateUiEnabled(bool on) { log.add(QStringLiteral("setUpdateUiEnabled(%1)").arg(on)); }
    void setLightThreadsRunning(bool on) { log.add(QStringLiteral("setLightThreadsRunning(%1)").arg(on)); }
    void setLightSynchronize(bool on) { log.add(QStringLiteral("setLightSynchronize(%1)").arg(on)); }
    bool isKbLightThreadRunning() const { return kbRunning; }
    bool isSideLightThreadRunning() const { return sideRunning; }

    void showLightTarget(int h, int t) { log.add(QStringLiteral("showLightTarget(%1,%2)").arg(h).arg(t)); }
    void selectCustomLightSlot(int h, int t, int i) {
        log.add(QStringLiteral("selectCustomLightSlot(%1,%2,%3)").arg(h).arg(t).arg(i));
    }
    void sendCurrentCustomLight() { log.add("sendCurrentCustomLight()"); }
    int currentCustomLightIndex() const { return customLightIndex; }
    bool loadProfileCustomLight() {
        log.add("loadProfileCustomLight()");
        return false;
    }

    void setInteractLightsHook(bool on) {
        log.add(QStringLiteral("setInteractLightsHook(%1)").arg(on));
        hookOn = on;
    }
    bool isInteractLightsOn() const { return hookOn; }

    Log log;
    keyboardButCustom* grid[DLightRouting::rows][DLightRouting::columns] = {};
    QList<sideLightButtonCustom*> side;
    bool kbRunning = false;
    bool sideRunning = false;
    int customLightIndex = 3;
    int keyboardMode = 8;
    bool hookOn = false;
};

TEST(LightRoutingTargets, EachCallReachesTheRealPartsCallsInTheirOrder) {
    RecordingParts parts;
    DLightEngineOf<RecordingParts> engine(&parts);
    DLightingPageOf<RecordingParts> lights(&parts);
    DKeyHookOf<RecordingParts> hook(&parts);
    struct Case {
        const char* what;
        std::function<void()> call;
        QStringList calls;
    };
    const Case cases[] = {
        {"keyboard mode",
         [&] { engine.setKeyboardMode(lightOf(0, 6)); },
         {"setKeyboardColorInfoDataStu(0,6,255,0,0)"}},
        {"side mode", [&] { engine.setSideMode(lightOf(1, 3)); }, {"setSideColorInfoDataStu(1,3,255,0,0)"}},
        {"keyboard parameter",
         [&] { engine.keyboardLightChanged(lightOf(0, 4)); },
         {"setKeyboardColorInfoDataStuHaveChanged(0,4,255,0,0)"}},
        {"side parameter",
         [&] { engine.sideLightChanged(lightOf(1, 5)); },
         {"setSideColorInfoDataStuHaveChanged(1,5,255,0,0)"}},
        {"custom colours", [&] { engine.updateCustomLightColors(1, -1); }, {"updateCustomLightColors(1,-1)"}},
        {"key pressed", [&] { engine.setInteractKeyPoint(2, 5); }, {"setInteractKeyPoint(2,5)"}},
        // The music mode's bands, the profile's lights, then preview, effects and synchronisation on.
        {"start",
         [&] { engine.start(87); },
         {"initMusicalRhythm(87,11,30,930)", "loadProfileLightConfig()", "setUpdateUiEnabled(1)",
          "setLightThreadsRunning(1)", "setLightSynchronize(1)"}},
        {"stop",
         [&] { engine.stop(); },
         {"setLightSynchronize(0)", "setUpdateUiEnabled(0)", "setLightThreadsRunning(0)"}},
        {"profile's light read again", [&] { engine.loadProfile(); }, {"loadProfileLightConfig()"}},
        {"profile's custom light", [&] { lights.loadProfileCustomLight(); }, {"loadProfileCustomLight()"}},
        {"keyboard's report shown", [&] { lights.showLightTarget(0, 6); }, {"showLightTarget(0,6)"}},
        {"custom slot", [&] { lights.selectCustomLightSlot(0, 10, 1); }, {"selectCustomLightSlot(0,10,1)"}},
        {"custom light sent", [&] { lights.sendCurrentCustomLight(); }, {"sendCurrentCustomLight()"}},
        {"hook on", [&] { hook.setInteractLightsHook(true); }, {"setInteractLightsHook(1)"}},
        {"hook off", [&] { hook.setInteractLightsHook(false); }, {"setInteractLightsHook(0)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        parts.log.calls.clear();
        c.call();
        EXPECT_EQ(parts.log.calls, c.calls);
    }
    EXPECT_EQ(lights.currentCustomLightIndex(), 3);
    EXPECT_EQ(engine.keyboardMode(), 8);
    EXPECT_FALSE(hook.interactLightsHook()) << "the hook is off as last set";

    // Running while either effect thread runs.
    const bool threads[][3] = {
        {false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
    for (const auto& t : threads) {
        parts.kbRunning = t[0];
        parts.sideRunning = t[1];
        EXPECT_EQ(engine.isRunning(), t[2]) << t[0] << t[1];
    }

    // The grid is handed whole, and taken back whole.
    DLightRouting::KeyGrid keys = {};
    auto* w = reinterpret_cast<keyboardButCustom*>(0x10);
    auto* arrow = reinterpret_cast<keyboardButCustom*>(0x20);
    keys[2][2] = w;
    keys[5][21] = arrow;
    const QList<sideLightButtonCustom*> side{reinterpret_cast<sideLightButtonCustom*>(0x30)};
    parts.grid[0][0] = w; // a key of an earlier view
    engine.setKeys(&keys, side);
    for (int row = 0; row < DLightRouting::rows; ++row)
        for (int column = 0; column < DLightRouting::columns; ++column)
            EXPECT_EQ(parts.grid[row][column], keys[row][column]) << row << "," << column;
    EXPECT_EQ(parts.side, side);
    engine.setKeys(nullptr, {});
    for (const auto& row : parts.grid)
        for (keyboardButCustom* key : row)
            EXPECT_EQ(key, nullptr);
    EXPECT_TRUE(parts.side.isEmpty());
}

TEST(DragCorners, AreOrderedIntoLeftTopRightBottomAndALineClears) {
    struct Case {
        int sx, sy, ex, ey;
        int left, top, right, bottom;
    };
    const Case cases[] = {
        {100, 50, 40, 80, 40, 50, 100, 80}, // right to left, downwards
        {40, 50, 100, 80, 40, 50, 100, 80}, // left to right, downwards
        {100, 80, 40, 50, 40, 50, 100, 80}, // right to left, upwards
        {40, 80, 100, 50, 40, 50, 100, 80}, // left to right, upwards
        {40, 50, 40, 90, 0, 0, 0, 0},       // a vertical line
        {40, 50, 90, 50, 0, 0, 0, 0},       // a horizontal line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sx << "," << c.sy << " -> " << c.ex << "," << c.ey);
        const DLightRouting::DragRect r = DLightRouting::orderDragCorners(c.sx, c.sy, c.ex, c.ey);
        EXPECT_EQ(r.left, c.left);
        EXPECT_EQ(r.top, c.top);
        EXPECT_EQ(r.right, c.right);
        EXPECT_EQ(r.bottom, c.bottom);
    }
}

} // namespace
