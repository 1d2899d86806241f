// The macro editor's form, built in code: a title bar over three columns (macro list with the
// delay setting and the record button; the event list with Clear, Up, Down and the total time; the
// Insert Event and Property panels), in the editor's fixed dark look. It creates every widget under
// the object name the editor and its style sheets use, sets the texts of context "DMacroPage" and
// connects the editor's slots by name.
#pragma once

class DMacroRowList;
class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

class DMacroPageForm {
public:
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
    // The texts and tool-tips the editor sets again from code, in context "QObject".
    void setCodeTexts();

    QFrame* frame_Bg = nullptr;
    QFrame* frame_Title = nullptr;
    QFrame* frame_LogoSet = nullptr;
    QLabel* label_Title = nullptr;
    QPushButton* pushButton_Close = nullptr;
    QFrame* frame_2 = nullptr;

    // Left column.
    QFrame* frame_Left = nullptr;
    QFrame* frame_29 = nullptr;
    QLabel* label_MacroGroup = nullptr;
    QPushButton* pushButton_Import = nullptr;
    QPushButton* pushButton_Add = nullptr;
    QWidget* widget_4 = nullptr;
    // The macros, rows built for what is in sight ("scrollArea_2", its viewport
    // "scrollAreaWidgetContents_2").
    DMacroRowList* macroList = nullptr;
    QFrame* frame_24 = nullptr;
    QLabel* label_10 = nullptr;
    QFrame* frame_34 = nullptr;
    QRadioButton* radioButton_RecordDelay = nullptr;
    QRadioButton* radioButton_NoDelay = nullptr;
    QRadioButton* radioButton_DefaultDelay = nullptr;
    QLineEdit* lineEdit_DefaultDelayNum = nullptr;
    QLabel* label_11 = nullptr;
    QFrame* frame_Record = nullptr;
    QFrame* frame_RecordIco = nullptr;
    QLabel* label = nullptr;

    // Centre column.
    QFrame* frame_Center = nullptr;
    QLabel* label_12 = nullptr;
    QPushButton* pushButton_ClearMacroLst = nullptr;
    QPushButton* pushButton_MoveUp = nullptr;
    QPushButton* pushButton_MoveDown = nullptr;
    QFrame* frame_5 = nullptr;
    QStackedWidget* stackedWidget_2 = nullptr;
    QWidget* page_catchList = nullptr;
    QWidget* widget_5 = nullptr;
    QScrollArea* scrollArea_3 = nullptr;
    QWidget* scrollAreaWidgetContents_3 = nullptr;
    QVBoxLayout* verticalLayout_20 = nullptr;
    QWidget* page_isEmpty = nullptr;
    QLabel* label_14 = nullptr;
    QPushButton* pushButton_2 = nullptr;
    QLabel* label_TotalTime = nullptr;

    // Right column: Insert Event.
    QFrame* frame_Right = nullptr;
    QFrame* frame_6 = nullptr;
    QLabel* label_InsertMacro = nullptr;
    QFrame* frame_8 = nullptr;
    QLabel* label_5 = nullptr;
    QRadioButton* radioButton_InsertAfter = nullptr;
    QRadioButton* radioButton_InsertBefore = nullptr;
    QLabel* label_6 = nullptr;
    QRadioButton* radioButton_Key = nullptr;
    QRadioButton* radioButton_Mouse = nullptr;
    QRadioButton* radioButton_Delay = nullptr;
    QLabel* label_7 = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QWidget* page_Key = nullptr;
    QLineEdit* lineEdit_EnterKey = nullptr;
    QWidget* page_Mouse = nullptr;
    QRadioButton* radioButton_MouseLeft = nullptr;
    QRadioButton* radioButton_MouseCenter = nullptr;
    QRadioButton* radioButton_MouseRight = nullptr;
    QWidget* page_Delay = nullptr;
    QLineEdit* lineEdit_EnterDelayNum = nullptr;
    QLabel* label_8 = nullptr;
    QPushButton* pushButton_InsertMacro = nullptr;

    // Right column: Property.
    QFrame* frame_9 = nullptr;
    QLabel* label_Property = nullptr;
    QFrame* frame_13 = nullptr;
    QLabel* label_2 = nullptr;
    QLineEdit* lineEdit_DelayNum = nullptr;
    QLabel* label_9 = nullptr;
    QLabel* label_4 = nullptr;
    QRadioButton* radioButton_KeyboardEvent = nullptr;
    QRadioButton* radioButton_MouseEvent = nullptr;
    QStackedWidget* stackedWidget_Property = nullptr;
    QWidget* page_1 = nullptr;
    QLabel* label_3 = nullptr;
    QLineEdit* lineEdit_PressKey = nullptr;
    QWidget* page_2 = nullptr;
    QLabel* label_13 = nullptr;
    QRadioButton* radioButton_1left = nullptr;
    QRadioButton* radioButton_2center = nullptr;
    QRadioButton* radioButton_3right = nullptr;
    QPushButton* pushButton_ModifyMacro = nullptr;
};
