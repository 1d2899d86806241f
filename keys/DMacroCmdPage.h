// The macro binding page: the key plays a macro of the macro file once, a number of times, on and
// off, or while it is held. Every change is stored at once; the first key of a profile that plays
// a macro puts a copy of the macro into the profile, which the onboard download sends.
#pragma once

#include "DKeyFunctionPage.h"
#include "MacroChoices.h"

class MacroListModel;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;

class DMacroCmdPage : public DKeyFunctionPage {
    Q_OBJECT
public:
    explicit DMacroCmdPage(QWidget* parent = nullptr);

    void updateLanguage() override;
    void loadKeyOperateInfo() override;

    int macroIndex() const { return m_macroIndex; }
    int playMode() const { return m_playMode; }

public slots:
    void on_radioButton_playOne_clicked();
    void on_radioButton_playMany_clicked();
    void on_radioButton_playKeyPressRelStop_clicked();
    void on_radioButton_playWhellKeyPress_clicked();
    void on_lineEdit_playMany_textChanged(const QString& text);
    void on_comboBox_Macro_activated(int index);

private:
    void buildForm();
    void setObjectTexts();
    void choosePlayMode(int mode);
    void savePlayMode();

    QRadioButton* radioButton_playOne = nullptr;
    QRadioButton* radioButton_playMany = nullptr;
    QRadioButton* radioButton_playKeyPressRelStop = nullptr;
    QRadioButton* radioButton_playWhellKeyPress = nullptr;
    QLineEdit* lineEdit_playMany = nullptr;
    QComboBox* comboBox_Macro = nullptr;
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_3 = nullptr;
    MacroListModel* m_macros = nullptr;
    int m_macroIndex = 0;
    int m_playMode = 1;
    bool m_loaded = false;
};
