// The on-screen keyboard of the remap and key-combination pop-ups: 1000 x 245 pixels of key
// buttons placed where the soft-keyboard layout file puts them. Building the keys also publishes
// the layout's two key tables (key code to label, virtual-key code to key code) to the data object.
// Every click is reported; in combination mode, while an entry runs, the clicked keys stay
// highlighted, at most two of them modifiers.
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

class QFrame;
class SoftKeyboardButCustom;

class DSoftKeyboardPage : public QWidget {
    Q_OBJECT
public:
    explicit DSoftKeyboardPage(QWidget* parent = nullptr);
    ~DSoftKeyboardPage() override;

    // Drops the keys there are and builds the layout of the model's layout number; false (no keys,
    // the data object's tables as they were) when the file cannot be read or is not a layout.
    bool loadKeyboardInfo(const QString& model);
    // Builds the keys from the file's text; false for text that is not a layout.
    bool buildKeyButtons(const char* json);

    void setCombinationMode(int mode) { m_combinationMode = mode; }
    void setCombinationActive(bool active) { m_combinationActive = active; }
    // Every highlighted key back to normal, no modifier counted.
    void clearSelection();
    // A key refused by the combination page loses its highlight unless the keyboard keeps it.
    void unselectKey(int keyDec);
    void applyButtonColors();

    int layoutNum() const { return m_layoutNum; }
    int modifierCount() const { return m_modifierCount; }
    QList<int> selectedKeys() const;
    SoftKeyboardButCustom* keyButton(int keyDec) const { return m_keyButtons.value(keyDec, nullptr); }
    QList<SoftKeyboardButCustom*> keyButtons() const { return m_keyButtons.values(); }
    // Key code to label, the keys named in words in the language in use now.
    QMap<int, QString> keyNameMap() const;

signals:
    void sigSoftKeyboardClicked(int keyDec, QString keyCharacter);
    void sigSoftKeyboardAlreadyLoad();

public slots:
    void onKeyButtonClicked();

private:
    void dropKeys();

    QFrame* m_frameBg = nullptr;
    int m_combinationMode = -1;
    bool m_combinationActive = false;
    QMap<int, QString> m_keyNameMap;
    QMap<int, int> m_vkToHidMap;
    QList<SoftKeyboardButCustom*> m_selectedKeys;
    int m_modifierCount = 0;
    QMap<int, SoftKeyboardButCustom*> m_keyButtons;
    QString m_selectColor;
    QString m_textColor;
    QString m_backgroundColor;
    int m_layoutNum = 31;
};
