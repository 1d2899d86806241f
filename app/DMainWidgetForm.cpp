#include "DMainWidgetForm.h"

#include "ElidedLabel.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace {

QFrame* frame(QWidget* parent, const char* name) {
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::NoFrame);
    return f;
}

QWidget* page(QStackedWidget* stack, const char* name) {
    auto* p = new QWidget();
    p->setObjectName(QString::fromLatin1(name));
    stack->addWidget(p);
    return p;
}

QPushButton* windowButton(QWidget* parent, const char* name, int width, const QString& picture) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFixedSize(width, 16);
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(
        Ui_DMainWidget::pictureButtonStyle(QStringLiteral(":/images/mainpage/%1Def.png").arg(picture),
                                           QStringLiteral(":/images/mainpage/%1Sel.png").arg(picture)));
    return b;
}

ElidedLabel* boldLabel(QWidget* parent, const char* name, const char* colour) {
    auto* l = new ElidedLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    QFont font = l->font();
    font.setPointSize(14);
    font.setBold(true);
    l->setFont(font);
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(QLatin1String(colour)));
    return l;
}

} // namespace

QString Ui_DMainWidget::pictureButtonStyle(const QString& normal, const QString& active) {
    return QStringLiteral("QPushButton{border:none; border-image: url(%1);}"
                          "QPushButton:hover{border-image: url(%2);}"
                          "QPushButton:pressed{border-image: url(%2);}")
        .arg(normal, active);
}

void Ui_DMainWidget::setupUi(QWidget* DMainWidget) {
    if (DMainWidget->objectName().isEmpty()) {
        DMainWidget->setObjectName(QStringLiteral("DMainWidget"));
    }
    DMainWidget->resize(1280, 715);

    verticalLayout = new QVBoxLayout(DMainWidget);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    verticalLayout->setSpacing(0);

    frame_Bg = frame(DMainWidget, "frame_Bg");
    frame_Bg->setStyleSheet(
        QStringLiteral("#frame_Bg{border: 1px solid rgb(25, 25, 50); background: transparent;}"));
    auto* bgLayout = new QVBoxLayout(frame_Bg);
    bgLayout->setContentsMargins(0, 0, 0, 0);
    bgLayout->setSpacing(0);
    verticalLayout->addWidget(frame_Bg);

    // Title bar.
    frame_Title = frame(frame_Bg, "frame_Title");
    frame_Title->setFixedHeight(45);
    frame_Title->setStyleSheet(
        QStringLiteral("#frame_Title{background-color: rgb(34, 34, 58); border: none;}"));
    // frame_4 sits inside the title bar's margins: the strip it leaves free belongs to the title
    // bar itself, which follows the pointer, so the resize zones along the top work there.
    auto* titleLayout = new QHBoxLayout(frame_Title);
    titleLayout->setContentsMargins(6, 5, 6, 2);
    titleLayout->setSpacing(0);
    frame_4 = frame(frame_Title, "frame_4");
    titleLayout->addWidget(frame_4);
    auto* rowLayout = new QHBoxLayout(frame_4);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(6);

    stackedWidget = new QStackedWidget(frame_4);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setFixedWidth(250);
    page_TitleMode01 = page(stackedWidget, "page_TitleMode01");
    auto* mode01Layout = new QHBoxLayout(page_TitleMode01);
    mode01Layout->setContentsMargins(0, 0, 0, 0);
    appLogo = new QPushButton(page_TitleMode01);
    appLogo->setObjectName(QStringLiteral("appLogo"));
    appLogo->setFixedSize(25, 25);
    appLogo->setIconSize(QSize(32, 32));
    appLogo->setFocusPolicy(Qt::NoFocus);
    label_AppName = new QLabel(page_TitleMode01);
    label_AppName->setObjectName(QStringLiteral("label_AppName"));
    label_AppName->setStyleSheet(QStringLiteral("color: rgb(255, 143, 31); background: transparent;"));
    mode01Layout->addWidget(appLogo);
    mode01Layout->addWidget(label_AppName, 1);
    page_TitleMode02 = page(stackedWidget, "page_TitleMode02");
    auto* mode02Layout = new QHBoxLayout(page_TitleMode02);
    mode02Layout->setContentsMargins(0, 0, 0, 0);
    pushButton = new QPushButton(page_TitleMode02);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    pushButton->setFixedSize(200, 30);
    pushButton->setFocusPolicy(Qt::NoFocus);
    pushButton->setStyleSheet(
        QStringLiteral("QPushButton{border:none; border-image: url(:/images/leftTopLogo.png);}"));
    mode02Layout->addWidget(pushButton);
    mode02Layout->addStretch(1);
    rowLayout->addWidget(stackedWidget);

    frame_HidLikeName = frame(frame_4, "frame_HidLikeName");
    frame_HidLikeName->setMinimumWidth(260);
    auto* nameLayout = new QHBoxLayout(frame_HidLikeName);
    nameLayout->setContentsMargins(0, 0, 0, 0);
    nameLayout->setSpacing(8);
    nameLayout->addStretch(1);
    label_ProductName = boldLabel(frame_HidLikeName, "label_ProductName", "rgb(255, 143, 31)");
    label_DeviceName = boldLabel(frame_HidLikeName, "label_DeviceName", "rgb(255, 243, 231)");
    nameLayout->addWidget(label_ProductName);
    nameLayout->addWidget(label_DeviceName);
    nameLayout->addStretch(1);
    rowLayout->addWidget(frame_HidLikeName, 1);

    label_SdkVer = new QLabel(frame_4);
    label_SdkVer->setObjectName(QStringLiteral("label_SdkVer"));
    label_SdkVer->setStyleSheet(QStringLiteral("color: rgb(150, 150, 180); background: transparent;"));
    rowLayout->addWidget(label_SdkVer);

    frame_WindowOperate = frame(frame_4, "frame_WindowOperate");
    frame_WindowOperate->setFixedWidth(250);
    auto* operateLayout = new QHBoxLayout(frame_WindowOperate);
    operateLayout->setContentsMargins(0, 0, 6, 0);
    operateLayout->addStretch(1);
    frame_but = frame(frame_WindowOperate, "frame_but");
    auto* butLayout = new QHBoxLayout(frame_but);
    butLayout->setContentsMargins(0, 0, 0, 0);
    butLayout->setSpacing(20);
    pushButton_Setting = windowButton(frame_but, "pushButton_Setting", 18, QStringLiteral("setting"));
    pushButton_Setting->setFixedSize(18, 18);
    pushButton_Min = windowButton(frame_but, "pushButton_Min", 16, QStringLiteral("minWindow"));
    pushButton_Max = windowButton(frame_but, "pushButton_Max", 16, QStringLiteral("maxWindow"));
    pushButton_Close = windowButton(frame_but, "pushButton_Close", 16, QStringLiteral("closeWindow"));
    butLayout->addWidget(pushButton_Setting);
    butLayout->addWidget(pushButton_Min);
    butLayout->addWidget(pushButton_Max);
    butLayout->addWidget(pushButton_Close);
    operateLayout->addWidget(frame_but);
    rowLayout->addWidget(frame_WindowOperate);
    bgLayout->addWidget(frame_Title);

    // Page area below the title bar; the window paints the list strip through it.
    frame_Main = frame(frame_Bg, "frame_Main");
    frame_Main->setStyleSheet(QStringLiteral(
        "#frame_Main{border: none; border-top: 3px solid rgb(52, 52, 86); background: transparent;}"));
    auto* mainLayout = new QVBoxLayout(frame_Main);
    mainLayout->setContentsMargins(5, 0, 5, 5);
    mainLayout->setSpacing(0);
    stackedWidget_Main = new QStackedWidget(frame_Main);
    stackedWidget_Main->setObjectName(QStringLiteral("stackedWidget_Main"));
    page_Device = page(stackedWidget_Main, "page_Device");
    page_DeviceLayout = new QVBoxLayout(page_Device);
    page_DeviceLayout->setContentsMargins(0, 0, 0, 0);
    page_DeviceLayout->setSpacing(0);
    page_Home = page(stackedWidget_Main, "page_Home");
    page_Macro = page(stackedWidget_Main, "page_Macro");
    page_Linkage = page(stackedWidget_Main, "page_Linkage");
    mainLayout->addWidget(stackedWidget_Main);
    bgLayout->addWidget(frame_Main, 1);

    retranslateUi(DMainWidget);
    stackedWidget->setCurrentIndex(1);
    stackedWidget_Main->setCurrentIndex(0);
    QMetaObject::connectSlotsByName(DMainWidget);
}

void Ui_DMainWidget::retranslateUi(QWidget* DMainWidget) {
    DMainWidget->setWindowTitle(QCoreApplication::translate("DMainWidget", "DMainWidget"));
    label_AppName->setText(QCoreApplication::translate("DMainWidget", "DRAVIK"));
    label_ProductName->setFullText(QCoreApplication::translate("DMainWidget", "HID"));
    label_DeviceName->setFullText(QCoreApplication::translate("DMainWidget", "RGB"));
    label_SdkVer->setText(QCoreApplication::translate("DMainWidget", "V1.0.0.0.1"));
}
