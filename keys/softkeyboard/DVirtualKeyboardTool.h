// The "Virtual Keyboard" panel of the remap and key-combination pop-ups: a title bar over one soft
// keyboard, built once from the layout file. It relays every click as the key's code and passes
// the host's selection commands on. When the layout cannot be read it says in place of the keys
// that the virtual keyboard is unavailable.
#pragma once

#include <QWidget>

class DSoftKeyboardPage;
class QFrame;
class QLabel;

class DVirtualKeyboardTool : public QWidget {
    Q_OBJECT
public:
    // mode 0 picks one key (remap), 1 builds a combination.
    explicit DVirtualKeyboardTool(int mode, QWidget* parent = nullptr);
    ~DVirtualKeyboardTool() override;

    void updateLanguage();
    void setCombinationActive(bool active);
    void unselectKey(int keyDec);
    void clearSelection();

    // Whether the soft keyboard has its keys.
    bool isAvailable() const { return m_available; }
    DSoftKeyboardPage* softKeyboard() const { return m_softKeyboard; }

signals:
    void sigSoftKeyboardClicked_VirtualKB(int keyDec);

public slots:
    void onSoftKeyboardClicked(int keyDec, QString keyCharacter);

private:
    void retranslate();

    QFrame* m_frameSoftKeyboard = nullptr;
    QLabel* m_label = nullptr;
    QLabel* m_unavailable = nullptr;
    DSoftKeyboardPage* m_softKeyboard = nullptr;
    bool m_available = false;
};
