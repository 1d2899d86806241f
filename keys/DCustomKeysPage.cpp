#include "DCustomKeysPage.h"

#include "DDataManager.h"
#include "WindowsHookInterface.h"
#include "keyboardButCustom.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstring>

namespace {
constexpr int kMacroRecordMode = 1;
constexpr int kRemapMode = 2;
constexpr int kCombinationMode = 3;
constexpr int kInteractLightMode = 5;
} // namespace

DCustomKeysPage::DCustomKeysPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DCustomKeysPage"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    auto* row = new QHBoxLayout;
    pushButton_Default = new QPushButton(this);
    pushButton_Default->setObjectName(QStringLiteral("pushButton_Default"));
    pushButton_Default->setCheckable(true);
    pushButton_FN = new QPushButton(this);
    pushButton_FN->setObjectName(QStringLiteral("pushButton_FN"));
    pushButton_FN->setCheckable(true);
    pushButton_Download = new QPushButton(this);
    pushButton_Download->setObjectName(QStringLiteral("pushButton_Download"));
    label_Loading = new QLabel(this);
    label_Loading->setObjectName(QStringLiteral("label_Loading"));
    label_Loading->hide();
    label_KeyName = new QLabel(this);
    label_KeyName->setObjectName(QStringLiteral("label_KeyName"));
    row->addWidget(pushButton_Default);
    row->addWidget(pushButton_FN);
    row->addStretch();
    row->addWidget(label_Loading);
    row->addWidget(pushButton_Download);
    column->addLayout(row);
    column->addWidget(label_KeyName);
    column->addStretch();
    setStyleSheet(QStringLiteral(
        "QLabel{color: rgb(175, 175, 175); font-family: \"Microsoft YaHei\";}"
        "QPushButton{color: rgb(255, 143, 31); border: 2px solid rgb(52, 52, 86); border-radius: 6px;"
        " padding: 3px 10px; font-family: \"Microsoft YaHei\";}"
        "QPushButton:checked, QPushButton:hover{border-color: rgb(255, 143, 31);}"));
    m_loadingMovie = new QMovie(QStringLiteral(":/images/Loading.gif"), QByteArray(), this);
    label_Loading->setMovie(m_loadingMovie);

    connect(pushButton_Default, &QPushButton::clicked, this, [this] {
        resetForLayer(0);
        emit sigDefaultLayerAndFnLayerSwitch(0);
    });
    connect(pushButton_FN, &QPushButton::clicked, this, [this] {
        resetForLayer(1);
        emit sigDefaultLayerAndFnLayerSwitch(1);
    });

    // The page owns the one hook object of the program; constructing it registers it as the
    // receiver of the captured keys.
    m_hook = new WindowsHookInterface(this);
    connect(m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key, this,
            &DCustomKeysPage::onKeyboardRecviveStream);
    // The hook says once per reason that the desktop offers no global key capture; the reason
    // itself is for the log, the user gets what it means for them.
    connect(m_hook, &WindowsHookInterface::sigHookUnavailable, this, [this](const QString& reason) {
        qDebug() << "---------- *** [Key capture unavailable] ***" << reason << "----------";
        emit sigSomeMessageTip_CustomKeysPage(
            QCoreApplication::translate("QObject", "Key capture needs an X11 desktop session"));
    });
    DDataManager* data = DDataManager::getInstance();
    // The mouse record handed with a macro mouse event is only valid during the call, so the relay
    // to the data object must not be queued; the keyboard events go the same way to stay in order.
    connect(m_hook, &WindowsHookInterface::sigMacroKeyboardEvent, data, &DDataManager::sendMacroKeyboardEvent,
            Qt::DirectConnection);
    connect(m_hook, &WindowsHookInterface::sigMacroMouseEvent, data, &DDataManager::sendMacroMouseEvent,
            Qt::DirectConnection);
    connect(data, &DDataManager::sigKeyButtonClickedReturnKeyCodeAndKeyChar, this,
            &DCustomKeysPage::onKeyButtonClickedReturnKeyCodeAndKeyChar, Qt::DirectConnection);
    connect(data, &DDataManager::sigHookRuningStrtusCtrl_MacroRecord, this,
            &DCustomKeysPage::onHookRuningStrtusCtrl_MacroRecord, Qt::DirectConnection);
    QMetaObject::connectSlotsByName(this);
    updateLanguage();
    resetForLayer(0);
}

// The hook object is a child of the page and releases the capture itself when it goes; stopping
// it here as well would stop whichever hook is registered, even another page's.
DCustomKeysPage::~DCustomKeysPage() = default;

int DCustomKeysPage::hookMode() const {
    return m_hook->hookMode();
}

QString DCustomKeysPage::keyLabelText() const {
    return label_KeyName->text();
}

void DCustomKeysPage::restartHook(int mode) {
    m_hook->stopHook();
    m_hook->startHook(mode);
}

void DCustomKeysPage::setMacroRecordHook(bool on) {
    m_hook->stopHook();
    int result = 0;
    if (on) {
        qDebug()
            << "------------------------------ *** MacroRecord [Hook Start] *** --------------------------";
        result = m_hook->startHook(kMacroRecordMode);
    } else {
        qDebug()
            << "------------------------------ *** MacroRecord [Hook Stop] *** --------------------------";
        result = 1;
    }
    DDataManager::getInstance()->setHookCtrlResult(result != 0);
}

void DCustomKeysPage::setInteractLightsHook(bool on, int) {
    m_hook->stopHook();
    if (on)
        m_hook->startHook(kInteractLightMode);
}

void DCustomKeysPage::onMesgStartOrStopHook(bool start) {
    if (!start) {
        qDebug() << "------------------------------ *** CustomKey [Hook Stop] *** --------------------------";
        m_hook->stopHook();
        return;
    }
    qDebug() << "------------------------------ *** CustomKey [Hook Start] *** --------------------------";
    if (m_functionPage == RemapPage)
        restartHook(kRemapMode);
    else if (m_functionPage == CombinationPage)
        restartHook(kCombinationMode);
}

void DCustomKeysPage::onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag) {
    Q_UNUSED(scCode)
    Q_UNUSED(hookFlag)
    if (m_hook->hookMode() != kInteractLightMode || flag != 1)
        return;
    DDataManager* data = DDataManager::getInstance();
    const int hidCode = data->getVkToHidMap().value(keyCode, -1);
    keyboardButCustom* button = data->getKeyButtonMap().value(hidCode, nullptr);
    if (button == nullptr)
        return;
    emit sigInteractLightsPointXY(button->getRowIndex(), button->getColumnIndex());
}

void DCustomKeysPage::onKeyButtonClickedReturnKeyCodeAndKeyChar(int keyCode, QString strChar) {
    Q_UNUSED(keyCode)
    label_KeyName->setText(strChar);
    emit sigAutoIntoCustomKeysPage();
}

void DCustomKeysPage::onHookRuningStrtusCtrl_MacroRecord(bool isStartHook) {
    setMacroRecordHook(isStartHook);
}

void DCustomKeysPage::setProfileIndex(int index) {
    m_profileIndex = index;
}

void DCustomKeysPage::setProfilePath(const char* path) {
    const size_t length = path ? std::strlen(path) : 0;
    m_profilePath.fill(0);
    if (length >= m_profilePath.size()) {
        qWarning() << "key page: profile path too long, refused:" << length << "bytes";
        return;
    }
    if (length > 0)
        std::memcpy(m_profilePath.data(), path, length);
}

void DCustomKeysPage::on_pushButton_Download_clicked() {
    if (m_downloading)
        return;
    m_downloading = true;
    m_loadingMovie->start();
    label_Loading->show();
    emit sigTheKeyboardIntoDownloading();
}

void DCustomKeysPage::downloadFinished() {
    m_downloading = false;
    m_loadingMovie->stop();
    label_Loading->hide();
}

void DCustomKeysPage::updateLanguage() {
    pushButton_Default->setText(tr("Default"));
    pushButton_FN->setText(tr("FN"));
    pushButton_Download->setText(tr("Download"));
}

void DCustomKeysPage::resetForLayer(int layer) {
    m_layer = layer == 1 ? 1 : 0;
    m_functionPage = DefaultPage;
    pushButton_Default->setChecked(m_layer == 0);
    pushButton_FN->setChecked(m_layer == 1);
    label_KeyName->setText(QStringLiteral("NULL"));
    for (keyboardButCustom* button : DDataManager::getInstance()->getKeyButtonList()) {
        if (button)
            button->setLightView(false);
    }
}
