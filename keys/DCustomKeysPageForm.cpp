#include "DCustomKeysPageForm.h"

#include "KeyFunctionTable.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

template <typename W> W* named(QWidget* parent, const char* name) {
    W* widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QFrame* panel(QWidget* parent, const char* name) {
    auto* frame = named<QFrame>(parent, name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

// -1 in a margin keeps the style's margin there.
template <typename L>
L* layoutOn(QWidget* owner, const char* name, int spacing, int left, int top, int right, int bottom) {
    auto* layout = new L(owner);
    layout->setObjectName(QString::fromLatin1(name));
    layout->setSpacing(spacing);
    const QMargins style = layout->contentsMargins();
    layout->setContentsMargins(left < 0 ? style.left() : left, top < 0 ? style.top() : top,
                               right < 0 ? style.right() : right, bottom < 0 ? style.bottom() : bottom);
    return layout;
}

QString pictureButtonStyle(const KeyFunction& f) {
    return QStringLiteral("QToolButton{border-image: url(:/images/%1Def.png);}"
                          "QToolButton:!checked{border-image: url(:/images/%1Def.png);}"
                          "QToolButton:hover, QToolButton:pressed, QToolButton:checked"
                          "{border-image: url(:/images/%1Sel.png);}")
        .arg(QLatin1String(f.picture));
}

} // namespace

void Ui_DCustomKeysPage::setupUi(QWidget* page) {
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("DCustomKeysPage"));
    page->resize(1097, 250);
    page->setMinimumSize(0, 250);
    auto* horizontalLayout = layoutOn<QHBoxLayout>(page, "horizontalLayout", 0, 0, 0, 0, 0);

    frame_Bg01 = panel(page, "frame_Bg01");
    frame_Bg01->setStyleSheet(
        QString::fromUtf8("QFrame{border: 0px;}"
                          "#frame_Bg01{background-color: rgb(26,27,49); border-radius: 0px;}"
                          "#label, #label_2, #label_3{color: rgb(158, 158, 158); font: 75 12pt \"微软雅黑\";}"
                          "#frame_2, #frame_4{border: 3px solid rgb(46, 47, 80); border-radius: 8px;}"));
    horizontalLayout->addWidget(frame_Bg01);
    auto* verticalLayout = layoutOn<QVBoxLayout>(frame_Bg01, "verticalLayout", 0, -1, 0, -1, 0);

    // The row of function buttons.
    QFrame* frame_Top = panel(frame_Bg01, "frame_Top");
    frame_Top->setMaximumHeight(50);
    verticalLayout->addWidget(frame_Top);
    auto* horizontalLayout_2 = layoutOn<QHBoxLayout>(frame_Top, "horizontalLayout_2", 6, 0, -1, -1, -1);
    QFrame* frame = panel(frame_Top, "frame");
    frame->setFixedWidth(100);
    auto* horizontalLayout_3 = layoutOn<QHBoxLayout>(frame, "horizontalLayout_3", 6, 0, 0, 0, 0);
    label = named<QLabel>(frame, "label");
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalLayout_3->addWidget(label);
    horizontalLayout_2->addWidget(frame);
    QFrame* frame_2 = panel(frame_Top, "frame_2");
    frame_2->setMinimumHeight(32);
    auto* horizontalLayout_7 = layoutOn<QHBoxLayout>(frame_2, "horizontalLayout_7", 28, 12, 0, -1, 0);
    for (const KeyFunction& f : KeyFunctionTable::all()) {
        auto* button = named<QToolButton>(frame_2, f.button);
        button->setFixedSize(20, 20);
        button->setCheckable(true);
        button->setStyleSheet(pictureButtonStyle(f));
        horizontalLayout_7->addWidget(button);
        functionButtons.insert(f.id, button);
    }
    functionButtons.value(KeyFunctionTable::Default)->setChecked(true);
    horizontalLayout_7->addItem(new QSpacerItem(287, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    horizontalLayout_2->addWidget(frame_2);

    QFrame* frame_Bottom = panel(frame_Bg01, "frame_Bottom");
    verticalLayout->addWidget(frame_Bottom);
    auto* horizontalLayout_4 = layoutOn<QHBoxLayout>(frame_Bottom, "horizontalLayout_4", 6, 0, 0, -1, -1);

    QFrame* frame_3 = panel(frame_Bottom, "frame_3");
    frame_3->setFixedWidth(100);
    auto* verticalLayout_2 = layoutOn<QVBoxLayout>(frame_3, "verticalLayout_2", 6, 0, 0, 0, 0);
    label_2 = named<QLabel>(frame_3, "label_2");
    label_2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalLayout_2->addWidget(label_2);
    verticalLayout_2->addItem(new QSpacerItem(20, 157, QSizePolicy::Minimum, QSizePolicy::Expanding));
    horizontalLayout_4->addWidget(frame_3);

    // The function pages, one stack page each, in the row's order.
    // The design's width at least; wider where a language's texts ask for more of the row.
    QFrame* frame_4 = panel(frame_Bottom, "frame_4");
    frame_4->setMinimumWidth(550);
    auto* horizontalLayout_8 = layoutOn<QHBoxLayout>(frame_4, "horizontalLayout_8", 6, 5, 5, 5, 5);
    stackedWidget_Customize = named<QStackedWidget>(frame_4, "stackedWidget_Customize");
    for (const KeyFunction& f : KeyFunctionTable::all()) {
        auto* stackPage = named<QWidget>(stackedWidget_Customize, f.stackPage);
        auto* layout = layoutOn<QVBoxLayout>(stackPage, f.layout, 3, 3, 3, 3, 3);
        stackedWidget_Customize->addWidget(stackPage);
        stackPages.insert(f.id, stackPage);
        stackLayouts.insert(f.id, layout);
    }
    horizontalLayout_8->addWidget(stackedWidget_Customize);
    horizontalLayout_4->addWidget(frame_4);

    // The key, its layer and Download.
    QFrame* frame_5 = panel(frame_Bottom, "frame_5");
    frame_5->setFixedWidth(200);
    auto* verticalLayout_3 = layoutOn<QVBoxLayout>(frame_5, "verticalLayout_3", 6, -1, 0, 0, 0);
    QFrame* frame_6 = panel(frame_5, "frame_6");
    auto* verticalLayout_4 = layoutOn<QVBoxLayout>(frame_6, "verticalLayout_4", 6, 0, 0, 0, -1);
    label_3 = named<QLabel>(frame_6, "label_3");
    label_3->setAlignment(Qt::AlignCenter);
    verticalLayout_4->addWidget(label_3);
    label_KeyChar = named<QLabel>(frame_6, "label_KeyChar");
    label_KeyChar->setMinimumHeight(40);
    label_KeyChar->setAlignment(Qt::AlignCenter);
    label_KeyChar->setStyleSheet(
        QString::fromUtf8("color: rgb(255, 143, 31); font: 75 11pt \"微软雅黑\";"
                          " border: 3px solid rgb(52, 52, 86); border-radius: 8px;"));
    verticalLayout_4->addWidget(label_KeyChar);
    QFrame* frame_8 = panel(frame_6, "frame_8");
    frame_8->setMinimumHeight(25);
    frame_8->setStyleSheet(QString::fromUtf8(
        "QPushButton{color: rgb(158, 158, 158); font: 75 10pt \"微软雅黑\"; border: 0px; border-radius: 8px;}"
        "QPushButton:hover, QPushButton:pressed, QPushButton:checked{color: rgb(255, 143, 31);}"
        "QPushButton:!checked{color: rgb(158, 158, 158);}"
        "QPushButton:!checked:hover{color: rgb(255, 143, 31);}"));
    auto* horizontalLayout_6 = layoutOn<QHBoxLayout>(frame_8, "horizontalLayout_6", 3, 0, 0, 0, 0);
    pushButton_DefaultLayer = named<QPushButton>(frame_8, "pushButton_DefaultLayer");
    pushButton_DefaultLayer->setCheckable(true);
    pushButton_DefaultLayer->setChecked(true);
    horizontalLayout_6->addWidget(pushButton_DefaultLayer);
    pushButton_FnLayer = named<QPushButton>(frame_8, "pushButton_FnLayer");
    pushButton_FnLayer->setCheckable(true);
    horizontalLayout_6->addWidget(pushButton_FnLayer);
    verticalLayout_4->addWidget(frame_8);
    verticalLayout_3->addWidget(frame_6);
    verticalLayout_3->addItem(new QSpacerItem(20, 21, QSizePolicy::Minimum, QSizePolicy::Expanding));

    QFrame* frame_9 = panel(frame_5, "frame_9");
    frame_9->setMinimumHeight(21);
    auto* horizontalLayout_9 = layoutOn<QHBoxLayout>(frame_9, "horizontalLayout_9", 6, 0, 0, 0, 0);
    label_Loading = named<QLabel>(frame_9, "label_Loading");
    label_Loading->setMinimumSize(140, 20);
    label_Loading->setMaximumHeight(20);
    label_Loading->setAlignment(Qt::AlignCenter);
    horizontalLayout_9->addWidget(label_Loading);
    verticalLayout_3->addWidget(frame_9);

    QFrame* frame_7 = panel(frame_5, "frame_7");
    auto* horizontalLayout_5 = layoutOn<QHBoxLayout>(frame_7, "horizontalLayout_5", 6, 0, 0, 0, 0);
    pushButton_Download = named<QPushButton>(frame_7, "pushButton_Download");
    pushButton_Download->setMinimumSize(185, 40);
    pushButton_Download->setStyleSheet(QString::fromUtf8(
        "QPushButton{color: rgb(255, 143, 31); font: 75 11pt \"微软雅黑\"; border: 3px solid rgb(52, 52, 86);"
        " border-radius: 8px; padding: 0px 10px; text-align: center;}"
        "QPushButton:hover, QPushButton:pressed{border: 3px solid rgb(255, 143, 31);}"));
    pushButton_Download->setIcon(QIcon(QStringLiteral(":/images/deviceLed/LightDownSel.png")));
    pushButton_Download->setIconSize(QSize(22, 22));
    horizontalLayout_5->addWidget(pushButton_Download);
    verticalLayout_3->addWidget(frame_7);
    horizontalLayout_4->addWidget(frame_5);
    horizontalLayout_4->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    retranslateUi(page);
    stackedWidget_Customize->setCurrentIndex(0);
}

void Ui_DCustomKeysPage::retranslateUi(QWidget* page) {
    page->setWindowTitle(QCoreApplication::translate("DCustomKeysPage", "DCustomKeysPage"));
    label->setText(QCoreApplication::translate("DCustomKeysPage", "Type:"));
    label_2->setText(QCoreApplication::translate("DCustomKeysPage", "Function:"));
    label_3->setText(QCoreApplication::translate("DCustomKeysPage", "Key"));
    label_KeyChar->setText(QCoreApplication::translate("DCustomKeysPage", "Space"));
    pushButton_DefaultLayer->setText(QCoreApplication::translate("DCustomKeysPage", "Default layer"));
    pushButton_FnLayer->setText(QCoreApplication::translate("DCustomKeysPage", "FN layer"));
    label_Loading->setText(QCoreApplication::translate("DCustomKeysPage", "Loading"));
    pushButton_Download->setText(QCoreApplication::translate("DCustomKeysPage", "Download"));
    for (QToolButton* button : functionButtons)
        button->setText(QString());
}
