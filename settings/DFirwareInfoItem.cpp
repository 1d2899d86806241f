#include "DFirwareInfoItem.h"

#include "FirmwareInfoList.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

DFirwareInfoItem::DFirwareInfoItem(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DFirwareInfoItem"));
    resize(400, 54);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(6);
    outer->setContentsMargins(0, 5, 0, 0);
    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setStyleSheet(
        QStringLiteral("QFrame#frame{border: none; border-bottom: 1px solid rgb(50, 50, 50);}"));
    outer->addWidget(frame);
    auto* inner = new QVBoxLayout(frame);
    inner->setObjectName(QStringLiteral("verticalLayout"));
    inner->setSpacing(3);
    inner->setContentsMargins(inner->contentsMargins().left(), 0, inner->contentsMargins().right(), 3);
    const QString labelStyle = QStringLiteral("color: rgb(180, 180, 180); font: 75 12pt \"微软雅黑\";");
    label_HidInfo = new QLabel(QStringLiteral("CVK32F101keyboard3F21,T41RGB"), frame);
    label_HidInfo->setObjectName(QStringLiteral("label_HidInfo"));
    label_HidInfo->setStyleSheet(labelStyle);
    label_DataTimeInfo = new QLabel(QStringLiteral("Mar 26 2020,20:50:50"), frame);
    label_DataTimeInfo->setObjectName(QStringLiteral("label_DataTimeInfo"));
    label_DataTimeInfo->setStyleSheet(labelStyle);
    inner->addWidget(label_HidInfo);
    inner->addWidget(label_DataTimeInfo);
}

void DFirwareInfoItem::setInfo(const QString& title, const QString& text) {
    label_HidInfo->setText(FirmwareInfoList::shownTitle(title));
    label_DataTimeInfo->setText(text);
}
