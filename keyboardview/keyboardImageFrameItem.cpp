#include "keyboardImageFrameItem.h"

#include "DDataManager.h"
#include "DProgramFiles.h"

#include <dravik_sdk.h>

#include <QFrame>
#include <QHBoxLayout>

keyboardImageFrameItem::keyboardImageFrameItem(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("keyboardImageFrameItem"));
    resize(661, 301);
    setWindowTitle(QStringLiteral("keyboardImageFrameItem"));
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(10, 10, 10, 10);
    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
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
    frame->setStyleSheet(QStringLiteral("QFrame#frame{border-image: url(%1);}").arg(imagePath));
}
