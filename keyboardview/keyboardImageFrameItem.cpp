#include "keyboardImageFrameItem.h"

#include "DDataManager.h"
#include "DProgramFiles.h"

#include <dravik_sdk.h>

#include <QFrame>
#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPainter>

keyboardImageFrameItem::keyboardImageFrameItem(QWidget* parent)
    : QWidget(parent), background(palette().color(QPalette::Window)) {
    setObjectName(QStringLiteral("keyboardImageFrameItem"));
    resize(661, 301);
    setWindowTitle(QStringLiteral("keyboardImageFrameItem"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(10, 10, 10, 10);
    // Only the picture's place: the layer paints the picture into it.
    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);
    auto* inner = new QHBoxLayout(frame);
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
}

QString keyboardImageFrameItem::picturePath(const QString& appDir, const QString& model) {
    const QString relative = QStringLiteral("images/hidImages/Keyboard_") + model + QStringLiteral(".png");
    // Beside the program in the build tree, under share/corvyn once installed.
    const QString found = DProgramFiles::find(relative, appDir);
    return found.isEmpty() ? appDir + QLatin1Char('/') + relative : found;
}

void keyboardImageFrameItem::setImage(hidStu info) {
    info.hidName[sizeof(info.hidName) - 1] = '\0';
    setImageModel(QString::fromLatin1(info.hidName));
}

void keyboardImageFrameItem::setImageModel(const QString& model) {
    imageModel = model;
    imagePath = picturePath(DDataManager::getInstance()->getAppDirPath(), model);
    picture = QPixmap(imagePath);
    scaled = QPixmap();
    update();
}

void keyboardImageFrameItem::setBackgroundColor(const QColor& color) {
    background = color;
    scaled = QPixmap();
    update();
}

void keyboardImageFrameItem::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    paintPicture(painter, event->rect());
}

void keyboardImageFrameItem::paintPicture(QPainter& painter, const QRect& area) {
    const qreal ratio = devicePixelRatioF();
    painter.drawPixmap(area, layerPixmap(),
                       QRectF(QRectF(area).topLeft() * ratio, QSizeF(area.size()) * ratio));
}

const QPixmap& keyboardImageFrameItem::layerPixmap() {
    const qreal ratio = devicePixelRatioF();
    if (scaled.isNull() || scaled.size() != size() * ratio || scaledFrame != frame->geometry()) {
        scaled = QPixmap(size() * ratio);
        scaled.setDevicePixelRatio(ratio);
        scaled.fill(background);
        scaledFrame = frame->geometry();
        if (!picture.isNull()) {
            // Stretched and filtered as a style sheet's border image draws it.
            QPainter scaling(&scaled);
            scaling.setRenderHint(QPainter::SmoothPixmapTransform);
            scaling.drawPixmap(scaledFrame, picture);
        }
    }
    return scaled;
}
