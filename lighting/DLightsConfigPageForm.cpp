#include "DLightsConfigPageForm.h"

#include "LightModes.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QFrame* frame(QWidget* parent, const char* name) {
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::NoFrame);
    return f;
}

QLabel* label(QWidget* parent, const char* name, Qt::Alignment alignment = Qt::AlignCenter) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(alignment);
    return l;
}

template <typename Layout> Layout* layout(QWidget* on, const char* name, int spacing, QMargins margins) {
    auto* l = new Layout(on);
    l->setObjectName(QString::fromLatin1(name));
    l->setSpacing(spacing);
    l->setContentsMargins(margins);
    return l;
}

const QString kFont = QStringLiteral("\"\u5FAE\u8F6F\u96C5\u9ED1\""); // the family all texts use

// A picture button's faces: the base's "Def" picture at rest, "Sel" where the states say so.
QString pictureSheet(const char* type, const QString& base, bool hover) {
    const QString def = QStringLiteral("border-image: url(:/images/deviceLed/%1Def.png);").arg(base);
    const QString sel = QStringLiteral("border-image: url(:/images/deviceLed/%1Sel.png);").arg(base);
    const QString t = QString::fromLatin1(type);
    QString sheet = QStringLiteral("%1{%2}").arg(t, def);
    if (hover)
        sheet += QStringLiteral("%1:hover{%2}").arg(t, sel);
    sheet += QStringLiteral("%1:pressed{%2}%1:unchecked{%3}%1:checked{%2}").arg(t, sel, def);
    return sheet;
}

QToolButton* modeButton(QWidget* parent, const char* name, const char* picture) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setCheckable(true);
    b->setFixedSize(20, 20);
    b->setFocusPolicy(Qt::NoFocus);
    b->setStyleSheet(pictureSheet("QToolButton", QString::fromLatin1(picture), true));
    return b;
}

QPushButton* directionButton(QWidget* parent, const char* name, const char* picture) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setCheckable(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setMaximumSize(14, 14);
    b->setStyleSheet(pictureSheet("QPushButton", QString::fromLatin1(picture), false));
    return b;
}

// The colour buttons as the form leaves them, before the page shows a record's colours.
QString colourButtonSheet(const char* colour) {
    return QStringLiteral("QPushButton{background-color: rgb(%1); border: 2px solid rgb(52, 52, 86); "
                          "border-radius: 7px;}"
                          "QPushButton:hover{border: 2px solid rgb(255, 143, 31); border-radius: 7px;}"
                          "QPushButton:pressed{border: 2px solid rgb(255, 143, 31); border-radius: 7px;}"
                          "QPushButton:unchecked{border: 2px solid rgb(52, 52, 86); border-radius: 7px;}"
                          "QPushButton:checked{border: 2px solid rgb(255, 143, 31); border-radius: 7px;}")
        .arg(QString::fromLatin1(colour));
}

// The check boxes' box pictures, shared by the full-colour box and the custom-light rows.
const QString kIndicator =
    QStringLiteral("QCheckBox::indicator{width: 13px; height: 13px;}"
                   "QCheckBox::indicator:unchecked{image: url(:/images/publicIco/checkBoxDef.png);}"
                   "QCheckBox::indicator:checked{image: url(:/images/publicIco/checkBoxSel.png);}");

// The whole page's sheet, on frame_Bg02.
QString pageSheet() {
    return QStringLiteral("QLabel#label, QLabel#label_24, QLabel#label_25, QLabel#label_26, QLabel#label_23"
                          "{color: rgb(158, 158, 158); font: 75 12pt %1;}"
                          "QLabel#label_2, QLabel#label_3, QLabel#label_4, QLabel#label_R, QLabel#label_G, "
                          "QLabel#label_B"
                          "{color: rgb(158, 158, 158); font: 75 8pt %1;}"
                          "QCheckBox{color: rgb(158, 158, 158); font: 75 8pt %1;}")
               .arg(kFont) +
           kIndicator +
           QStringLiteral(
               "QFrame#frame_3{border: 3px solid rgb(46, 47, 80); border-radius: 8px;}"
               "QLineEdit{color: rgb(175, 175, 175); font: 75 8pt %1; background-color: rgb(26, 27, 49);"
               " border: 1px solid rgb(46, 47, 80); border-radius: 6px;}"
               "QLineEdit:hover{border: 1px solid rgb(255, 143, 31);}"
               "QLineEdit:pressed{border: 1px solid rgb(255, 143, 31);}")
               .arg(kFont);
}

QLineEdit* valueEdit(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(3);
    return e;
}

QSpacerItem* hSpacer(int w, int h) {
    return new QSpacerItem(w, h, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QSpacerItem* vSpacer(int w, int h) {
    return new QSpacerItem(w, h, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

// A row caption, a frame of width 100 and the control frame beside it.
QFrame* parameterRow(QWidget* parent, const char* name, const char* layoutName, QLabel*& caption,
                     const char* captionName) {
    QFrame* row = frame(parent, name);
    row->setMinimumHeight(55);
    auto* l = layout<QHBoxLayout>(row, layoutName, 0, {0, 0, 0, 0});
    caption = label(row, captionName, Qt::AlignLeft | Qt::AlignVCenter);
    caption->setFixedWidth(100);
    l->addWidget(caption);
    return row;
}

} // namespace

void Ui_DLightsConfigPage::setupUi(QWidget* page) {
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("DLightsConfigPage"));
    page->resize(1098, 272);
    verticalLayout = layout<QVBoxLayout>(page, "verticalLayout", 0, {0, 0, 0, 0});
    frame_Bg02 = ::frame(page, "frame_Bg02");
    frame_Bg02->setMinimumHeight(250);
    frame_Bg02->setStyleSheet(pageSheet());
    verticalLayout->addWidget(frame_Bg02);
    auto* verticalLayout_2 = layout<QVBoxLayout>(frame_Bg02, "verticalLayout_2", 0, {9, 0, 9, 0});

    // The mode strip.
    frame_Top = ::frame(frame_Bg02, "frame_Top");
    frame_Top->setMaximumHeight(50);
    verticalLayout_2->addWidget(frame_Top);
    auto* horizontalLayout_2 = layout<QHBoxLayout>(frame_Top, "horizontalLayout_2", 6, {0, 9, 9, 9});
    frame_2 = ::frame(frame_Top, "frame_2");
    frame_2->setFixedWidth(100);
    horizontalLayout_2->addWidget(frame_2);
    auto* horizontalLayout_3 = layout<QHBoxLayout>(frame_2, "horizontalLayout_3", 6, {0, 0, 0, 0});
    label = ::label(frame_2, "label", Qt::AlignLeft | Qt::AlignVCenter);
    horizontalLayout_3->addWidget(label);
    frame_3 = ::frame(frame_Top, "frame_3");
    frame_3->setMinimumHeight(32);
    horizontalLayout_2->addWidget(frame_3);
    auto* horizontalLayout_7 = layout<QHBoxLayout>(frame_3, "horizontalLayout_7", 28, {12, 0, 9, 0});
    stackedWidget = new QStackedWidget(frame_3);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    horizontalLayout_7->addWidget(stackedWidget);
    horizontalLayout_7->addItem(hSpacer(287, 20));

    page_KeyboardLightMode = new QWidget();
    page_KeyboardLightMode->setObjectName(QStringLiteral("page_KeyboardLightMode"));
    horizontalLayout_20 =
        layout<QHBoxLayout>(page_KeyboardLightMode, "horizontalLayout_20", 28, {0, 0, 0, 0});
    QToolButton** keyboard[] = {&toolButton_Static,       &toolButton_Neon,          &toolButton_Breath,
                                &toolButton_Wave,         &toolButton_Twinkle,       &toolButton_Snack,
                                &toolButton_Radar,        &toolButton_AutoRipple,    &toolButton_Striation,
                                &toolButton_Aurora,       &toolButton_Ripple,        &toolButton_Reactive,
                                &toolButton_Cross,        &toolButton_MouseDPI,      &toolButton_Fireworks,
                                &toolButton_SpeedRespond, &toolButton_MusicalRhythm, &toolButton_CustomLed};
    for (size_t i = 0; i < lightmodes::keyboardButtons().size(); ++i) {
        *keyboard[i] = modeButton(page_KeyboardLightMode, lightmodes::keyboardButtons()[i].objectName,
                                  lightmodes::keyboardButtons()[i].picture);
        horizontalLayout_20->addWidget(*keyboard[i]);
    }
    horizontalLayout_20->addItem(hSpacer(40, 20));
    stackedWidget->addWidget(page_KeyboardLightMode);

    page_SideLightMode = new QWidget();
    page_SideLightMode->setObjectName(QStringLiteral("page_SideLightMode"));
    horizontalLayout_21 = layout<QHBoxLayout>(page_SideLightMode, "horizontalLayout_21", 28, {0, 0, 0, 0});
    QToolButton** side[] = {&toolButton_SideStatic, &toolButton_SideNeon,      &toolButton_SideBreath,
                            &toolButton_SideWave,   &toolButton_SideCollision, &toolButton_SideClose};
    for (size_t i = 0; i < lightmodes::sideButtons().size(); ++i) {
        *side[i] = modeButton(page_SideLightMode, lightmodes::sideButtons()[i].objectName,
                              lightmodes::sideButtons()[i].picture);
        horizontalLayout_21->addWidget(*side[i]);
    }
    horizontalLayout_21->addItem(hSpacer(40, 20));
    stackedWidget->addWidget(page_SideLightMode);

    // The parameter area.
    frame_Bottom = ::frame(frame_Bg02, "frame_Bottom");
    verticalLayout_2->addWidget(frame_Bottom);
    auto* horizontalLayout_13 = layout<QHBoxLayout>(frame_Bottom, "horizontalLayout_13", 6, {0, 0, 0, 0});

    frame_A = ::frame(frame_Bottom, "frame_A");
    frame_A->setFixedWidth(260);
    horizontalLayout_13->addWidget(frame_A);
    auto* verticalLayout_9 = layout<QVBoxLayout>(frame_A, "verticalLayout_9", 6, {0, 9, 9, 9});
    frame_Brightness = parameterRow(frame_A, "frame_Brightness", "horizontalLayout_23", label_24, "label_24");
    frame_SliderBrightness = ::frame(frame_Brightness, "frame_SliderBrightness");
    horizontalLayout_19 = layout<QHBoxLayout>(frame_SliderBrightness, "horizontalLayout_19", 6, {0, 0, 9, 0});
    frame_Brightness->layout()->addWidget(frame_SliderBrightness);
    verticalLayout_9->addWidget(frame_Brightness);
    // Where the music controls are: why Musical Rhythm leaves the keys dark, while it cannot run.
    label_MusicUnavailable = ::label(frame_A, "label_MusicUnavailable", Qt::AlignLeft | Qt::AlignTop);
    label_MusicUnavailable->setWordWrap(true);
    label_MusicUnavailable->setStyleSheet(
        QStringLiteral("color: rgb(255, 143, 31); font: 75 10pt %1;").arg(kFont));
    label_MusicUnavailable->hide();
    verticalLayout_9->addWidget(label_MusicUnavailable);
    frame_Speed = parameterRow(frame_A, "frame_Speed", "horizontalLayout_25", label_25, "label_25");
    frame_SliderSpeed = ::frame(frame_Speed, "frame_SliderSpeed");
    horizontalLayout_18 = layout<QHBoxLayout>(frame_SliderSpeed, "horizontalLayout_18", 6, {0, 0, 9, 0});
    frame_Speed->layout()->addWidget(frame_SliderSpeed);
    verticalLayout_9->addWidget(frame_Speed);
    frame_DirectionMain =
        parameterRow(frame_A, "frame_DirectionMain", "horizontalLayout_24", label_26, "label_26");
    frame_8888 = ::frame(frame_DirectionMain, "frame_8888");
    horizontalLayout_12 = layout<QHBoxLayout>(frame_8888, "horizontalLayout_12", 6, {0, 0, 0, 0});
    QPushButton** directions[] = {&pushButton_Left, &pushButton_Right,  &pushButton_Up,
                                  &pushButton_Down, &pushButton_Gather, &pushButton_Dispersion,
                                  &pushButton_CW,   &pushButton_UnCW};
    const char* directionNames[] = {"pushButton_Left", "pushButton_Right",  "pushButton_Up",
                                    "pushButton_Down", "pushButton_Gather", "pushButton_Dispersion",
                                    "pushButton_CW",   "pushButton_UnCW"};
    const char* directionPictures[] = {"LightLeft",   "LightRight",      "LightUp", "LightDown",
                                       "LightGather", "LightDispersion", "LightCw", "LightUncw"};
    for (size_t i = 0; i < 8; ++i) {
        *directions[i] = directionButton(frame_8888, directionNames[i], directionPictures[i]);
        horizontalLayout_12->addWidget(*directions[i]);
    }
    frame_DirectionMain->layout()->addWidget(frame_8888);
    verticalLayout_9->addWidget(frame_DirectionMain);
    verticalLayout_9->addItem(vSpacer(20, 40));

    // The keyboard / side-light switch.
    frame_B = ::frame(frame_Bottom, "frame_B");
    frame_B->setFixedWidth(45);
    horizontalLayout_13->addWidget(frame_B);
    auto* verticalLayout_3 = layout<QVBoxLayout>(frame_B, "verticalLayout_3", 6, {9, 4, 9, 9});
    toolButton_LightSelectTypeChanged = new QToolButton(frame_B);
    toolButton_LightSelectTypeChanged->setObjectName(QStringLiteral("toolButton_LightSelectTypeChanged"));
    toolButton_LightSelectTypeChanged->setFixedSize(24, 24);
    toolButton_LightSelectTypeChanged->setFocusPolicy(Qt::NoFocus);
    // The picture is the button's face; its text stays for screen readers only.
    toolButton_LightSelectTypeChanged->setStyleSheet(QStringLiteral(
        "QToolButton{border-image: url(:/images/deviceLed/LightSelectChange.png); color: transparent;}"));
    verticalLayout_3->addWidget(toolButton_LightSelectTypeChanged);
    verticalLayout_3->addItem(vSpacer(20, 143));

    // Mode name and colours.
    frame_C = ::frame(frame_Bottom, "frame_C");
    frame_C->setFixedWidth(340);
    horizontalLayout_13->addWidget(frame_C);
    auto* verticalLayout_6 = layout<QVBoxLayout>(frame_C, "verticalLayout_6", 2, {0, 0, 0, 0});
    frame_7 = ::frame(frame_C, "frame_7");
    frame_7->setFixedHeight(32);
    verticalLayout_6->addWidget(frame_7);
    auto* horizontalLayout_4 = layout<QHBoxLayout>(frame_7, "horizontalLayout_4", 6, {9, 0, 9, 0});
    label_LightMode = ::label(frame_7, "label_LightMode");
    label_LightMode->setStyleSheet(QStringLiteral("color: rgb(255, 143, 31); font: 75 11pt %1;"
                                                  " border: 3px solid rgb(52, 52, 86); border-radius: 8px;")
                                       .arg(kFont));
    horizontalLayout_4->addWidget(label_LightMode);

    frame_6 = ::frame(frame_C, "frame_6");
    frame_6->setMinimumHeight(38);
    verticalLayout_6->addWidget(frame_6);
    auto* horizontalLayout = layout<QHBoxLayout>(frame_6, "horizontalLayout", 0, {15, 0, 0, 0});
    frame_23 = ::frame(frame_6, "frame_23");
    horizontalLayout->addWidget(frame_23);
    auto* verticalLayout_10 = layout<QVBoxLayout>(frame_23, "verticalLayout_10", 0, {0, 0, 0, 0});
    frame = ::frame(frame_23, "frame");
    verticalLayout_10->addWidget(frame);
    auto* horizontalLayout_14 = layout<QHBoxLayout>(frame, "horizontalLayout_14", 4, {0, 0, 15, 0});
    checkBox_FullColorMode = new QCheckBox(frame);
    checkBox_FullColorMode->setObjectName(QStringLiteral("checkBox_FullColorMode"));
    checkBox_FullColorMode->setFixedSize(14, 14);
    checkBox_FullColorMode->setLayoutDirection(Qt::RightToLeft);
    horizontalLayout_14->addWidget(checkBox_FullColorMode);
    pushButton = new QPushButton(frame);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    pushButton->setFixedSize(66, 12);
    pushButton->setFocusPolicy(Qt::NoFocus);
    pushButton->setStyleSheet(
        QStringLiteral("QPushButton{border-image: url(:/images/deviceLed/fullColor.png);}"));
    horizontalLayout_14->addWidget(pushButton);
    frame_4 = ::frame(frame_23, "frame_4");
    verticalLayout_10->addWidget(frame_4);
    auto* horizontalLayout_15 = layout<QHBoxLayout>(frame_4, "horizontalLayout_15", 6, {0, 0, 0, 0});
    label_2 = ::label(frame_4, "label_2");
    label_2->setLayoutDirection(Qt::LeftToRight);
    horizontalLayout_15->addWidget(label_2);

    frame_24 = ::frame(frame_6, "frame_24");
    horizontalLayout->addWidget(frame_24);
    auto* verticalLayout_11 = layout<QVBoxLayout>(frame_24, "verticalLayout_11", 0, {0, 0, 0, 0});
    frame_5 = ::frame(frame_24, "frame_5");
    verticalLayout_11->addWidget(frame_5);
    auto* horizontalLayout_16 = layout<QHBoxLayout>(frame_5, "horizontalLayout_16", 0, {0, 0, 0, 0});
    pushButton_TopColor = new QPushButton(frame_5);
    pushButton_TopColor->setObjectName(QStringLiteral("pushButton_TopColor"));
    pushButton_TopColor->setFixedSize(66, 14);
    pushButton_TopColor->setCheckable(true);
    pushButton_TopColor->setStyleSheet(colourButtonSheet("255, 0, 255"));
    horizontalLayout_16->addWidget(pushButton_TopColor);
    label_3 = ::label(frame_24, "label_3");
    verticalLayout_11->addWidget(label_3);

    frame_25 = ::frame(frame_6, "frame_25");
    horizontalLayout->addWidget(frame_25);
    auto* verticalLayout_12 = layout<QVBoxLayout>(frame_25, "verticalLayout_12", 0, {0, 0, 0, 0});
    frame_13 = ::frame(frame_25, "frame_13");
    verticalLayout_12->addWidget(frame_13);
    auto* horizontalLayout_17 = layout<QHBoxLayout>(frame_13, "horizontalLayout_17", 0, {0, 0, 0, 0});
    pushButton_BottomColor = new QPushButton(frame_13);
    pushButton_BottomColor->setObjectName(QStringLiteral("pushButton_BottomColor"));
    pushButton_BottomColor->setFixedSize(66, 14);
    pushButton_BottomColor->setCheckable(true);
    pushButton_BottomColor->setStyleSheet(colourButtonSheet("0, 255, 0"));
    horizontalLayout_17->addWidget(pushButton_BottomColor);
    label_4 = ::label(frame_25, "label_4");
    verticalLayout_12->addWidget(label_4);

    frame_8 = ::frame(frame_C, "frame_8");
    verticalLayout_6->addWidget(frame_8);
    auto* horizontalLayout_5 = layout<QHBoxLayout>(frame_8, "horizontalLayout_5", 6, {9, 0, 9, 0});
    frame_Color = ::frame(frame_8, "frame_Color");
    frame_Color->setMinimumSize(100, 100);
    frame_Color->setStyleSheet(QStringLiteral("#frame_Color{border-width: 0px; border-radius: 4px;}"));
    horizontalLayout_22 = layout<QHBoxLayout>(frame_Color, "horizontalLayout_22", 0, {0, 0, 0, 0});
    horizontalLayout_5->addWidget(frame_Color);
    frame_10 = ::frame(frame_8, "frame_10");
    frame_10->setStyleSheet(
        QStringLiteral("QLabel{background-color: rgb(0, 255, 0); border-radius: 7px;}"
                       "QLabel:hover{border: 2px solid rgb(255, 143, 31); border-radius: 7px;}"));
    horizontalLayout_5->addWidget(frame_10);
    auto* verticalLayout_4 = layout<QVBoxLayout>(frame_10, "verticalLayout_4", 6, {9, 3, 0, 9});
    gridLayout_2 = new QGridLayout();
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(10);
    gridLayout_2->setContentsMargins(0, 0, 0, 0);
    verticalLayout_4->addLayout(gridLayout_2);
    for (int i = 0; i < 20; ++i) {
        const QByteArray name = QByteArray("label_Color") + QByteArray::number(i + 1).rightJustified(2, '0');
        QLabel* swatch = ::label(frame_10, name.constData());
        swatch->setMaximumSize(14, 14);
        // The form gives only these a lower bound too; the grid keeps the others at 14 all the same.
        static const QList<int> bounded{1, 2, 3, 6, 8, 11, 12, 16, 17, 18, 19, 20};
        if (bounded.contains(i + 1))
            swatch->setMinimumSize(14, 14);
        gridLayout_2->addWidget(swatch, i / 5, i % 5);
        paletteLabels.append(swatch);
    }
    frame_11 = ::frame(frame_8, "frame_11");
    frame_11->setMaximumWidth(60);
    horizontalLayout_5->addWidget(frame_11);
    auto* verticalLayout_5 = layout<QVBoxLayout>(frame_11, "verticalLayout_5", 6, {9, 9, 0, 9});
    frame_12 = ::frame(frame_11, "frame_12");
    verticalLayout_5->addWidget(frame_12);
    auto* horizontalLayout_6 = layout<QHBoxLayout>(frame_12, "horizontalLayout_6", 6, {0, 0, 0, 0});
    label_ColorShow = ::label(frame_12, "label_ColorShow");
    label_ColorShow->setFixedWidth(47);
    label_ColorShow->setMinimumHeight(25);
    label_ColorShow->setMaximumHeight(30);
    label_ColorShow->setStyleSheet(QStringLiteral("background-color: rgb(0, 255, 0); border-radius: 4px;"));
    horizontalLayout_6->addWidget(label_ColorShow);
    auto* gridLayout_3 = new QGridLayout();
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    gridLayout_3->setHorizontalSpacing(4);
    gridLayout_3->setVerticalSpacing(6);
    gridLayout_3->setContentsMargins(0, 0, 0, 0);
    verticalLayout_5->addLayout(gridLayout_3);
    label_R = ::label(frame_11, "label_R");
    lineEdit_R = valueEdit(frame_11, "lineEdit_R");
    label_G = ::label(frame_11, "label_G");
    lineEdit_G = valueEdit(frame_11, "lineEdit_G");
    label_B = ::label(frame_11, "label_B");
    lineEdit_B = valueEdit(frame_11, "lineEdit_B");
    gridLayout_3->addWidget(label_R, 0, 0);
    gridLayout_3->addWidget(lineEdit_R, 0, 1);
    gridLayout_3->addWidget(label_G, 1, 0);
    gridLayout_3->addWidget(lineEdit_G, 1, 1);
    gridLayout_3->addWidget(label_B, 2, 0);
    gridLayout_3->addWidget(lineEdit_B, 2, 1);
    verticalLayout_5->addItem(vSpacer(20, 40));

    // Custom lights.
    // Room for the list's heading in every language.
    frame_D = ::frame(frame_Bottom, "frame_D");
    frame_D->setFixedWidth(230);
    horizontalLayout_13->addWidget(frame_D);
    auto* verticalLayout_7 = layout<QVBoxLayout>(frame_D, "verticalLayout_7", 0, {40, 0, 0, 4});
    frame_14 = ::frame(frame_D, "frame_14");
    frame_14->setMaximumHeight(30);
    verticalLayout_7->addWidget(frame_14);
    auto* horizontalLayout_8 = layout<QHBoxLayout>(frame_14, "horizontalLayout_8", 6, {0, 0, 0, 0});
    label_23 = ::label(frame_14, "label_23", Qt::AlignLeft | Qt::AlignVCenter);
    label_23->setMaximumHeight(30);
    horizontalLayout_8->addWidget(label_23);
    frame_CustomLight = ::frame(frame_D, "frame_CustomLight");
    frame_CustomLight->setMinimumHeight(50);
    frame_CustomLight->setStyleSheet(
        QStringLiteral("#frame_CustomLight{border: none;}"
                       "QCheckBox{color: rgb(175, 175, 175); font: 75 12pt %1;}"
                       "QCheckBox:unchecked{color: rgb(175, 175, 175); font: 75 12pt %1;}"
                       "QCheckBox:checked{color: rgb(255, 49, 53); font: 75 12pt %1;}")
            .arg(kFont) +
        kIndicator);
    verticalLayout_7->addWidget(frame_CustomLight);
    auto* verticalLayout_40 = layout<QVBoxLayout>(frame_CustomLight, "verticalLayout_40", 0, {6, 0, 0, 0});
    widget_4 = new QWidget(frame_CustomLight);
    widget_4->setObjectName(QStringLiteral("widget_4"));
    widget_4->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical{background: transparent; width: 4px; margin: 3px 0px 3px 0px;}"
        "QScrollBar::handle:vertical{background: rgba(0, 0, 0, 20%); min-height: 20px; border-radius: 1px;}"
        "QScrollBar::handle:vertical:hover{background: rgba(0, 0, 0, 30%);}"
        "QScrollBar::add-line:vertical{height: 0px; subcontrol-position: bottom; subcontrol-origin: margin;}"
        "QScrollBar::sub-line:vertical{height: 0px; subcontrol-position: top; subcontrol-origin: margin;}"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical"
        "{background: rgba(35, 35, 35); border-radius: 4px;}"));
    verticalLayout_40->addWidget(widget_4);
    auto* verticalLayout_38 = layout<QVBoxLayout>(widget_4, "verticalLayout_38", 0, {0, 0, 0, 0});
    scrollArea_3 = new QScrollArea(widget_4);
    scrollArea_3->setObjectName(QStringLiteral("scrollArea_3"));
    scrollArea_3->setFrameShape(QFrame::NoFrame);
    scrollArea_3->setLineWidth(0);
    scrollArea_3->setAutoFillBackground(false);
    scrollArea_3->setFocusPolicy(Qt::WheelFocus);
    scrollArea_3->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea_3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_3->setWidgetResizable(true);
    scrollAreaWidgetContents_3 = new QWidget();
    scrollAreaWidgetContents_3->setObjectName(QStringLiteral("scrollAreaWidgetContents_3"));
    scrollAreaWidgetContents_3->setGeometry(0, 0, 162, 189);
    scrollAreaWidgetContents_3->setStyleSheet(
        QStringLiteral("#scrollAreaWidgetContents_3{background-color: rgb(26, 27, 49);}"));
    verticalLayout_39 = layout<QVBoxLayout>(scrollAreaWidgetContents_3, "verticalLayout_39", 0, {0, 0, 0, 0});
    verticalLayout_39->addItem(vSpacer(20, 337));
    scrollArea_3->setWidget(scrollAreaWidgetContents_3);
    verticalLayout_38->addWidget(scrollArea_3);
    horizontalLayout_13->addItem(hSpacer(40, 20));

    toolButton_Static->setChecked(true);
    retranslateUi(page);
    stackedWidget->setCurrentIndex(0);
}

void Ui_DLightsConfigPage::retranslateUi(QWidget* page) {
    page->setWindowTitle(QCoreApplication::translate("DLightsConfigPage", "DLightsConfigPage"));
    label->setText(QCoreApplication::translate("DLightsConfigPage", "Type:"));
    label_24->setText(QCoreApplication::translate("DLightsConfigPage", "Brightness:"));
    label_25->setText(QCoreApplication::translate("DLightsConfigPage", "Speed:"));
    label_26->setText(QCoreApplication::translate("DLightsConfigPage", "Direction:"));
    toolButton_LightSelectTypeChanged->setText(QCoreApplication::translate("DLightsConfigPage", "..."));
    label_LightMode->setText(QCoreApplication::translate("DLightsConfigPage", "Light mode"));
    label_2->setText(QCoreApplication::translate("DLightsConfigPage", "Full color"));
    label_3->setText(QCoreApplication::translate("DLightsConfigPage", "Top color"));
    label_4->setText(QCoreApplication::translate("DLightsConfigPage", "Bottom color"));
    label_R->setText(QCoreApplication::translate("DLightsConfigPage", "R"));
    label_G->setText(QCoreApplication::translate("DLightsConfigPage", "G"));
    label_B->setText(QCoreApplication::translate("DLightsConfigPage", "B"));
    lineEdit_R->setText(QCoreApplication::translate("DLightsConfigPage", "0"));
    lineEdit_G->setText(QCoreApplication::translate("DLightsConfigPage", "255"));
    lineEdit_B->setText(QCoreApplication::translate("DLightsConfigPage", "0"));
    label_23->setText(QCoreApplication::translate("DLightsConfigPage", "Custom light"));
    label_MusicUnavailable->setText(QCoreApplication::translate(
        "DLightsConfigPage", "Musical Rhythm cannot run: the desktop's sound server "
                             "cannot be reached. It starts by itself once the "
                             "server is back."));
    // The mode and direction buttons, the colour buttons and the palette have pictures and colours
    // for faces, never a text.
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(checkBox_FullColorMode), static_cast<QAbstractButton*>(pushButton),
          static_cast<QAbstractButton*>(pushButton_TopColor),
          static_cast<QAbstractButton*>(pushButton_BottomColor)})
        button->setText(QString());
}
