// A device page stand-in: keeps the links it was asked to make, the keyboard on screen and a
// log of every call, and can run a step inside the calls that wait on the event loop.
#pragma once

#include "DeviceListHost.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class RecordingHost : public DeviceListHost {
public:
    void listChanged() override { ++listChanges; }
    void showTipPage() override { page = "tip"; }
    void showDevicePage() override { page = "device"; }
    void announceNames(const QString& productName, const QString& likeName) override;
    void showNotice(const QString& text) override { notices.append(text); }
    void createLink(const hidStructInfoAll& record) override;
    void closeLink(const QString& hidPath, bool shown) override;
    void releaseShownKeyboard(ReleaseCause cause) override;
    void showDevice(const hidStructInfoAll& record) override;
    bool hasCurrentLink() const override { return !currentLink.isEmpty(); }
    void reinquireLightConfig() override { log.append("reinquire " + currentLink); }

    // Calls of one kind from the log, e.g. "showDevice".
    QStringList calls(const QString& kind) const;

    QStringList log;
    QSet<QString> links;     // the page's links by HID path
    QStringList closedLinks; // "path shown" / "path other", in order
    QString currentLink;
    QString page;
    QString names;
    QStringList notices;
    int listChanges = 0;
    std::function<void(const hidStructInfoAll&)> duringCreateLink;
    std::function<void(const hidStructInfoAll&)> duringShowDevice;
};
