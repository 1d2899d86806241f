// The preview painting: the key and side-light buttons take the frame while the picture is on
// screen, and are left alone while it is not.
#include "lightDealMain.h"

#include "keyboardButCustom.h"
#include "sideLightButtonCustom.h"

#include <QEvent>

bool lightDealMain::inGrid(int row, int column) {
    return row >= 0 && row < kRows && column >= 0 && column < kColumns;
}

void lightDealMain::setKeyButton(int row, int column, keyboardButCustom* button) {
    if (!inGrid(row, column))
        return;
    const Lock lock(engineLock);
    windowOwner = nullptr;
    // The last keyboard's buttons may be gone by now: nothing is asked of them. One still there
    // keeps the filter, which only ever looks at this engine's own state.
    grid[row][column] = button;
    if (button) {
        button->installEventFilter(this);
        connect(button, &keyboardButCustom::lightViewChanged, this, &lightDealMain::onLightViewChanged,
                Qt::UniqueConnection);
    }
}

void lightDealMain::onLightViewChanged(bool on) {
    // The light tab came to the front: its keys show the frame of now before the light layer's
    // first paint, and the ticks come back to this thread.
    if (on && previewHeld && isPreviewOnScreen())
        resumePreview();
}

void lightDealMain::setSideLightButtons(QList<sideLightButtonCustom*> buttons) {
    const Lock lock(engineLock);
    windowOwner = nullptr;
    sideButtons = buttons;
    for (sideLightButtonCustom* button : sideButtons)
        if (button)
            button->installEventFilter(this);
}

const QWidget* lightDealMain::firstButton() const {
    for (const auto& row : grid)
        for (const keyboardButCustom* button : row)
            if (button)
                return button;
    for (const sideLightButtonCustom* button : sideButtons)
        if (button)
            return button;
    return nullptr;
}

bool lightDealMain::isPreviewOnScreen() const {
    // Asked on every preview tick. The buttons share one window, looked up once (the walk up to it
    // is long): one hidden in the tray or minimised answers without a look at every button.
    const QWidget* first = firstButton();
    if (!first)
        return false;
    if (first != windowOwner || !previewWindow) {
        windowOwner = first;
        previewWindow = first->window();
    }
    if (!previewWindow->isVisible() || previewWindow->isMinimized())
        return false;
    // Without their light look (the keys tab) the keys show no colour at all.
    for (const auto& row : grid)
        for (const keyboardButCustom* button : row)
            if (button)
                return button->isLightView() && anyButtonVisible();
    return anyButtonVisible();
}

bool lightDealMain::anyButtonVisible() const {
    for (const auto& row : grid)
        for (const keyboardButCustom* button : row)
            if (button && button->isVisible())
                return true;
    for (const sideLightButtonCustom* button : sideButtons)
        if (button && button->isVisible())
            return true;
    return false;
}

bool lightDealMain::eventFilter(QObject* watched, QEvent* event) {
    // Shown again (from the tray, restored, its page brought up): the buttons take the frame of
    // now before the picture's first paint. The window tells a restore from minimised.
    const QEvent::Type type = event->type();
    if (previewHeld && (type == QEvent::Show || (type == QEvent::WindowStateChange &&
                                                 watched == previewWindow && !previewWindow->isMinimized())))
        resumePreview();
    return QObject::eventFilter(watched, event);
}

void lightDealMain::holdPreview() {
    previewHeld = true;
    if (stepsOffGuiThread())
        offScreenStreaming = true;
    // A restore from minimised comes to the window, not to the buttons.
    if (previewWindow && previewWindow != watchedWindow) {
        watchedWindow = previewWindow;
        watchedWindow->installEventFilter(this);
    }
}

void lightDealMain::resumePreview() {
    const Lock lock(engineLock);
    // From here the clock's thread passes every hand-over to the GUI thread; one waiting for the
    // lock sees it once it gets the lock.
    offScreenStreaming = false;
    previewHeld = false;
    if (kbThreadRunning && updateUiEnabled)
        paintKeyPreview();
    if (sideThreadRunning && hasSideLight && updateUiEnabled)
        paintSidePreview();
}

keyboardButCustom* lightDealMain::keyButton(int row, int column) const {
    return inGrid(row, column) ? grid[row][column] : nullptr;
}

void lightDealMain::onDviceUpdateAllKeyColorUI() {
    const Lock lock(engineLock);
    if (!kbThreadRunning || !updateUiEnabled)
        return;
    // Off screen nothing is handed to the buttons: a colour handed over asks for painting that
    // nobody sees (and, the window shown, for a trip to the X server).
    if (!isPreviewOnScreen()) {
        holdPreview();
        return;
    }
    paintKeyPreview();
}

void lightDealMain::paintKeyPreview() {
    // A key repaints only when its colour changed, and a key whose look was switched shows the last
    // colour handed to it: every key simply gets its colour.
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            if (grid[row][column])
                grid[row][column]->setLightColor(frame[row][column]);
}

void lightDealMain::onDviceUpdateAllSideLightColorUI() {
    const Lock lock(engineLock);
    if (!sideThreadRunning || !hasSideLight || !updateUiEnabled)
        return;
    if (!isPreviewOnScreen()) {
        holdPreview();
        return;
    }
    paintSidePreview();
}

void lightDealMain::paintSidePreview() {
    for (int i = 0; i < sideButtons.size() && i < kSideLeds; ++i)
        if (sideButtons[i])
            sideButtons[i]->setLightColor(sidePreview[i]);
}
