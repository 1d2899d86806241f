// What the device list logic asks of the page that shows it. The page owns the tiles, the
// links and the keyboard on screen; the logic decides when each of them changes.
#pragma once

#include "hidStructInfoAll.h"

#include <QString>

class DeviceListHost {
public:
    enum class ReleaseCause {
        Switch,       // another keyboard is being shown
        Unplugged,    // the shown keyboard was unplugged: the key hook goes off as well
        KeyboardGone, // the shown keyboard behind a receiver stopped answering
    };

    virtual ~DeviceListHost() = default;

    // Tiles, their order, their records or the selection changed: the page brings its list
    // in line with DeviceListController::entries() and currentItemId().
    virtual void listChanged() = 0;
    virtual void showTipPage() = 0;
    virtual void showDevicePage() = 0;
    virtual void announceNames(const QString& productName, const QString& likeName) = 0;
    virtual void showNotice(const QString& text) = 0;
    // Makes, opens and enters the link of an attached device. It does not wait for the keyboard's
    // answers (a silent keyboard must not hold back the others), but may run the event loop, so
    // any other call of the controller can arrive meanwhile.
    virtual void createLink(const hidStructInfoAll& record) = 0;
    // Closes the worker of the link under hidPath, tells its thread to quit and forgets the
    // link (it stays alive). shown: the link is the shown keyboard's.
    virtual void closeLink(const QString& hidPath, bool shown) = 0;
    // Takes the shown keyboard off screen: view back to the assignment look, light engine
    // stopped, current link cleared; the link stays known so closeLink can still find it.
    virtual void releaseShownKeyboard(ReleaseCause cause) = 0;
    // Puts a keyboard on screen; may run the event loop.
    virtual void showDevice(const hidStructInfoAll& record) = 0;
    virtual bool hasCurrentLink() const = 0;
    // The shown keyboard's link asks for its light settings and layout support again.
    virtual void reinquireLightConfig() = 0;
};
