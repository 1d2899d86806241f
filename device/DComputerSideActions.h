// What a key of type 6 (type a text) or 8 (launch an application) asks of the computer. The
// keyboard link decides when, and with which value from the profile; the application provides how,
// so the device layer needs no desktop, clipboard or X server of its own.
#pragma once

#include <QString>

class DComputerSideActions {
public:
    virtual ~DComputerSideActions();

    virtual void typeText(const QString& text) = 0;
    virtual void launch(const QString& path) = 0;

    // The actions every keyboard link uses, installed once by the application (and by tests).
    // Without any (the device layer's own tests), such keys do nothing but leave a log line.
    static void install(DComputerSideActions* actions);
    static DComputerSideActions* installed();
};
