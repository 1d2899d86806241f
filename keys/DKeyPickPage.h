// What the remap and key-combination pages share: the form with its one key field, the pop-up with
// the virtual keyboard that the field opens, and the snapshot of the key names taken at each load.
#pragma once

#include "DKeyFunctionPage.h"
#include "KeyPickForm.h"

#include <QMap>
#include <QSize>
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
    // What sets the two pages apart: the virtual keyboard's mode (0 one key, 1 a combination), the
    // page's object name and first size, and the object names of the form's heading, the frame
    // around the field and the field.
    struct Look {
        int keyboardMode;
        const char* pageName;
        QSize size;
        const char* headingName;
        const char* editFrameName;
        const char* editName;
    };
    DKeyPickPage(const Look& look, QWidget* parent);
    // The form's texts, translated by the page in its own context, and the virtual keyboard's.
    void retranslate(const QString& title, const QString& heading, const QString& placeholder);
    // The snapshot every later store works on, with the key names of that moment; the field empty.
    void takeSnapshotAndNames();
    void showEvent(QShowEvent* event) override;
    // A click into the key field opens the pop-up and starts the capture; the focus arriving there
    // (a page shown after another whose field had it, a Tab) opens nothing.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // What a page does as its pop-up opens, before it shows.
    virtual void pickerOpening() {}

    KeyPickForm ui;
    KeyPickPopup* m_picker = nullptr;
    QMap<int, QString> m_keyNameMap;
};
