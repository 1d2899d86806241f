#include "DDeviceListItem.h"

#include "DevicePageImages.h"
#include "DeviceRecord.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include <cstring>

namespace {

// The fourth number is the frame's alpha; Qt's style sheets take it only in rgba() (rgb() with four
// numbers draws the same but warns on every selection change).
const char* const kFrameSelected = "QFrame#frame_DeviceImageBg{ border: 1px solid rgba(%1, 255); } "
                                   "QFrame#frame_DeviceImageBg:hover{ border: 1px solid rgb(%1); }";
const char* const kFrameNormal = "QFrame#frame_DeviceImageBg{ border: 1px solid rgba(%1, 0); } "
                                 "QFrame#frame_DeviceImageBg:hover{ border: 1px solid rgb(%1); }";
const char* const kOrange = "255, 143, 31";

} // namespace

DDeviceListItem::DDeviceListItem(QWidget* parent) : QWidget(parent) {
    registerHidStructInfoAll();
    DevicePageImages::ensureLoaded();
    buildForm();
    setFixedSize(120, 110);
    overlay = new QWidget(this, Qt::FramelessWindowHint);
    overlay->resize(size());
    overlay->hide();
    online = 0;
}

DDeviceListItem::~DDeviceListItem() = default;

void DDeviceListItem::buildForm() {
    setObjectName(QStringLiteral("DDeviceListItem"));
    resize(140, 130);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setStyleSheet(QStringLiteral("QFrame#frame{background-color: rgb(34,34,58);}"));
    outer->addWidget(frame);

    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    frame_DeviceImageBg = new QFrame(frame);
    frame_DeviceImageBg->setObjectName(QStringLiteral("frame_DeviceImageBg"));
    frame_DeviceImageBg->setStyleSheet(QString::fromLatin1(kFrameNormal).arg(QLatin1String(kOrange)));
    auto* imageLayout = new QVBoxLayout(frame_DeviceImageBg);
    imageLayout->setContentsMargins(0, 0, 0, 0);
    imageLayout->setSpacing(0);
    label_DeviceImage = new QLabel(frame_DeviceImageBg);
    label_DeviceImage->setObjectName(QStringLiteral("label_DeviceImage"));
    label_DeviceImage->setStyleSheet(
        QStringLiteral("QLabel#label_DeviceImage{border-image: url(:/images/hidDefaultImage.png);}"));
    imageLayout->addWidget(label_DeviceImage);
    column->addWidget(frame_DeviceImageBg, 1);

    frame_3 = new QFrame(frame);
    frame_3->setObjectName(QStringLiteral("frame_3"));
    frame_3->setMaximumHeight(45);
    // The names take the tile's whole width, centred under the picture; a name longer than that
    // ends in an ellipsis and is whole in its tip.
    auto* names = new QVBoxLayout(frame_3);
    names->setContentsMargins(0, 0, 0, 0);
    names->setSpacing(2);
    label_ProductName = new ElidedLabel(frame_3);
    label_ProductName->setObjectName(QStringLiteral("label_ProductName"));
    label_ProductName->setAlignment(Qt::AlignCenter);
    label_ProductName->setStyleSheet(QStringLiteral(
        "QLabel{color: rgb(255, 143, 31); font-size: 10pt; font-family: \"Microsoft YaHei\";}"));
    label_DeviceName = new ElidedLabel(frame_3);
    label_DeviceName->setObjectName(QStringLiteral("label_DeviceName"));
    label_DeviceName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label_DeviceName->setStyleSheet(QStringLiteral(
        "QLabel{color: rgb(255, 243, 231); font-size: 12pt; font-family: \"Microsoft YaHei\";}"));
    names->addWidget(label_ProductName);
    names->addWidget(label_DeviceName);
    column->addWidget(frame_3);
}

void DDeviceListItem::setHidInfo(hidStructInfoAll record) {
    hidInfo = record;
    const QString productName = DeviceRecord::shownText(hidInfo.productName);
    if (productName.isEmpty()) {
        label_ProductName->hide();
        label_DeviceName->setAlignment(Qt::AlignCenter);
    } else {
        label_ProductName->show();
        label_ProductName->setFullText(productName);
    }
    label_DeviceName->setFullText(DeviceRecord::shownText(hidInfo.likeName));
    setOnline(hidInfo.onlineStatus);
}

void DDeviceListItem::setSelected(bool selected) {
    frame_DeviceImageBg->setStyleSheet(
        QString::fromLatin1(selected ? kFrameSelected : kFrameNormal).arg(QLatin1String(kOrange)));
}

void DDeviceListItem::setOnline(int v) {
    hidInfo.onlineStatus = v;
    online = v;
    if (v != 0) {
        overlay->hide();
        return;
    }
    overlay->setObjectName(QStringLiteral("widget"));
    overlay->setStyleSheet(QStringLiteral("#widget {background-color:rgba(10, 10, 10, 128);}"));
    // A plain QWidget paints its style-sheet background only with this attribute.
    overlay->setAttribute(Qt::WA_StyledBackground, true);
    overlay->resize(size());
    overlay->raise();
    overlay->show();
    setSelected(false);
}

void DDeviceListItem::mousePressEvent(QMouseEvent*) {
    emit sigHidItemMouseClicked(hidInfo);
}
