// The road of light events between the lighting page, the light engine, the key page's key-press
// hook and the shown keyboard's view: which light modes switch the hook on, what the Custom mode
// enables in the view, where a painted colour and a chosen custom light go, how the keyboard's own
// light reports are shown, when the drag overlay's events reach the view, and when the engine
// runs and which keys it paints. None of those parts
// holds a pointer to another for this; each is reached through one of the small interfaces below.
// A plain class: the device page's slots forward to it.
#pragma once

#include "dravik_sdk.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

class keyboardButCustom;
class sideLightButtonCustom;

class DLightRouting {
public:
    // The shown keyboard's key buttons by LED-matrix row and column (null where it has no key).
    static constexpr int rows = 6;
    static constexpr int columns = 22;
    using KeyGrid = keyboardButCustom* [rows][columns];

    // The light engine: what it shows and sends.
    class Engine {
    public:
        virtual ~Engine() = default;
        virtual void setKeyboardMode(const colorInfoData& light) = 0;
        virtual void setSideMode(const colorInfoData& light) = 0;
        virtual void keyboardLightChanged(const colorInfoData& light) = 0;
        virtual void sideLightChanged(const colorInfoData& light) = 0;
        // cause 1: painted keys; cause 0: a custom light chosen. usingFlagIndex: its device slot.
        virtual void updateCustomLightColors(int cause, int usingFlagIndex) = 0;
        virtual void setInteractKeyPoint(int indexX, int indexY) = 0;
        // The keys and side lights it paints; null and empty while no keyboard is shown.
        virtual void setKeys(const KeyGrid* keys, const QList<sideLightButtonCustom*>& sideLights) = 0;
        // Its effects, preview and keyboard synchronisation for a layout of layoutKeyCount keys,
        // from the shown profile's keyboard and side light.
        virtual void start(int layoutKeyCount) = 0;
        // The shown profile's keyboard and side light, read afresh as a start reads them.
        virtual void loadProfile() = 0;
        // The keyboard mode it runs.
        virtual int keyboardMode() const = 0;
        virtual void stop() = 0;
        virtual bool isRunning() const = 0;
    };
    // The lighting page.
    class LightingPage {
    public:
        virtual ~LightingPage() = default;
        virtual void showLightTarget(int hidType, int ledType) = 0;
        virtual void selectCustomLightSlot(int hidType, int ledType, int usingCustomIndex) = 0;
        virtual void sendCurrentCustomLight() = 0;
        // The custom light the lighting page has chosen, which painted colours belong to.
        virtual int currentCustomLightIndex() const = 0;
        // The shown profile's custom light that Custom opens on becomes the chosen one and is
        // announced (onCustomLightItemHaveChanged), as choosing Custom does, with nothing sent and
        // nothing of the page's look changed; false when the profile has none to open on.
        virtual bool loadProfileCustomLight() = 0;
    };
    // The key page's key-press hook of the interactive light modes.
    class KeyHook {
    public:
        virtual ~KeyHook() = default;
        virtual void setInteractLightsHook(bool on) = 0;
        virtual bool interactLightsHook() const = 0;
    };
    // The shown keyboard's view; every call does nothing while no keyboard is shown.
    class View {
    public:
        virtual ~View() = default;
        virtual const KeyGrid& keyGrid() const = 0;
        virtual QList<sideLightButtonCustom*> sideLights() const = 0;
        virtual void dropRectSelection() = 0;
        // Custom look: the overlay drags and the keys can be selected in the light look.
        virtual void setCustomLook(bool on) = 0;
        virtual void setKeysSelectable(bool on) = 0;
        virtual void selectRect(int left, int top, int right, int bottom) = 0;
        virtual void hoverAt(int x, int y) = 0;
        virtual void setOneKeySelect(bool pressed) = 0;
        virtual void setOneKeyMode(bool overAKey) = 0;
        // The selected keys take the colour as light and custom-light colour.
        virtual void paintSelection(const QColor& colour) = 0;
        // Every key's colour becomes the profile's custom light customLightIndex.
        virtual void storeCustomLight(int customLightIndex) = 0;
        // Every key black, then the colours of the profile's custom light customLightIndex.
        virtual void loadCustomLight(const QString& customLightIndex) = 0;
    };

    // The corners of a drag on the overlay as the view's rectangle selection takes them. A drag
    // along a line (equal x or equal y) gives all zeros, which clears the selection.
    struct DragRect {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };
    static DragRect orderDragCorners(int startX, int startY, int endX, int endY);
    // Reactive and the other modes that light keys as they are pressed.
    static bool isInteractiveMode(int ledType);

    static constexpr int customMode = 10;
    static constexpr int lightTab = 1;

    DLightRouting(Engine& engine, LightingPage& lights, KeyHook& hook, View& view);

    // The tab shown (0 keys, 1 light, 2 performance, 3 macro); every switch forgets the mode.
    void setMainPage(int index);
    int mainPage() const { return m_mainPage; }
    int keyboardMode() const { return m_keyboardMode; }
    int customLightSlot() const { return m_customLightSlot; }

    // The shown keyboard's view is built and its profile loaded: the engine paints its keys and runs
    // the profile's light.
    void startEngine(int layoutKeyCount);
    // Another profile or layer file became the shown one, or the shown profile was rewritten: a
    // running engine runs its light from then on, whichever tab is open. A stopped engine reads
    // it when it starts.
    void profileApplied();
    void stopEngine() { m_engine.stop(); }
    // Stops a running engine once, however often it is asked (the window closing, a release).
    void stopEngineIfRunning();
    // The shown keyboard is let go: the engine stops first, then the hook of an unplugged keyboard
    // goes off, before any other keyboard starts the engine again.
    void releaseKeyboard(bool unplugged);
    // The view went: the engine must hold none of its keys.
    void viewCleared() {
        m_engine.setKeys(nullptr, {});
        m_customLightShown.reset();
    }

    // From the lighting page.
    void onSelectCurrentLightTypeIndex_KB(int lightIndex, const colorInfoData& light);
    void onSelectCurrentLightTypeIndex_Side(int lightIndex, const colorInfoData& light);
    void onLightConfigHaveChanged(int changedFrom, const colorInfoData& light);
    void onLightConfigHaveChanged_Custom(int changedFrom, const colorInfoData& light);
    void onCustomLightItemHaveChanged(int flagIndex, const QString& customLightIndex);
    // From the shown keyboard's link.
    void onLightConfigHaveChanged_HidSend(int hidType, int ledType);
    void onCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex);
    // From the key page, while its hook runs.
    void onInteractLightsPointXY(int indexX, int indexY);
    // From the drag overlay and the view.
    void onDragArea_SelectKeys(int startX, int startY, int endX, int endY);
    void onDragShowAreaMouseMovePoint(int moveX, int moveY);
    void onDragAreaMousePressOrRelease(bool isMousePress);
    void onDragAreaMoveOneKey(bool isSelectedOneKey);

private:
    // What the engine has just read from the profile, carried on as the light tab would: Custom
    // wears the profile's custom light, and the key-press hook runs for an interactive mode.
    void followProfileLight();
    // The drag overlay acts only on the light tab in Custom mode.
    bool dragsSelect() const { return m_mainPage == lightTab && m_keyboardMode == customMode; }

    Engine& m_engine;
    LightingPage& m_lights;
    KeyHook& m_hook;
    View& m_view;
    int m_mainPage = -1;
    int m_keyboardMode = -1;
    int m_customLightSlot = -1;
    // The custom light the keys wear as loaded from the profile, which the engine has taken (and
    // written to a receiver's slot); none once keys were painted, or the profile, view or keyboard
    // changed.
    std::optional<QString> m_customLightShown;
};
