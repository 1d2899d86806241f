#include "DSettingsDiaForm.h"

#include "DSettingsDia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const char* const kFont = "\"微软雅黑\"";

template <typename W> W* named(QWidget* parent, const char* name) {
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QFrame* panel(QWidget* parent, const char* name) {
    auto* f = named<QFrame>(parent, name);
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Raised);
    return f;
}

QVBoxLayout* vbox(QWidget* w, const char* name, int spacing = 6) {
    auto* l = new QVBoxLayout(w);
    l->setObjectName(QString::fromLatin1(name));
    l->setSpacing(spacing);
    return l;
}

QHBoxLayout* hbox(QWidget* w, const char* name, int spacing = 6) {
    auto* l = new QHBoxLayout(w);
    l->setObjectName(QString::fromLatin1(name));
    l->setSpacing(spacing);
    return l;
}

QSpacerItem* hSpacer(int width = 40) {
    return new QSpacerItem(width, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QSpacerItem* vSpacer() {
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

QString style(const char* pattern) {
    return QString::fromUtf8(pattern).arg(QString::fromUtf8(kFont));
}

// A section of the settings page: caption above a frame with its controls.
QFrame* section(QWidget* page, const char* name, const char* layoutName, QLabel** caption,
                const char* captionName, QFrame** inner, const char* innerName, const char* innerLayoutName,
                int innerSpacing = 6) {
    QFrame* s = panel(page, name);
    QVBoxLayout* l = vbox(s, layoutName);
    l->setContentsMargins(l->contentsMargins().left(), l->contentsMargins().top(),
                          l->contentsMargins().right(), 0);
    *caption = named<QLabel>(s, captionName);
    l->addWidget(*caption);
    *inner = panel(s, innerName);
    QVBoxLayout* il = vbox(*inner, innerLayoutName, innerSpacing);
    il->setContentsMargins(il->contentsMargins().left(), 0, il->contentsMargins().right(), 0);
    l->addWidget(*inner);
    return s;
}

QPushButton* linkButton(QWidget* parent, const char* name) {
    auto* b = named<QPushButton>(parent, name);
    b->setMinimumSize(105, 30);
    return b;
}

} // namespace

void Ui_DSettingsDia::placeColumnLine(Qt::LayoutDirection direction) {
    // Style sheets do not mirror borders: the line goes on the column's side facing the pages.
    const bool rightToLeft = direction == Qt::RightToLeft;
    frame_3->setStyleSheet(QStringLiteral("QFrame#frame_3{border: none; border-%1: 3px solid rgb(52, 52, 86);"
                                          " background: transparent;}")
                               .arg(rightToLeft ? QStringLiteral("left") : QStringLiteral("right")));
    // The frame keeps its contents off the right border only: on the left the column's layout
    // keeps the buttons off the line.
    if (frame_3->layout() != nullptr)
        frame_3->layout()->setContentsMargins(rightToLeft ? 3 : 0, 0, 0, 0);
}

void Ui_DSettingsDia::setupUi(DSettingsDia* dialog) {
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("DSettingsDia"));
    dialog->resize(724, 510);
    QVBoxLayout* verticalLayout_12 = vbox(dialog, "verticalLayout_12", 0);
    verticalLayout_12->setContentsMargins(0, 0, 0, 0);

    frame_16 = panel(dialog, "frame_16");
    frame_16->setStyleSheet(QStringLiteral("QFrame#frame_16{border: 1px solid rgb(255, 143, 31); "
                                           "background-color: rgb(34,34,58); border-radius: 12px;}"));
    verticalLayout_12->addWidget(frame_16);
    QVBoxLayout* verticalLayout_13 = vbox(frame_16, "verticalLayout_13", 0);
    verticalLayout_13->setContentsMargins(0, 0, 0, 0);

    // Title bar.
    frame_Title = panel(frame_16, "frame_Title");
    frame_Title->setFixedHeight(45);
    frame_Title->setStyleSheet(style("QFrame#frame_Title{background-color: rgb(34, 34, 58); border: none;"
                                     " border-bottom: 3px solid rgb(52, 52, 86);"
                                     " border-top-left-radius: 12px; border-top-right-radius: 12px;}"
                                     "QLabel#label_Title{color: rgb(255, 143, 31); font: 75 13pt %1;}"));
    QHBoxLayout* horizontalLayout = hbox(frame_Title, "horizontalLayout");
    horizontalLayout->setContentsMargins(35, 6, 12, 6);
    horizontalLayout->addItem(hSpacer());
    frame_LogoSet = panel(frame_Title, "frame_LogoSet");
    frame_LogoSet->setFixedSize(20, 20);
    frame_LogoSet->setStyleSheet(
        QStringLiteral("QFrame#frame_LogoSet{border: none; border-image: url(:/images/dravikLogo.png);}"));
    hbox(frame_LogoSet, "horizontalLayout_9");
    horizontalLayout->addWidget(frame_LogoSet);
    label_Title = named<QLabel>(frame_Title, "label_Title");
    horizontalLayout->addWidget(label_Title);
    horizontalLayout->addItem(hSpacer());
    pushButton_Close = named<QPushButton>(frame_Title, "pushButton_Close");
    pushButton_Close->setFixedSize(20, 20);
    pushButton_Close->setFocusPolicy(Qt::NoFocus);
    pushButton_Close->setStyleSheet(QStringLiteral(
        "QPushButton{border: none; border-image: url(:/images/mainpage/closeWindowDef.png);}"
        "QPushButton:hover, QPushButton:pressed{border-image: url(:/images/mainpage/closeWindowSel.png);}"));
    horizontalLayout->addWidget(pushButton_Close);
    verticalLayout_13->addWidget(frame_Title);

    frame_Bg = panel(frame_16, "frame_Bg");
    frame_Bg->setStyleSheet(QStringLiteral(
        "QFrame#frame_Bg{background-color: rgb(34,34,58); border: none; border-radius: 12px;}"));
    verticalLayout_13->addWidget(frame_Bg);
    QHBoxLayout* horizontalLayout_3 = hbox(frame_Bg, "horizontalLayout_3", 0);
    horizontalLayout_3->setContentsMargins(9, 0, horizontalLayout_3->contentsMargins().right(), 0);

    // Left column: General and About.
    frame_3 = panel(frame_Bg, "frame_3");
    frame_3->setMinimumWidth(130);
    QVBoxLayout* verticalLayout_2 = vbox(frame_3, "verticalLayout_2");
    placeColumnLine(dialog->layoutDirection());
    frame_4 = panel(frame_3, "frame_4");
    frame_4->setStyleSheet(
        style("QFrame#frame_4{border: none; background: transparent;}"
              "QPushButton{border: none; background-color: rgb(34, 34, 58); color: rgb(195, 195, 195);"
              " font: 75 11pt %1;}"
              "QPushButton:hover{background-color: rgb(40, 40, 63);}"
              "QPushButton:pressed{color: rgb(255, 143, 31); background-color: rgb(45, 45, 68);}"));
    QVBoxLayout* verticalLayout_3 = vbox(frame_4, "verticalLayout_3", 3);
    verticalLayout_3->setContentsMargins(0, 2, 0, 0);
    pushButton_General = named<QPushButton>(frame_4, "pushButton_General");
    pushButton_General->setMinimumHeight(30);
    pushButton_General->setCheckable(true);
    pushButton_General->setChecked(true);
    pushButton_About = named<QPushButton>(frame_4, "pushButton_About");
    pushButton_About->setMinimumHeight(30);
    pushButton_About->setCheckable(true);
    verticalLayout_3->addWidget(pushButton_General);
    verticalLayout_3->addWidget(pushButton_About);
    verticalLayout_3->addItem(vSpacer());
    verticalLayout_2->addWidget(frame_4);
    horizontalLayout_3->addWidget(frame_3);

    stackedWidget = named<QStackedWidget>(frame_Bg, "stackedWidget");
    horizontalLayout_3->addWidget(stackedWidget);

    // The settings page.
    page_Settings = named<QWidget>(nullptr, "page_Settings");
    page_Settings->setStyleSheet(style(
        "QFrame{border: none; background: transparent;}"
        "QLabel{color: rgb(255, 143, 31); font: 75 10pt %1;}"
        "QCheckBox{color: rgb(175, 175, 175); font: 75 10pt %1;}"
        "QCheckBox:checked{color: rgb(255, 143, 31);}"
        "QCheckBox::indicator{width: 13px; height: 13px;}"
        "QCheckBox::indicator:unchecked{image: url(:/images/publicIco/checkBoxDef.png);}"
        "QCheckBox::indicator:checked{image: url(:/images/publicIco/checkBoxSel.png);}"
        // An option that cannot apply here looks it: dim text, a dim box.
        "QCheckBox:disabled{color: rgb(88, 88, 112);}"
        "QCheckBox::indicator:disabled{image: none; border: 1px solid rgb(70, 70, 96); border-radius: 2px;"
        " background: rgb(34, 34, 58);}"
        "QCheckBox::indicator:checked:disabled{background: rgb(110, 72, 36);}"
        "QComboBox{background-color: rgb(34, 34, 58); padding-left: 5px; border: 1px solid rgb(209, 209, "
        "209);"
        " color: rgb(175, 175, 175); font: 75 10pt %1; border-radius: 4px;}"
        "QComboBox:hover{border: 1px solid rgb(255, 143, 31);}"
        "QComboBox QAbstractItemView{background-color: rgb(34, 34, 58); color: rgb(175, 175, 175);"
        " selection-background-color: rgb(52, 52, 86); selection-color: rgb(255, 143, 31); outline: 0px;}"
        "QComboBox QAbstractItemView::item{min-height: 40px;}"
        "QComboBox::drop-down{width: 20px; border: none; background: transparent; padding-right: 3px;}"
        "QComboBox::down-arrow{width: 14px; height: 14px; image: url(:/images/publicIco/comboxDef.png);}"
        "QComboBox::down-arrow:on{image: url(:/images/publicIco/comboxSel.png);}"
        "QPushButton#pushButton_UpgradeCheck{color: rgb(255, 143, 31); font: 75 11pt %1;"
        " border: 2px solid rgb(52, 52, 86); border-radius: 8px; background: transparent; padding: 0px 12px;}"
        "QPushButton#pushButton_UpgradeCheck:hover, QPushButton#pushButton_UpgradeCheck:pressed{"
        " border: 2px solid rgb(255, 143, 31);}"
        "QFrame#frame_18 QPushButton, QFrame#frame_19 QPushButton{background-color: white; color: rgb(0, "
        "128, 255);"
        " border: 1px solid rgb(55, 55, 55); border-radius: 4px;}"
        "QFrame#frame_18 QPushButton:hover, QFrame#frame_18 QPushButton:pressed,"
        " QFrame#frame_19 QPushButton:hover, QFrame#frame_19 QPushButton:pressed{border: 1px solid rgb(0, "
        "128, 255);}"));
    stackedWidget->addWidget(page_Settings);
    QVBoxLayout* verticalLayout_7 = vbox(page_Settings, "verticalLayout_7");

    QFrame* frame_2 = nullptr;
    frame_5 = section(page_Settings, "frame_5", "verticalLayout_4", &label, "label", &frame_2, "frame_2",
                      "verticalLayout_9");
    comboBox_Language = named<QComboBox>(frame_2, "comboBox_Language");
    comboBox_Language->setMinimumHeight(25);
    comboBox_Language->setMaximumWidth(150);
    frame_2->layout()->addWidget(comboBox_Language);
    verticalLayout_7->addWidget(frame_5);

    QFrame* frame_9 = nullptr;
    frame_6 = section(page_Settings, "frame_6", "verticalLayout_5", &label_2, "label_2", &frame_9, "frame_9",
                      "verticalLayout_10", 9);
    comboBox_Theme = named<QComboBox>(frame_9, "comboBox_Theme");
    comboBox_Theme->setMinimumHeight(25);
    comboBox_Theme->setMaximumWidth(150);
    frame_9->layout()->addWidget(comboBox_Theme);
    checkBox_UsingBgImage = named<QCheckBox>(frame_9, "checkBox_UsingBgImage");
    frame_9->layout()->addWidget(checkBox_UsingBgImage);
    verticalLayout_7->addWidget(frame_6);

    QFrame* frame_8 = nullptr;
    frame_7 = section(page_Settings, "frame_7", "verticalLayout_6", &label_3, "label_3", &frame_8, "frame_8",
                      "verticalLayout_8");
    checkBox_AutoStart = named<QCheckBox>(frame_8, "checkBox_AutoStart");
    checkBox_Close = named<QCheckBox>(frame_8, "checkBox_Close");
    frame_8->layout()->addWidget(checkBox_AutoStart);
    frame_8->layout()->addWidget(checkBox_Close);
    verticalLayout_7->addWidget(frame_7);

    frame_11 = panel(page_Settings, "frame_11");
    QVBoxLayout* verticalLayout_14 = vbox(frame_11, "verticalLayout_14");
    verticalLayout_14->setContentsMargins(verticalLayout_14->contentsMargins().left(),
                                          verticalLayout_14->contentsMargins().top(),
                                          verticalLayout_14->contentsMargins().right(), 0);
    label_4 = named<QLabel>(frame_11, "label_4");
    verticalLayout_14->addWidget(label_4);
    QFrame* frame_17 = panel(frame_11, "frame_17");
    QHBoxLayout* horizontalLayout_10 = hbox(frame_17, "horizontalLayout_10");
    horizontalLayout_10->setContentsMargins(horizontalLayout_10->contentsMargins().left(), 0,
                                            horizontalLayout_10->contentsMargins().right(), 0);
    pushButton_UpgradeCheck = named<QPushButton>(frame_17, "pushButton_UpgradeCheck");
    pushButton_UpgradeCheck->setMinimumSize(240, 40);
    horizontalLayout_10->addWidget(pushButton_UpgradeCheck);
    horizontalLayout_10->addItem(hSpacer());
    verticalLayout_14->addWidget(frame_17);
    verticalLayout_7->addWidget(frame_11);

    const struct {
        QFrame** frame;
        const char* name;
        const char* layout;
        QPushButton** first;
        const char* firstName;
        QPushButton** second;
        const char* secondName;
    } linkRows[] = {
        {&frame_18, "frame_18", "horizontalLayout_11", &pushButton_feedbock, "pushButton_feedbock",
         &pushButton_support, "pushButton_support"},
        {&frame_19, "frame_19", "horizontalLayout_12", &pushButton_feedbock02, "pushButton_feedbock02",
         &pushButton_support02, "pushButton_support02"},
    };
    for (const auto& row : linkRows) {
        *row.frame = panel(page_Settings, row.name);
        QHBoxLayout* l = hbox(*row.frame, row.layout, 10);
        l->setContentsMargins(19, l->contentsMargins().top(), l->contentsMargins().right(), 0);
        *row.first = linkButton(*row.frame, row.firstName);
        *row.second = linkButton(*row.frame, row.secondName);
        l->addWidget(*row.first);
        l->addWidget(*row.second);
        l->addItem(hSpacer(267));
        verticalLayout_7->addWidget(*row.frame);
    }
    verticalLayout_7->addItem(vSpacer());

    // The About page.
    page_TipInfo = named<QWidget>(nullptr, "page_TipInfo");
    stackedWidget->addWidget(page_TipInfo);
    QHBoxLayout* horizontalLayout_2 = hbox(page_TipInfo, "horizontalLayout_2");
    QFrame* frame = panel(page_TipInfo, "frame");
    frame->setStyleSheet(QStringLiteral("QFrame{border: none; background: transparent;}"));
    horizontalLayout_2->addWidget(frame);
    QVBoxLayout* verticalLayout = vbox(frame, "verticalLayout");

    QFrame* frame_10 = panel(frame, "frame_10");
    QHBoxLayout* horizontalLayout_4 = hbox(frame_10, "horizontalLayout_4", 9);
    horizontalLayout_4->addItem(hSpacer());
    frame_CompanyLogo = panel(frame_10, "frame_CompanyLogo");
    frame_CompanyLogo->setFixedSize(65, 65);
    frame_CompanyLogo->setStyleSheet(QStringLiteral(
        "QFrame#frame_CompanyLogo{border: none; border-image: url(:/images/settings/companyLogo.png);}"));
    horizontalLayout_4->addWidget(frame_CompanyLogo);
    QFrame* frame_13 = panel(frame_10, "frame_13");
    QVBoxLayout* verticalLayout_11 = vbox(frame_13, "verticalLayout_11", 0);
    verticalLayout_11->setContentsMargins(verticalLayout_11->contentsMargins().left(), 0,
                                          verticalLayout_11->contentsMargins().right(), 0);
    label_AppName = named<QLabel>(frame_13, "label_AppName");
    label_AppName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label_AppName->setStyleSheet(style("color: rgb(255, 143, 31); font: 75 16pt %1;"));
    label_APP = named<QLabel>(frame_13, "label_APP");
    label_APP->setStyleSheet(style("color: rgb(255, 143, 31); font: 75 12pt %1;"));
    verticalLayout_11->addWidget(label_AppName);
    verticalLayout_11->addWidget(label_APP);
    horizontalLayout_4->addWidget(frame_13);
    horizontalLayout_4->addItem(hSpacer());
    verticalLayout->addWidget(frame_10);

    QFrame* frame_14 = panel(frame, "frame_14");
    QHBoxLayout* horizontalLayout_6 = hbox(frame_14, "horizontalLayout_6");
    horizontalLayout_6->setContentsMargins(0, horizontalLayout_6->contentsMargins().top(), 0,
                                           horizontalLayout_6->contentsMargins().bottom());
    label_Copyright = named<QLabel>(frame_14, "label_Copyright");
    label_Copyright->setAlignment(Qt::AlignCenter);
    label_Copyright->setStyleSheet(style("color: rgb(255, 143, 31); font: 75 10pt %1;"));
    horizontalLayout_6->addWidget(label_Copyright);
    verticalLayout->addWidget(frame_14);

    QFrame* frame_12 = panel(frame, "frame_12");
    label_AppVersion = named<QLabel>(frame_12, "label_AppVersion");
    label_AppVersion->setAlignment(Qt::AlignCenter);
    label_AppVersion->setStyleSheet(style("color: rgb(255, 143, 31); font: 75 12pt %1;"));
    hbox(frame_12, "horizontalLayout_5")->addWidget(label_AppVersion);
    verticalLayout->addWidget(frame_12);

    frame_15 = panel(frame, "frame_15");
    pushButton_CheckAppUpdate = named<QPushButton>(frame_15, "pushButton_CheckAppUpdate");
    pushButton_CheckAppUpdate->setMinimumHeight(40);
    pushButton_CheckAppUpdate->setMaximumWidth(250);
    pushButton_CheckAppUpdate->setStyleSheet(
        style("QPushButton{color: rgb(255, 143, 31); font: 75 11pt %1; border: 2px solid rgb(52, 52, 86);"
              " border-radius: 8px; background: transparent;}"
              "QPushButton:hover, QPushButton:pressed{border: 2px solid rgb(255, 143, 31);}"));
    hbox(frame_15, "horizontalLayout_7")->addWidget(pushButton_CheckAppUpdate);
    verticalLayout->addWidget(frame_15);

    frame_Link = panel(frame, "frame_Link");
    label_Link = named<QLabel>(frame_Link, "label_Link");
    label_Link->setAlignment(Qt::AlignCenter);
    hbox(frame_Link, "horizontalLayout_8")->addWidget(label_Link);
    verticalLayout->addWidget(frame_Link);
    verticalLayout->addItem(vSpacer());

    stackedWidget->setCurrentIndex(0);
    retranslateUi(dialog);
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_DSettingsDia::retranslateUi(DSettingsDia* dialog) {
    dialog->setWindowTitle(QCoreApplication::translate("DSettingsDia", "DSettingsDia"));
    label_Title->setText(QCoreApplication::translate("DSettingsDia", "Settings"));
    pushButton_Close->setText(QString());
    pushButton_General->setText(QCoreApplication::translate("DSettingsDia", "General"));
    pushButton_About->setText(QCoreApplication::translate("DSettingsDia", "About"));
    label->setText(QCoreApplication::translate("DSettingsDia", "Language"));
    label_2->setText(QCoreApplication::translate("DSettingsDia", "Theme"));
    checkBox_UsingBgImage->setText(QCoreApplication::translate("DSettingsDia", "Background image"));
    label_3->setText(QCoreApplication::translate("DSettingsDia", "Auto start"));
    checkBox_AutoStart->setText(QCoreApplication::translate(
        "DSettingsDia", "Launch applications when the system starts (Minimized)"));
    checkBox_Close->setText(QCoreApplication::translate("DSettingsDia", "Close startup to tray"));
    label_4->setText(QCoreApplication::translate("DSettingsDia", "Upgrade"));
    pushButton_UpgradeCheck->setText(QCoreApplication::translate("DSettingsDia", "Firmware upgrade check"));
    pushButton_feedbock->setText(QCoreApplication::translate("DSettingsDia", "Taobao Link"));
    pushButton_support->setText(QCoreApplication::translate("DSettingsDia", "Support"));
    pushButton_feedbock02->setText(QCoreApplication::translate("DSettingsDia", "SendFeedback"));
    pushButton_support02->setText(QCoreApplication::translate("DSettingsDia", "Support"));
    label_AppName->setText(QCoreApplication::translate("DSettingsDia", "Dravik"));
    label_APP->setText(QCoreApplication::translate("DSettingsDia", "Application software"));
    label_Copyright->setText(QStringLiteral("Corvyn"));
    label_AppVersion->setText(QCoreApplication::translate("DSettingsDia", "V_2022.07.14.0001"));
    pushButton_CheckAppUpdate->setText(QCoreApplication::translate("DSettingsDia", "Check Update"));
    label_Link->setText(QStringLiteral("https://corvyn.example"));
}
