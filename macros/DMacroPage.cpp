#include "DMacroPage.h"

#include "DDialogShell.h"

#include <QDebug>
#include <QKeyEvent>

#include <cstring>

DMacroPage::DMacroPage(QWidget* parent) : QDialog(parent) {
    m_closeButton = DDialogShell::setUp(this, QSize(1050, 690));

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

void DMacroPage::switchRecordStatus() {
    DDataManager* data = DDataManager::getInstance();
    if (m_recording) {
        data->ctrlMacroRecordHook(false);
        m_recording = false;
        return;
    }
    m_recording = data->ctrlMacroRecordHook(true);
    if (!m_recording) {
        qWarning() << "---------- *** [Macro page] the recording hook could not be started *** ----------";
    }
}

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
    m_recording = false;
    emit sigMacroPageClose();
    close();
}

void DMacroPage::paintEvent(QPaintEvent*) {
    DDialogShell::paintPanel(this);
}
