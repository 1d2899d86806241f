// What the remap and key-combination pages share: the form with its one key field, the pop-up with
// the virtual keyboard that the field opens, and the snapshot of the key names taken at each load.
#pragma once

#include "DKeyFunctionPage.h"
#include "KeyPickForm.h"

#include <QMap>
#include <QString>

class KeyPickPopup;

class DKeyPickPage : public DKeyFunctionPage {
    Q_OBJECT
public:
    QString fieldText() const;
    KeyPickPopup* keyPicker() const { return m_picker; }

public slots:
    virtual void onArrowWidgetHide() = 0;
    virtual void onSoftKeyboardClicked_VirtualKB(int keyDec) = 0;

protected:
    // keyboardMode: the virtual keyboard's (0 one key, 1 a combination); the names are the
    // object names of the form's heading, the frame around the field and the field.
    DKeyPickPage(int keyboardMode, const char* headingName, const char* editFrameName, const char* editName,
                 QWidget* parent);
    // The snapshot every later store works on, with the key names of that moment; the field empty.
    void takeSnapshotAndNames();

    KeyPickForm ui;
    KeyPickPopup* m_picker = nullptr;
    QMap<int, QString> m_keyNameMap;
};
