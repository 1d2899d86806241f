#include "DMacroPage.h"

#include <QDebug>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <cstring>

DMacroPage::DMacroPage(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(1050, 690);

    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName(QStringLiteral("pushButton_Close"));
    m_closeButton->setGeometry(width() - 36, 16, 16, 16);
    m_closeButton->setFocusPolicy(Qt::NoFocus);
    m_closeButton->setStyleSheet(QStringLiteral(
        "QPushButton{border:none; border-image: url(:/images/mainpage/closeWindowDef.png);}"
        "QPushButton:hover, QPushButton:pressed{border-image: url(:/images/mainpage/closeWindowSel.png);}"));

    DDataManager* data = DDataManager::getInstance();
    connect(data, &DDataManager::sigRecviveStreamEX_MacroKeyboard, this, &DMacroPage::onKeyboardRecviveStream,
            Qt::DirectConnection);
    connect(data, &DDataManager::sigRecviveStreamEX_MacroMouse, this, &DMacroPage::onMouseRecviveStream,
            Qt::DirectConnection);
    QMetaObject::connectSlotsByName(this);
}

DMacroPage::~DMacroPage() = default;

void DMacroPage::setMacroFilePath(const char* path) {
    m_macroFilePath.fill('\0');
    if (path == nullptr) {
        return;
    }
    const std::size_t length = strnlen(path, pathBufferSize);
    if (length >= pathBufferSize) {
        qWarning() << "---------- *** [Macro page] macro file path too long, refused *** ----------";
        return;
    }
    std::memcpy(m_macroFilePath.data(), path, length);
}

void DMacroPage::onKeyboardRecviveStream(int, int, int, int) {
    // Recording belongs to the full editor; nothing records while the hook is off.
}

void DMacroPage::onMouseRecviveStream(int, WPARAM, LPARAM) {}

void DMacroPage::on_pushButton_Close_clicked() {
    closeEditor();
}

void DMacroPage::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        closeEditor();
        return;
    }
    QDialog::keyPressEvent(event);
}

void DMacroPage::closeEditor() {
    if (m_closing) {
        return;
    }
    m_closing = true;
    // The hook goes off before anyone hears that the editor closed.
    DDataManager::getInstance()->ctrlMacroRecordHook(false);
    emit sigMacroPageClose();
    close();
}

void DMacroPage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    painter.fillPath(box, QColor(34, 34, 58));
    painter.setPen(QColor(52, 52, 86));
    painter.drawPath(box);
}
