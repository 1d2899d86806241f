#include "DFirwareInfoShow.h"

#include "DFirwareInfoItem.h"
#include "FirmwareInfoList.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

DFirwareInfoShow::DFirwareInfoShow(QWidget* parent) : QDialog(parent) {
    buildForm();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(QObject::tr("Firmware Info"));
    setFixedSize(350, 370);
    frame_26->hide();
    frame_2->setStyleSheet(
        QStringLiteral("QFrame#frame_2{border: none; border-top: 2px solid rgb(50,50,50);}"));
    scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_2{background-color: rgb(32,32,55);}"));
    QTimer::singleShot(200, this, &DFirwareInfoShow::onLoadingFirmwareInfo);
}

void DFirwareInfoShow::buildForm() {
    setObjectName(QStringLiteral("DFirwareInfoShow"));
    resize(359, 333);
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    frame_26 = new QFrame(this);
    frame_26->setObjectName(QStringLiteral("frame_26"));
    frame_26->setFixedHeight(35);
    auto* header = new QHBoxLayout(frame_26);
    header->setSpacing(6);
    header->setContentsMargins(10, 6, header->contentsMargins().right(), 6);
    auto* label_10 = new QLabel(QStringLiteral("Firmware Info"), frame_26);
    label_10->setObjectName(QStringLiteral("label_10"));
    label_10->setMinimumHeight(21);
    header->addWidget(label_10);
    header->addItem(new QSpacerItem(227, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addWidget(frame_26);

    frame_2 = new QFrame(this);
    frame_2->setObjectName(QStringLiteral("frame_2"));
    frame_2->setFrameShape(QFrame::StyledPanel);
    frame_2->setFrameShadow(QFrame::Raised);
    auto* verticalLayout_18 = new QVBoxLayout(frame_2);
    verticalLayout_18->setSpacing(6);
    verticalLayout_18->setContentsMargins(0, 0, 0, 0);
    verticalLayout->addWidget(frame_2);

    auto* widget_4 = new QWidget(frame_2);
    widget_4->setObjectName(QStringLiteral("widget_4"));
    widget_4->setMinimumWidth(300);
    widget_4->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical{width: 4px; background: transparent; margin-top: 3px; margin-bottom: 3px;}"
        "QScrollBar::handle:vertical{background: rgba(0,0,0,20%); min-height: 20px; border-radius: 1px;}"
        "QScrollBar::handle:vertical:hover{background: rgba(0,0,0,30%);}"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: rgba(32,32,55); "
        "border-radius: 4px;}"));
    auto* verticalLayout_16 = new QVBoxLayout(widget_4);
    verticalLayout_16->setSpacing(0);
    verticalLayout_16->setContentsMargins(0, 0, 0, 0);
    verticalLayout_18->addWidget(widget_4);

    auto* scrollArea_2 = new QScrollArea(widget_4);
    scrollArea_2->setObjectName(QStringLiteral("scrollArea_2"));
    scrollArea_2->setFrameShape(QFrame::NoFrame);
    scrollArea_2->setLineWidth(0);
    scrollArea_2->setAutoFillBackground(false);
    scrollArea_2->setFocusPolicy(Qt::WheelFocus);
    scrollArea_2->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea_2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_2->setWidgetResizable(true);
    scrollAreaWidgetContents_2 = new QWidget();
    scrollAreaWidgetContents_2->setObjectName(QStringLiteral("scrollAreaWidgetContents_2"));
    verticalLayout_17 = new QVBoxLayout(scrollAreaWidgetContents_2);
    verticalLayout_17->setObjectName(QStringLiteral("verticalLayout_17"));
    verticalLayout_17->setSpacing(0);
    verticalLayout_17->setContentsMargins(0, 0, 0, 0);
    verticalLayout_17->addItem(new QSpacerItem(20, 337, QSizePolicy::Minimum, QSizePolicy::Expanding));
    scrollArea_2->setWidget(scrollAreaWidgetContents_2);
    verticalLayout_16->addWidget(scrollArea_2);
}

void DFirwareInfoShow::onLoadingFirmwareInfo() {
    showInfoMap(FirmwareInfoList::collect());
}

void DFirwareInfoShow::showInfoMap(QMap<QString, QString> info) {
    clearInfoItems();
    for (auto it = info.cbegin(); it != info.cend(); ++it) {
        auto* row = new DFirwareInfoItem(scrollAreaWidgetContents_2);
        row->setInfo(it.key(), it.value());
        rowsLayout->insertWidget(rowsLayout->count() - 1, row);
    }
}

void DFirwareInfoShow::clearInfoItems() {
    rowsLayout = verticalLayout_17;
    while (rowsLayout->count() > 1) {
        QLayoutItem* item = rowsLayout->takeAt(0);
        if (QWidget* row = item->widget()) {
            row->hide();
            row->deleteLater();
        }
        delete item;
    }
}

QList<DFirwareInfoItem*> DFirwareInfoShow::rows() const {
    QList<DFirwareInfoItem*> list;
    for (int i = 0; i < verticalLayout_17->count(); ++i) {
        if (auto* row = qobject_cast<DFirwareInfoItem*>(verticalLayout_17->itemAt(i)->widget()))
            list.append(row);
    }
    return list;
}
