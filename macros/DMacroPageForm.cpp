#include "DMacroPageForm.h"

#include "DMacroRowList.h"

#include "MacroEvent.h"
#include "MacroFormFrame.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The margin a layout takes where the form leaves it to the style.
constexpr int kDefault = 9;

template <typename T> T* named(T* object, const char* name) {
    object->setObjectName(QLatin1String(name));
    return object;
}

template <typename Layout>
Layout* layout(const char* name, QWidget* owner, int spacing, int left, int top, int right, int bottom) {
    auto* l = named(new Layout(owner), name);
    l->setSpacing(spacing);
    l->setContentsMargins(left, top, right, bottom);
    return l;
}

QVBoxLayout* vbox(const char* name, QWidget* owner, int spacing, int l, int t, int r, int b) {
    return layout<QVBoxLayout>(name, owner, spacing, l, t, r, b);
}

QHBoxLayout* hbox(const char* name, QWidget* owner, int spacing, int l, int t, int r, int b) {
    return layout<QHBoxLayout>(name, owner, spacing, l, t, r, b);
}

void hspace(QBoxLayout* l, int w, int h) {
    l->addItem(new QSpacerItem(w, h, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

void vspace(QBoxLayout* l, int w, int h) {
    l->addItem(new QSpacerItem(w, h, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void fixHeight(QWidget* w, int h) {
    w->setMinimumHeight(h);
    w->setMaximumHeight(h);
}

QPushButton* pictureButton(const char* name, QWidget* parent, int size, const char* normal, const char* lit) {
    auto* b = named(new QPushButton(parent), name);
    b->setFixedSize(size, size);
    b->setStyleSheet(QStringLiteral("QPushButton{border-image:url(%1);}"
                                    "QPushButton:hover,QPushButton:pressed{border-image:url(%2);}")
                         .arg(QLatin1String(normal), QLatin1String(lit)));
    return b;
}

QScrollArea* listArea(const char* name, QWidget* parent) {
    auto* area = named(new QScrollArea(parent), name);
    area->setFrameShape(QFrame::NoFrame);
    area->setLineWidth(0);
    area->setFocusPolicy(Qt::WheelFocus);
    area->setAutoFillBackground(false);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    return area;
}

// The look of the dialog, one sheet per column: every widget matches its style against the sheets of
// its ancestors, and the event and macro rows are many. Rules select by object name; where a row
// carries the same name (frame, frame_2 ... frame_5) the rule names the parent too, so the rows keep
// their own looks.
const char kGroundSheet[] = R"(
QFrame#frame_Bg{background-color: rgb(34,34,58); border: 1px solid rgb(255,143,31); border-radius: 12px;}
QFrame#frame_Title{background-color: rgb(34,34,58); border: none; border-bottom: 3px solid rgb(52,52,86);
    border-top-left-radius: 12px; border-top-right-radius: 12px;}
QLabel#label_Title{color: rgb(255,143,31); font: 75 13pt "微软雅黑";}
QFrame#frame_LogoSet{border: none; border-image: url(:/images/dravikLogo.png);}
QFrame#frame_Bg > QFrame#frame_2, QFrame#frame_Left, QFrame#frame_Center, QFrame#frame_Right{border: none;}
)";

const char kScrollBarRules[] = R"(
QScrollBar:vertical{background: transparent; width: 4px; margin: 3px 0px 3px 0px;}
QScrollBar::handle:vertical{background: rgb(75,75,111); min-height: 20px; border-radius: 2px;}
QScrollBar::handle:vertical:hover{background: rgb(255,143,31);}
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: rgb(52,52,86); border-radius: 2px;}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}
)";

const char kLeftSheet[] = R"(
QFrame#frame_29, QFrame#frame_24{background-color: rgb(34,34,58); border: none;}
QFrame#frame_29 > QFrame#frame, QFrame#frame_26, QFrame#frame_25, QFrame#frame_27, QFrame#frame_28
    {border: none; background: transparent;}
QFrame#frame_29 > QFrame#frame_3{border: 2px solid rgb(52,52,86); border-radius: 12px;}
QFrame#frame_34{background-color: rgb(32,32,55); border: 2px solid rgb(52,52,86); border-radius: 12px;}
DMacroRowList#scrollArea_2{background-color: rgb(32,32,55);}
QWidget#widget_4{background: transparent;}
QLabel#label_MacroGroup, QLabel#label_10{color: rgb(255,143,31); font: 75 12pt "微软雅黑";}
QLabel#label_11{color: rgb(175,175,175); font: 75 11pt "微软雅黑";}
#frame_24 QRadioButton{color: rgb(175,175,175); font: 75 10pt "微软雅黑";}
#frame_24 QRadioButton:checked{color: rgb(255,143,31);}
#frame_24 QRadioButton::indicator{width: 8px; height: 8px; border-radius: 6px; border: 2px solid rgb(175,175,175);}
#frame_24 QRadioButton::indicator:checked{background-color: rgb(255,143,31); border: 2px solid white;}
#frame_24 QLineEdit{background-color: rgb(32,32,55); color: rgb(175,175,175); border: 1px solid rgb(175,175,175);
    border-radius: 4px; font: 75 8pt "微软雅黑";}
#frame_24 QLineEdit:hover{border: 1px solid rgb(255,143,31);}
QFrame#frame_RecordIco{border: none; border-image: url(:/images/macro/recordDef.png);}
)";

const char kCentreSheet[] = R"(
QFrame#frame_Center{background-color: rgb(34,34,58); border: none;}
QFrame#frame_Center > QFrame#frame_4, QFrame#frame_11, QFrame#frame_12{border: none; background: transparent;}
QFrame#frame_Center > QFrame#frame_5{background-color: rgb(32,32,55); border: 2px solid rgb(52,52,86);
    border-radius: 12px;}
QWidget#scrollAreaWidgetContents_3{background-color: rgb(32,32,55);}
QScrollArea#scrollArea_3, QWidget#widget_5, QStackedWidget#stackedWidget_2, QWidget#page_catchList,
QWidget#page_isEmpty{background: transparent;}
QLabel#label_12{color: rgb(255,143,31); font: 75 12pt "微软雅黑";}
QLabel#label_14{color: rgb(255,143,31); font: 75 16pt "微软雅黑";}
QLabel#label_TotalTime{color: rgb(175,175,175); font: 75 11pt "微软雅黑";}
)";

const char kRightSheet[] = R"(
QFrame#frame_Right, QFrame#frame_6, QFrame#frame_9{background-color: rgb(34,34,58); border: none;}
QFrame#frame_7, QFrame#frame_10, QFrame#frame_16, QFrame#frame_17, QFrame#frame_18, QFrame#frame_19, QFrame#frame_20,
QFrame#frame_21, QFrame#frame_14, QFrame#frame_15, QFrame#frame_22, QFrame#frame_23, QFrame#frame_30, QFrame#frame_31,
QFrame#frame_32, QFrame#frame_33{border: none; background: transparent;}
QFrame#frame_8, QFrame#frame_13{background-color: rgb(32,32,55); border: 2px solid rgb(52,52,86); border-radius: 12px;}
QLabel{color: rgb(175,175,175); font: 75 10pt "微软雅黑";}
QLabel#label_InsertMacro, QLabel#label_Property{color: rgb(255,143,31); font: 75 12pt "微软雅黑";}
QRadioButton{color: rgb(175,175,175); font: 75 10pt "微软雅黑";}
QRadioButton:checked{color: rgb(255,143,31);}
QRadioButton::indicator{width: 8px; height: 8px; border-radius: 6px; border: 2px solid rgb(175,175,175);}
QRadioButton::indicator:checked{background-color: rgb(255,143,31); border: 2px solid rgb(240,240,255);}
QLineEdit{background-color: rgb(32,32,55); color: rgb(175,175,175); border: 1px solid rgb(175,175,175);
    border-radius: 4px; font: 75 10pt "微软雅黑";}
QLineEdit:hover{border: 1px solid rgb(255,143,31);}
QPushButton#pushButton_InsertMacro, QPushButton#pushButton_ModifyMacro{color: rgb(255,143,31); font: 75 11pt "微软雅黑";
    border: 2px solid rgb(52,52,86); border-radius: 8px; background: transparent;}
QPushButton#pushButton_InsertMacro:hover, QPushButton#pushButton_InsertMacro:pressed,
QPushButton#pushButton_ModifyMacro:hover, QPushButton#pushButton_ModifyMacro:pressed{border: 2px solid rgb(255,143,31);}
)";

} // namespace

void DMacroPageForm::setupUi(QDialog* dialog) {
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("DMacroPage"));
    dialog->resize(1050, 690);
    auto* verticalLayout = vbox("verticalLayout", dialog, 0, 0, 0, 0, 0);
    frame_Bg = macroFormFrame("frame_Bg", dialog);
    frame_Bg->setStyleSheet(QString::fromUtf8(kGroundSheet));
    verticalLayout->addWidget(frame_Bg);
    auto* verticalLayout_2 = vbox("verticalLayout_2", frame_Bg, 0, 0, 0, 0, 0);

    // Title bar.
    frame_Title = macroFormFrame("frame_Title", frame_Bg);
    fixHeight(frame_Title, 45);
    auto* horizontalLayout = hbox("horizontalLayout", frame_Title, 6, 35, 6, 12, 6);
    hspace(horizontalLayout, 40, 20);
    frame_LogoSet = macroFormFrame("frame_LogoSet", frame_Title);
    frame_LogoSet->setFixedSize(20, 20);
    hbox("horizontalLayout_9", frame_LogoSet, 6, 0, 0, 0, 0);
    label_Title = named(new QLabel(frame_Title), "label_Title");
    pushButton_Close =
        pictureButton("pushButton_Close", frame_Title, 20, ":/images/mainpage/closeWindowDef.png",
                      ":/images/mainpage/closeWindowSel.png");
    horizontalLayout->addWidget(frame_LogoSet);
    horizontalLayout->addWidget(label_Title);
    hspace(horizontalLayout, 40, 20);
    horizontalLayout->addWidget(pushButton_Close);
    verticalLayout_2->addWidget(frame_Title);

    frame_2 = macroFormFrame("frame_2", frame_Bg);
    auto* horizontalLayout_21 = hbox("horizontalLayout_21", frame_2, 10, 9, 0, kDefault, kDefault);
    verticalLayout_2->addWidget(frame_2);

    // Left column: macro list, delay setting, record button.
    frame_Left = macroFormFrame("frame_Left", frame_2);
    frame_Left->setFrameShape(QFrame::NoFrame);
    frame_Left->setStyleSheet(QString::fromUtf8(kLeftSheet));
    auto* verticalLayout_3 = vbox("verticalLayout_3", frame_Left, 15, 0, 0, 0, 0);
    frame_29 = macroFormFrame("frame_29", frame_Left);
    auto* verticalLayout_29 = vbox("verticalLayout_29", frame_29, 0, 0, 0, 0, 0);
    auto* frameListHead = macroFormFrame("frame", frame_29);
    fixHeight(frameListHead, 35);
    auto* horizontalLayout_2 = hbox("horizontalLayout_2", frameListHead, 10, 10, 0, 10, 0);
    label_MacroGroup = named(new QLabel(frameListHead), "label_MacroGroup");
    horizontalLayout_2->addWidget(label_MacroGroup);
    hspace(horizontalLayout_2, 113, 17);
    pushButton_Import = pictureButton("pushButton_Import", frameListHead, 20,
                                      ":/images/macro/downloadDef.png", ":/images/macro/downloadSel.png");
    pushButton_Add = pictureButton("pushButton_Add", frameListHead, 20, ":/images/macro/addDef.png",
                                   ":/images/macro/addSel.png");
    horizontalLayout_2->addWidget(pushButton_Import);
    horizontalLayout_2->addWidget(pushButton_Add);
    verticalLayout_29->addWidget(frameListHead);
    auto* frame_3 = macroFormFrame("frame_3", frame_29);
    auto* verticalLayout_18 = vbox("verticalLayout_18", frame_3, 6, 3, 3, 3, 3);
    widget_4 = named(new QWidget(frame_3), "widget_4");
    widget_4->setMinimumWidth(300);
    widget_4->setStyleSheet(QString::fromUtf8(kScrollBarRules));
    auto* verticalLayout_16 = vbox("verticalLayout_16", widget_4, 0, 0, 0, 0, 0);
    macroList = named(new DMacroRowList(widget_4), "scrollArea_2");
    named(macroList->viewport(), "scrollAreaWidgetContents_2");
    verticalLayout_16->addWidget(macroList);
    verticalLayout_18->addWidget(widget_4);
    verticalLayout_29->addWidget(frame_3);
    verticalLayout_3->addWidget(frame_29);

    frame_24 = macroFormFrame("frame_24", frame_Left);
    fixHeight(frame_24, 220);
    auto* verticalLayout_23 = vbox("verticalLayout_23", frame_24, 6, 0, 0, 0, 0);
    auto* frame_26 = macroFormFrame("frame_26", frame_24);
    frame_26->setMinimumHeight(30);
    frame_26->setMaximumHeight(35);
    auto* horizontalLayout_15 = hbox("horizontalLayout_15", frame_26, 6, 10, 6, kDefault, 6);
    label_10 = named(new QLabel(frame_26), "label_10");
    label_10->setMinimumHeight(21);
    horizontalLayout_15->addWidget(label_10);
    hspace(horizontalLayout_15, 227, 20);
    verticalLayout_23->addWidget(frame_26);
    frame_34 = macroFormFrame("frame_34", frame_24);
    auto* verticalLayout_32 = vbox("verticalLayout_32", frame_34, 3, 0, 3, 0, 9);
    auto* frame_27 = macroFormFrame("frame_27", frame_34);
    auto* horizontalLayout_17 = hbox("horizontalLayout_17", frame_27, 6, 9, 9, kDefault, 0);
    radioButton_RecordDelay = named(new QRadioButton(frame_27), "radioButton_RecordDelay");
    radioButton_NoDelay = named(new QRadioButton(frame_27), "radioButton_NoDelay");
    horizontalLayout_17->addWidget(radioButton_RecordDelay);
    horizontalLayout_17->addWidget(radioButton_NoDelay);
    auto* frame_28 = macroFormFrame("frame_28", frame_34);
    auto* horizontalLayout_16 = hbox("horizontalLayout_16", frame_28, 6, kDefault, 9, kDefault, 0);
    radioButton_DefaultDelay = named(new QRadioButton(frame_28), "radioButton_DefaultDelay");
    lineEdit_DefaultDelayNum = named(new QLineEdit(frame_28), "lineEdit_DefaultDelayNum");
    lineEdit_DefaultDelayNum->setMaximumSize(45, 18);
    label_11 = named(new QLabel(frame_28), "label_11");
    horizontalLayout_16->addWidget(radioButton_DefaultDelay);
    horizontalLayout_16->addWidget(lineEdit_DefaultDelayNum);
    horizontalLayout_16->addWidget(label_11);
    hspace(horizontalLayout_16, 40, 20);
    verticalLayout_32->addWidget(frame_27);
    verticalLayout_32->addWidget(frame_28);
    verticalLayout_23->addWidget(frame_34);
    auto* frame_25 = macroFormFrame("frame_25", frame_24);
    frame_25->setMinimumHeight(70);
    auto* verticalLayout_22 = vbox("verticalLayout_22", frame_25, 6, 0, 0, 0, 0);
    vspace(verticalLayout_22, 20, 40);
    frame_Record = macroFormFrame("frame_Record", frame_25);
    frame_Record->setMinimumHeight(70);
    auto* horizontalLayout_5 = hbox("horizontalLayout_5", frame_Record, 20, 0, 0, kDefault, 0);
    hspace(horizontalLayout_5, 40, 20);
    frame_RecordIco = macroFormFrame("frame_RecordIco", frame_Record);
    frame_RecordIco->setFixedSize(22, 22);
    label = named(new QLabel(frame_Record), "label");
    label->setMinimumWidth(70);
    label->setAlignment(Qt::AlignCenter);
    horizontalLayout_5->addWidget(frame_RecordIco);
    horizontalLayout_5->addWidget(label);
    hspace(horizontalLayout_5, 40, 20);
    verticalLayout_22->addWidget(frame_Record);
    verticalLayout_23->addWidget(frame_25);
    verticalLayout_3->addWidget(frame_24);
    horizontalLayout_21->addWidget(frame_Left);

    // Centre column: the events of the current macro.
    frame_Center = macroFormFrame("frame_Center", frame_2);
    frame_Center->setStyleSheet(QString::fromUtf8(kCentreSheet));
    auto* verticalLayout_4 = vbox("verticalLayout_4", frame_Center, 0, 0, 0, 0, 0);
    auto* frame_4 = macroFormFrame("frame_4", frame_Center);
    fixHeight(frame_4, 35);
    auto* horizontalLayout_3 = hbox("horizontalLayout_3", frame_4, 10, 10, 0, 10, 0);
    label_12 = named(new QLabel(frame_4), "label_12");
    horizontalLayout_3->addWidget(label_12);
    hspace(horizontalLayout_3, 124, 20);
    pushButton_ClearMacroLst =
        pictureButton("pushButton_ClearMacroLst", frame_4, 20, ":/images/macro/clearMacroDef.png",
                      ":/images/macro/clearMacroSel.png");
    pushButton_MoveUp = pictureButton("pushButton_MoveUp", frame_4, 20, ":/images/macro/moveUpDef.png",
                                      ":/images/macro/moveUpSel.png");
    pushButton_MoveDown = pictureButton("pushButton_MoveDown", frame_4, 20, ":/images/macro/moveDownDef.png",
                                        ":/images/macro/moveDownSel.png");
    horizontalLayout_3->addWidget(pushButton_ClearMacroLst);
    horizontalLayout_3->addWidget(pushButton_MoveUp);
    horizontalLayout_3->addWidget(pushButton_MoveDown);
    verticalLayout_4->addWidget(frame_4);
    frame_5 = macroFormFrame("frame_5", frame_Center);
    auto* verticalLayout_6 = vbox("verticalLayout_6", frame_5, 0, 3, 2, 3, 0);
    auto* frame_11 = macroFormFrame("frame_11", frame_5);
    auto* verticalLayout_21 = vbox("verticalLayout_21", frame_11, 0, 0, 0, 0, 0);
    stackedWidget_2 = named(new QStackedWidget(frame_11), "stackedWidget_2");
    page_catchList = named(new QWidget(), "page_catchList");
    auto* verticalLayout_27 = vbox("verticalLayout_27", page_catchList, 6, 0, 0, 0, 0);
    widget_5 = named(new QWidget(page_catchList), "widget_5");
    widget_5->setMinimumWidth(300);
    widget_5->setStyleSheet(QString::fromUtf8(kScrollBarRules));
    auto* verticalLayout_19 = vbox("verticalLayout_19", widget_5, 0, 0, 0, 0, 0);
    scrollArea_3 = listArea("scrollArea_3", widget_5);
    scrollAreaWidgetContents_3 = named(new QWidget(), "scrollAreaWidgetContents_3");
    scrollAreaWidgetContents_3->setGeometry(0, 0, 300, 547);
    verticalLayout_20 = vbox("verticalLayout_20", scrollAreaWidgetContents_3, 0, 0, 0, 0, 0);
    vspace(verticalLayout_20, 20, 337);
    scrollArea_3->setWidget(scrollAreaWidgetContents_3);
    verticalLayout_19->addWidget(scrollArea_3);
    verticalLayout_27->addWidget(widget_5);
    stackedWidget_2->addWidget(page_catchList);
    page_isEmpty = named(new QWidget(), "page_isEmpty");
    auto* verticalLayout_28 = vbox("verticalLayout_28", page_isEmpty, 6, 11, 11, 11, 11);
    vspace(verticalLayout_28, 20, 237);
    label_14 = named(new QLabel(page_isEmpty), "label_14");
    label_14->setAlignment(Qt::AlignCenter);
    verticalLayout_28->addWidget(label_14);
    vspace(verticalLayout_28, 20, 236);
    stackedWidget_2->addWidget(page_isEmpty);
    verticalLayout_21->addWidget(stackedWidget_2);
    verticalLayout_6->addWidget(frame_11);
    auto* frame_12 = macroFormFrame("frame_12", frame_5);
    auto* horizontalLayout_7 = hbox("horizontalLayout_7", frame_12, 15, 11, 11, 11, 11);
    hspace(horizontalLayout_7, 198, 17);
    pushButton_2 = pictureButton("pushButton_2", frame_12, 18, ":/images/macro/timeDef.png",
                                 ":/images/macro/timeSel.png");
    pushButton_2->setEnabled(false);
    label_TotalTime = named(new QLabel(frame_12), "label_TotalTime");
    horizontalLayout_7->addWidget(pushButton_2);
    horizontalLayout_7->addWidget(label_TotalTime);
    verticalLayout_6->addWidget(frame_12);
    verticalLayout_4->addWidget(frame_5);
    horizontalLayout_21->addWidget(frame_Center);

    // Right column: Insert Event over Property.
    frame_Right = macroFormFrame("frame_Right", frame_2);
    frame_Right->setLineWidth(0);
    frame_Right->setStyleSheet(QString::fromUtf8(kRightSheet));
    auto* verticalLayout_5 = vbox("verticalLayout_5", frame_Right, 15, 0, 0, 0, 0);
    frame_6 = macroFormFrame("frame_6", frame_Right);
    auto* verticalLayout_7 = vbox("verticalLayout_7", frame_6, 0, 0, 0, 0, 0);
    auto* frame_7 = macroFormFrame("frame_7", frame_6);
    fixHeight(frame_7, 35);
    auto* horizontalLayout_4 = hbox("horizontalLayout_4", frame_7, 15, 10, 0, 10, 0);
    label_InsertMacro = named(new QLabel(frame_7), "label_InsertMacro");
    horizontalLayout_4->addWidget(label_InsertMacro);
    hspace(horizontalLayout_4, 189, 18);
    verticalLayout_7->addWidget(frame_7);
    frame_8 = macroFormFrame("frame_8", frame_6);
    auto* verticalLayout_11 = vbox("verticalLayout_11", frame_8, 0, kDefault, 3, kDefault, 3);
    auto* frame_16 = macroFormFrame("frame_16", frame_8);
    auto* verticalLayout_12 = vbox("verticalLayout_12", frame_16, 3, kDefault, 0, kDefault, 4);
    label_5 = named(new QLabel(frame_16), "label_5");
    label_5->setMaximumHeight(20);
    auto* frame_20 = macroFormFrame("frame_20", frame_16);
    auto* verticalLayout_15 = vbox("verticalLayout_15", frame_20, 4, 0, 0, 0, 0);
    radioButton_InsertAfter = named(new QRadioButton(frame_20), "radioButton_InsertAfter");
    radioButton_InsertBefore = named(new QRadioButton(frame_20), "radioButton_InsertBefore");
    verticalLayout_15->addWidget(radioButton_InsertAfter);
    verticalLayout_15->addWidget(radioButton_InsertBefore);
    verticalLayout_12->addWidget(label_5);
    verticalLayout_12->addWidget(frame_20);
    verticalLayout_11->addWidget(frame_16);
    vspace(verticalLayout_11, 20, 40);
    auto* frame_17 = macroFormFrame("frame_17", frame_8);
    auto* verticalLayout_13 = vbox("verticalLayout_13", frame_17, 6, kDefault, 0, kDefault, 4);
    label_6 = named(new QLabel(frame_17), "label_6");
    auto* frame_21 = macroFormFrame("frame_21", frame_17);
    auto* horizontalLayout_10 = hbox("horizontalLayout_10", frame_21, 15, 0, 0, 0, 0);
    radioButton_Key = named(new QRadioButton(frame_21), "radioButton_Key");
    radioButton_Mouse = named(new QRadioButton(frame_21), "radioButton_Mouse");
    radioButton_Delay = named(new QRadioButton(frame_21), "radioButton_Delay");
    horizontalLayout_10->addWidget(radioButton_Key);
    horizontalLayout_10->addWidget(radioButton_Mouse);
    horizontalLayout_10->addWidget(radioButton_Delay);
    hspace(horizontalLayout_10, 40, 20);
    verticalLayout_13->addWidget(label_6);
    verticalLayout_13->addWidget(frame_21);
    verticalLayout_11->addWidget(frame_17);
    vspace(verticalLayout_11, 20, 40);
    auto* frame_18 = macroFormFrame("frame_18", frame_8);
    auto* verticalLayout_14 = vbox("verticalLayout_14", frame_18, 10, kDefault, 0, kDefault, 4);
    label_7 = named(new QLabel(frame_18), "label_7");
    stackedWidget = named(new QStackedWidget(frame_18), "stackedWidget");
    stackedWidget->setMinimumHeight(26);
    page_Key = named(new QWidget(), "page_Key");
    auto* horizontalLayout_11 = hbox("horizontalLayout_11", page_Key, 6, 0, 0, 0, 0);
    lineEdit_EnterKey = named(new QLineEdit(page_Key), "lineEdit_EnterKey");
    lineEdit_EnterKey->setMinimumHeight(26);
    lineEdit_EnterKey->setMaxLength(128);
    horizontalLayout_11->addWidget(lineEdit_EnterKey);
    stackedWidget->addWidget(page_Key);
    page_Mouse = named(new QWidget(), "page_Mouse");
    auto* horizontalLayout_13 = hbox("horizontalLayout_13", page_Mouse, 0, 0, 0, 0, 0);
    radioButton_MouseLeft = named(new QRadioButton(page_Mouse), "radioButton_MouseLeft");
    radioButton_MouseCenter = named(new QRadioButton(page_Mouse), "radioButton_MouseCenter");
    radioButton_MouseRight = named(new QRadioButton(page_Mouse), "radioButton_MouseRight");
    horizontalLayout_13->addWidget(radioButton_MouseLeft);
    hspace(horizontalLayout_13, 40, 20);
    horizontalLayout_13->addWidget(radioButton_MouseCenter);
    hspace(horizontalLayout_13, 40, 20);
    horizontalLayout_13->addWidget(radioButton_MouseRight);
    stackedWidget->addWidget(page_Mouse);
    page_Delay = named(new QWidget(), "page_Delay");
    auto* horizontalLayout_12 = hbox("horizontalLayout_12", page_Delay, 6, 0, 0, 0, 0);
    lineEdit_EnterDelayNum = named(new QLineEdit(page_Delay), "lineEdit_EnterDelayNum");
    lineEdit_EnterDelayNum->setMinimumHeight(26);
    lineEdit_EnterDelayNum->setLayoutDirection(Qt::LeftToRight);
    label_8 = named(new QLabel(page_Delay), "label_8");
    horizontalLayout_12->addWidget(lineEdit_EnterDelayNum);
    horizontalLayout_12->addWidget(label_8);
    stackedWidget->addWidget(page_Delay);
    verticalLayout_14->addWidget(label_7);
    verticalLayout_14->addWidget(stackedWidget);
    verticalLayout_11->addWidget(frame_18);
    vspace(verticalLayout_11, 20, 40);
    auto* frame_19 = macroFormFrame("frame_19", frame_8);
    auto* horizontalLayout_8 = hbox("horizontalLayout_8", frame_19, 6, kDefault, 9, kDefault, 6);
    pushButton_InsertMacro = named(new QPushButton(frame_19), "pushButton_InsertMacro");
    pushButton_InsertMacro->setMinimumHeight(33);
    horizontalLayout_8->addWidget(pushButton_InsertMacro);
    verticalLayout_11->addWidget(frame_19);
    vspace(verticalLayout_11, 20, 40);
    vspace(verticalLayout_11, 20, 3);
    verticalLayout_7->addWidget(frame_8);
    verticalLayout_5->addWidget(frame_6);

    frame_9 = macroFormFrame("frame_9", frame_Right);
    frame_9->setLineWidth(0);
    auto* verticalLayout_8 = vbox("verticalLayout_8", frame_9, 0, 0, 0, 0, 0);
    auto* frame_10 = macroFormFrame("frame_10", frame_9);
    fixHeight(frame_10, 35);
    auto* horizontalLayout_6 = hbox("horizontalLayout_6", frame_10, 6, 10, 6, kDefault, 6);
    label_Property = named(new QLabel(frame_10), "label_Property");
    horizontalLayout_6->addWidget(label_Property);
    hspace(horizontalLayout_6, 221, 18);
    verticalLayout_8->addWidget(frame_10);
    frame_13 = macroFormFrame("frame_13", frame_9);
    auto* verticalLayout_10 = vbox("verticalLayout_10", frame_13, 0, kDefault, 3, kDefault, 3);
    auto* frame_14 = macroFormFrame("frame_14", frame_13);
    auto* verticalLayout_9 = vbox("verticalLayout_9", frame_14, 8, kDefault, 4, kDefault, 4);
    label_2 = named(new QLabel(frame_14), "label_2");
    auto* frame_22 = macroFormFrame("frame_22", frame_14);
    auto* horizontalLayout_14 = hbox("horizontalLayout_14", frame_22, 6, 0, 0, 0, 0);
    lineEdit_DelayNum = named(new QLineEdit(frame_22), "lineEdit_DelayNum");
    lineEdit_DelayNum->setMinimumHeight(26);
    label_9 = named(new QLabel(frame_22), "label_9");
    horizontalLayout_14->addWidget(lineEdit_DelayNum);
    horizontalLayout_14->addWidget(label_9);
    verticalLayout_9->addWidget(label_2);
    verticalLayout_9->addWidget(frame_22);
    verticalLayout_10->addWidget(frame_14);
    vspace(verticalLayout_10, 20, 40);
    auto* frame_15 = macroFormFrame("frame_15", frame_13);
    auto* verticalLayout_24 = vbox("verticalLayout_24", frame_15, 6, kDefault, 0, kDefault, 4);
    label_4 = named(new QLabel(frame_15), "label_4");
    auto* frame_30 = macroFormFrame("frame_30", frame_15);
    auto* horizontalLayout_18 = hbox("horizontalLayout_18", frame_30, 15, 0, 0, 0, 0);
    radioButton_KeyboardEvent = named(new QRadioButton(frame_30), "radioButton_KeyboardEvent");
    radioButton_MouseEvent = named(new QRadioButton(frame_30), "radioButton_MouseEvent");
    horizontalLayout_18->addWidget(radioButton_KeyboardEvent);
    horizontalLayout_18->addWidget(radioButton_MouseEvent);
    verticalLayout_24->addWidget(label_4);
    verticalLayout_24->addWidget(frame_30);
    verticalLayout_10->addWidget(frame_15);
    vspace(verticalLayout_10, 20, 40);
    stackedWidget_Property = named(new QStackedWidget(frame_13), "stackedWidget_Property");
    page_1 = named(new QWidget(), "page_1");
    auto* verticalLayout_25 = vbox("verticalLayout_25", page_1, 0, 0, 0, 0, 0);
    auto* frame_23 = macroFormFrame("frame_23", page_1);
    auto* verticalLayout_26 = vbox("verticalLayout_26", frame_23, 4, kDefault, 0, kDefault, 4);
    label_3 = named(new QLabel(frame_23), "label_3");
    lineEdit_PressKey = named(new QLineEdit(frame_23), "lineEdit_PressKey");
    lineEdit_PressKey->setMinimumHeight(26);
    verticalLayout_26->addWidget(label_3);
    verticalLayout_26->addWidget(lineEdit_PressKey);
    verticalLayout_25->addWidget(frame_23);
    stackedWidget_Property->addWidget(page_1);
    page_2 = named(new QWidget(), "page_2");
    auto* verticalLayout_30 = vbox("verticalLayout_30", page_2, 0, 0, 0, 0, 0);
    auto* frame_31 = macroFormFrame("frame_31", page_2);
    auto* verticalLayout_31 = vbox("verticalLayout_31", frame_31, 0, kDefault, 0, kDefault, 4);
    label_13 = named(new QLabel(frame_31), "label_13");
    auto* frame_32 = macroFormFrame("frame_32", frame_31);
    frame_32->setMinimumHeight(30);
    auto* horizontalLayout_19 = hbox("horizontalLayout_19", frame_32, 0, 0, 0, 0, 0);
    radioButton_1left = named(new QRadioButton(frame_32), "radioButton_1left");
    radioButton_2center = named(new QRadioButton(frame_32), "radioButton_2center");
    radioButton_3right = named(new QRadioButton(frame_32), "radioButton_3right");
    horizontalLayout_19->addWidget(radioButton_1left);
    hspace(horizontalLayout_19, 40, 20);
    horizontalLayout_19->addWidget(radioButton_2center);
    hspace(horizontalLayout_19, 40, 20);
    horizontalLayout_19->addWidget(radioButton_3right);
    verticalLayout_31->addWidget(label_13);
    verticalLayout_31->addWidget(frame_32);
    verticalLayout_30->addWidget(frame_31);
    stackedWidget_Property->addWidget(page_2);
    verticalLayout_10->addWidget(stackedWidget_Property);
    vspace(verticalLayout_10, 20, 40);
    auto* frame_33 = macroFormFrame("frame_33", frame_13);
    auto* horizontalLayout_20 = hbox("horizontalLayout_20", frame_33, 6, kDefault, 6, kDefault, 6);
    pushButton_ModifyMacro = named(new QPushButton(frame_33), "pushButton_ModifyMacro");
    pushButton_ModifyMacro->setMinimumHeight(33);
    horizontalLayout_20->addWidget(pushButton_ModifyMacro);
    verticalLayout_10->addWidget(frame_33);
    vspace(verticalLayout_10, 20, 40);
    verticalLayout_8->addWidget(frame_13);
    verticalLayout_5->addWidget(frame_9);
    horizontalLayout_21->addWidget(frame_Right);

    // Starting choices; the three delay modes become one group only in the editor.
    radioButton_RecordDelay->setChecked(true);
    radioButton_InsertAfter->setChecked(true);
    radioButton_Key->setChecked(true);
    radioButton_MouseLeft->setChecked(true);
    radioButton_KeyboardEvent->setChecked(true);

    retranslateUi(dialog);
    stackedWidget_2->setCurrentIndex(0);
    stackedWidget->setCurrentIndex(2);
    stackedWidget_Property->setCurrentIndex(0);
    QMetaObject::connectSlotsByName(dialog);
}

void DMacroPageForm::retranslateUi(QDialog* dialog) {
    dialog->setWindowTitle(QCoreApplication::translate("DMacroPage", "DMacroPage"));
    label_Title->setText(QCoreApplication::translate("DMacroPage", "Macro Record"));
    label_MacroGroup->setText(QCoreApplication::translate("DMacroPage", "Macro Group"));
    label_10->setText(QCoreApplication::translate("DMacroPage", "Delay Setting"));
    radioButton_RecordDelay->setText(QCoreApplication::translate("DMacroPage", "Recording delay"));
    radioButton_NoDelay->setText(QCoreApplication::translate("DMacroPage", "No delay"));
    radioButton_DefaultDelay->setText(QCoreApplication::translate("DMacroPage", "Default delay"));
    lineEdit_DefaultDelayNum->setText(QCoreApplication::translate("DMacroPage", "100"));
    label_11->setText(QCoreApplication::translate("DMacroPage", "MS"));
    label_8->setText(QCoreApplication::translate("DMacroPage", "MS"));
    label_9->setText(QCoreApplication::translate("DMacroPage", "MS"));
    label->setText(QCoreApplication::translate("DMacroPage", "Record"));
    label_12->setText(QCoreApplication::translate("DMacroPage", "Event List"));
    label_14->setText(QCoreApplication::translate("DMacroPage", "Record is empty"));
    label_TotalTime->setText(MacroEvent::delayText(0));
    label_InsertMacro->setText(QCoreApplication::translate("DMacroPage", "Insert Event"));
    label_5->setText(QCoreApplication::translate("DMacroPage", "Position"));
    radioButton_InsertAfter->setText(QCoreApplication::translate("DMacroPage", "Insert event after"));
    radioButton_InsertBefore->setText(QCoreApplication::translate("DMacroPage", "Insert event before"));
    label_6->setText(QCoreApplication::translate("DMacroPage", "Event"));
    label_4->setText(QCoreApplication::translate("DMacroPage", "Event"));
    radioButton_Key->setText(QCoreApplication::translate("DMacroPage", "Keyboard Event"));
    radioButton_KeyboardEvent->setText(QCoreApplication::translate("DMacroPage", "Keyboard Event"));
    radioButton_Mouse->setText(QCoreApplication::translate("DMacroPage", "Mouse Event"));
    radioButton_MouseEvent->setText(QCoreApplication::translate("DMacroPage", "Mouse Event"));
    radioButton_Delay->setText(QCoreApplication::translate("DMacroPage", "Delay"));
    label_7->setText(QCoreApplication::translate("DMacroPage", "Operate"));
    lineEdit_EnterKey->setPlaceholderText(QCoreApplication::translate("DMacroPage", "Please enter a key"));
    lineEdit_PressKey->setPlaceholderText(QCoreApplication::translate("DMacroPage", "Please enter a key"));
    radioButton_MouseLeft->setText(QCoreApplication::translate("DMacroPage", "Left Click"));
    radioButton_1left->setText(QCoreApplication::translate("DMacroPage", "Left Click"));
    radioButton_MouseCenter->setText(QCoreApplication::translate("DMacroPage", "Center Click"));
    radioButton_2center->setText(QCoreApplication::translate("DMacroPage", "Center Click"));
    radioButton_MouseRight->setText(QCoreApplication::translate("DMacroPage", "Right Click"));
    radioButton_3right->setText(QCoreApplication::translate("DMacroPage", "Right Click"));
    lineEdit_EnterDelayNum->setText(QString());
    lineEdit_EnterDelayNum->setPlaceholderText(
        QCoreApplication::translate("DMacroPage", "Please enter delay number"));
    pushButton_InsertMacro->setText(QCoreApplication::translate("DMacroPage", "Insert"));
    label_Property->setText(QCoreApplication::translate("DMacroPage", "Property"));
    label_2->setText(QCoreApplication::translate("DMacroPage", "Delay"));
    lineEdit_DelayNum->setPlaceholderText(QCoreApplication::translate("DMacroPage", "0"));
    label_3->setText(QCoreApplication::translate("DMacroPage", "Press Key"));
    label_13->setText(QCoreApplication::translate("DMacroPage", "Mouse"));
    pushButton_ModifyMacro->setText(QCoreApplication::translate("DMacroPage", "Modify"));
}

void DMacroPageForm::setCodeTexts() {
    label_Title->setText(QCoreApplication::translate("QObject", "Macro Record"));
    label_MacroGroup->setText(QCoreApplication::translate("QObject", "Macro Group"));
    label_10->setText(QCoreApplication::translate("QObject", "Delay Setting"));
    radioButton_RecordDelay->setText(QCoreApplication::translate("QObject", "Recording delay"));
    radioButton_NoDelay->setText(QCoreApplication::translate("QObject", "No delay"));
    radioButton_DefaultDelay->setText(QCoreApplication::translate("QObject", "Default delay"));
    label->setText(QCoreApplication::translate("QObject", "Start record"));
    label_12->setText(QCoreApplication::translate("QObject", "Event List"));
    label_14->setText(QCoreApplication::translate("QObject", "Record is empty"));
    label_InsertMacro->setText(QCoreApplication::translate("QObject", "Insert Event"));
    label_5->setText(QCoreApplication::translate("QObject", "Position"));
    radioButton_InsertAfter->setText(QCoreApplication::translate("QObject", "Insert event after"));
    radioButton_InsertBefore->setText(QCoreApplication::translate("QObject", "Insert event before"));
    label_6->setText(QCoreApplication::translate("QObject", "Event"));
    label_4->setText(QCoreApplication::translate("QObject", "Event"));
    radioButton_Key->setText(QCoreApplication::translate("QObject", "Keyboard Event"));
    radioButton_KeyboardEvent->setText(QCoreApplication::translate("QObject", "Keyboard Event"));
    radioButton_Mouse->setText(QCoreApplication::translate("QObject", "Mouse Event"));
    radioButton_MouseEvent->setText(QCoreApplication::translate("QObject", "Mouse Event"));
    label_7->setText(QCoreApplication::translate("QObject", "Operate"));
    lineEdit_EnterKey->setPlaceholderText(QCoreApplication::translate("QObject", "Please enter a key"));
    lineEdit_PressKey->setPlaceholderText(QCoreApplication::translate("QObject", "Please enter a key"));
    // The mouse buttons keep the form's words: three of them share a row of the narrow panels, and
    // under the Mouse heading a language may name them more briefly than a click of the event list.
    pushButton_InsertMacro->setText(QCoreApplication::translate("QObject", "Insert"));
    label_Property->setText(QCoreApplication::translate("QObject", "Property"));
    label_2->setText(QCoreApplication::translate("QObject", "Delay"));
    label_3->setText(QCoreApplication::translate("QObject", "Press Key"));
    label_13->setText(QCoreApplication::translate("QObject", "Mouse"));
    pushButton_ModifyMacro->setText(QCoreApplication::translate("QObject", "Modify"));
    pushButton_Import->setToolTip(QCoreApplication::translate("QObject", "Import"));
    pushButton_Add->setToolTip(QCoreApplication::translate("QObject", "Create"));
    pushButton_ClearMacroLst->setToolTip(QCoreApplication::translate("QObject", "Clear"));
    pushButton_MoveUp->setToolTip(QCoreApplication::translate("QObject", "Up"));
    pushButton_MoveDown->setToolTip(QCoreApplication::translate("QObject", "Down"));
}
