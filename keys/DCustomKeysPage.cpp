#include "DCustomKeysPage.h"

#include "ArrowWidget.h"
#include "DCustomKeysPageForm.h"
#include "DDataManager.h"
#include "DKeyFunctionPage.h"
#include "DResetDefaultPage.h"
#include "DToolTipExplain.h"
#include "KeyFunctionPages.h"
#include "KeyFunctionTable.h"
#include "KeyItemStore.h"
#include "KeyPageImages.h"
#include "WindowsHookInterface.h"
#include "dravik_sdk.h"
#include "keyboardButCustom.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstring>

namespace {
constexpr int kMacroRecordMode = 1;
constexpr int kRemapMode = 2;
constexpr int kCombinationMode = 3;
constexpr int kInteractLightMode = 5;
// The Windows side of the two Enter keys, told apart by the extended-key flag.
constexpr int kVkEnter = 13;
constexpr int kMainEnter = 999;
constexpr int kKeypadEnter = 998;

} // namespace

DCustomKeysPage::DCustomKeysPage(QWidget* parent) : QWidget(parent), ui(new Ui_DCustomKeysPage) {
    // The page owns the one hook object of the program; constructing it registers it as the
    // receiver of the captured keys.
    m_hook = new WindowsHookInterface(this);
    KeyPageImages::ensureLoaded();
    ui->setupUi(this);
    ui->pushButton_DefaultLayer->setText(QCoreApplication::translate("QObject", "Default layer"));
    ui->pushButton_FnLayer->setText(QCoreApplication::translate("QObject", "FN layer"));
    ui->pushButton_Download->setText(QCoreApplication::translate("QObject", "Download"));
    ui->label->setText(QCoreApplication::translate("QObject", "Type:"));
    ui->label_2->setText(QCoreApplication::translate("QObject", "Function:"));
    ui->label_3->setText(QCoreApplication::translate("QObject", "Key"));

    connect(m_hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key, this,
            &DCustomKeysPage::onKeyboardRecviveStream, Qt::DirectConnection);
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

    buildFunctionPages();

    m_functionGroup = new QButtonGroup(this);
    m_functionGroup->setExclusive(true);
    for (const KeyFunction& f : KeyFunctionTable::all())
        m_functionGroup->addButton(ui->functionButtons.value(f.id), f.id);
    ui->functionButtons.value(KeyFunctionTable::Default)->setChecked(true);
    connect(m_functionGroup, &QButtonGroup::idClicked, this, &DCustomKeysPage::onCurIndexChanged_Key);
    ui->functionButtons.value(KeyFunctionTable::SwitchProfile)->hide();

    m_layerGroup = new QButtonGroup(this);
    m_layerGroup->setExclusive(true);
    m_layerGroup->addButton(ui->pushButton_DefaultLayer, 0);
    m_layerGroup->addButton(ui->pushButton_FnLayer, 1);
    ui->pushButton_DefaultLayer->setChecked(true);
    connect(m_layerGroup, &QButtonGroup::idClicked, this, &DCustomKeysPage::onCurIndexChanged_Mode);

    QTimer::singleShot(500, this, &DCustomKeysPage::onInstallEventFilterOpen);

    m_loadingMovie = new QMovie(QStringLiteral(":/images/Loading.gif"), QByteArray(), this);
    ui->label_Loading->setMovie(m_loadingMovie);
    ui->label_Loading->hide();
    QMetaObject::connectSlotsByName(this);
}

// The hook object is a child of the page and releases the capture itself when it goes; stopping
// it here as well would stop whichever hook is registered, even another page's.
DCustomKeysPage::~DCustomKeysPage() {
    delete m_tip;
    delete ui;
}

void DCustomKeysPage::buildFunctionPages() {
    for (const KeyFunction& f : KeyFunctionTable::all()) {
        QWidget* stackPage = ui->stackPages.value(f.id);
        DKeyFunctionPage* page = KeyFunctionPages::create(f.id, stackPage);
        if (!page) {
            // Not a function of this program yet: no button leads to its empty stack page.
            ui->functionButtons.value(f.id)->hide();
            continue;
        }
        m_pages.insert(f.id, page);
        ui->stackLayouts.value(f.id)->addWidget(page);
        if (f.id == KeyFunctionTable::Default)
            connect(page, &DKeyFunctionPage::sigShoudUpdateKeyboard, this,
                    &DCustomKeysPage::onKeyboardAlreadyLoad);
        else
            connect(page, &DKeyFunctionPage::sigShoudUpdateKeyboard, this,
                    &DCustomKeysPage::onShoudUpdateKeyboard);
        if (f.toastOnSave)
            connect(page, &DKeyFunctionPage::sigCustomKeyInfoSaveSuccessful, this,
                    &DCustomKeysPage::onCustomKeyInfoSaveSuccessful);
        if (f.cancelGoesHome)
            connect(page, &DKeyFunctionPage::sigClickedCancel, this, &DCustomKeysPage::onClickedCancel);
        // Every refused or failed store is told, also on the pages whose success is silent.
        connect(page, &DKeyFunctionPage::sigCustomKeyInfoSaveFailed, this,
                &DCustomKeysPage::onCustomKeyInfoSaveFailed);
        if (f.functionCode == KeyFunctionTable::RemapCode ||
            f.functionCode == KeyFunctionTable::CombinationCode)
            connect(page, &DKeyFunctionPage::sigMesgStartOrStopHook, this,
                    &DCustomKeysPage::onMesgStartOrStopHook);
    }
}

int DCustomKeysPage::hookMode() const {
    return m_hook->hookMode();
}

QString DCustomKeysPage::keyLabelText() const {
    return ui->label_KeyChar->text();
}

int DCustomKeysPage::currentFunctionId() const {
    QWidget* shown = ui->stackedWidget_Customize->currentWidget();
    for (auto it = ui->stackPages.cbegin(); it != ui->stackPages.cend(); ++it)
        if (it.value() == shown)
            return it.key();
    return -1;
}

// ---- hook ---------------------------------------------------------------------------------------

void DCustomKeysPage::restartHook(int mode) {
    m_hook->stopHook();
    m_hook->startHook(mode);
}

void DCustomKeysPage::resumeInteractLights() {
    // The interactive light mode gave the hook to a capture or a recording for a while; while it
    // is still chosen, the keys pressed light up again.
    if (m_interactLightsOn)
        m_hook->startHook(kInteractLightMode);
}

void DCustomKeysPage::setMacroRecordHook(bool on) {
    m_macroRecording = on;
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
        resumeInteractLights();
    }
    DDataManager::getInstance()->setHookCtrlResult(result != 0);
}

void DCustomKeysPage::setInteractLightsHook(bool on, int) {
    // Remembered during a recording too: the hook returns to the light mode when it ends.
    m_interactLightsOn = on;
    // A keyboard unplugged or shown while a macro is being recorded must not end the recording.
    if (m_macroRecording)
        return;
    m_hook->stopHook();
    if (on)
        m_hook->startHook(kInteractLightMode);
}

void DCustomKeysPage::onHookRuningStrtusCtrl_MacroRecord(bool isStartHook) {
    setMacroRecordHook(isStartHook);
}

void DCustomKeysPage::onMesgStartOrStopHook(bool start) {
    const int mode = m_hook->hookMode();
    if (!start) {
        qDebug() << "------------------------------ *** CustomKey [Hook Stop] *** --------------------------";
        // Only the capture ends: a recording or the light mode that took the hook over stays.
        if (mode == kRemapMode || mode == kCombinationMode) {
            m_hook->stopHook();
            resumeInteractLights();
        }
        return;
    }
    m_hook->stopHook();
    qDebug() << "------------------------------ *** CustomKey [Hook Start] *** --------------------------";
    int captureMode = 0;
    if (m_functionCode == KeyFunctionTable::RemapCode)
        captureMode = kRemapMode;
    else if (m_functionCode == KeyFunctionTable::CombinationCode)
        captureMode = kCombinationMode;
    if (captureMode == 0 || m_hook->startHook(captureMode))
        return;
    // The keys can still be picked on the virtual keyboard. A desktop without global capture is
    // told by the hook itself; a keyboard held by another program is told here, once.
    if (WindowsHookInterface::lastStartFoundKeyboardHeld() && !m_toldKeyboardHeld) {
        m_toldKeyboardHeld = true;
        emit sigSomeMessageTip_CustomKeysPage(QCoreApplication::translate(
            "QObject", "Another program holds the keyboard: pick the key on the virtual keyboard"));
    }
    resumeInteractLights();
}

void DCustomKeysPage::onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag) {
    Q_UNUSED(scCode)
    if (flag == 0 || hookFlag == 128 || hookFlag == 129)
        return;
    if (keyCode == kVkEnter && hookFlag == 0)
        keyCode = kMainEnter;
    else if (keyCode == kVkEnter && hookFlag == 1)
        keyCode = kKeypadEnter;
    DDataManager* data = DDataManager::getInstance();
    const QMap<int, int> vkToHid = data->getVkToHidMap();
    const int mode = m_hook->hookMode();
    if (mode == kInteractLightMode) {
        if (!vkToHid.contains(keyCode))
            return;
        keyboardButCustom* button = data->getKeyButtonMap().value(vkToHid.value(keyCode), nullptr);
        if (button == nullptr)
            return;
        // The effect reacts first, so the ripple colour the light engine reads next is this press's.
        CDravikHid_keyClickedSendXY(button->getRowIndex(), button->getColumnIndex());
        emit sigInteractLightsPointXY(button->getRowIndex(), button->getColumnIndex());
        return;
    }
    if (mode == kMacroRecordMode || !vkToHid.contains(keyCode))
        return;
    const int hidCode = vkToHid.value(keyCode);
    if (m_functionCode == KeyFunctionTable::RemapCode) {
        if (DKeyFunctionPage* page = functionPage(KeyFunctionTable::Remap))
            page->takeCapturedKey(hidCode);
    } else if (m_functionCode == KeyFunctionTable::CombinationCode) {
        if (DKeyFunctionPage* page = functionPage(KeyFunctionTable::Combination))
            page->takeCapturedKey(hidCode);
    }
}

// ---- keys and function pages --------------------------------------------------------------------

void DCustomKeysPage::onKeyButtonClickedReturnKeyCodeAndKeyChar(int keyCode, QString strChar) {
    emit sigAutoIntoCustomKeysPage();
    qDebug() << "------------------------------- Clicked strChar:" << strChar << " keyCode:" << keyCode;
    m_keyText = strChar;
    ui->label_KeyChar->setText(strChar);
    const KeyItem item = KeyItemStore::read(profilePath(), m_profileIndex, keyCode);
    int id = KeyFunctionTable::Default;
    if (item.exists()) {
        id = KeyFunctionTable::idForStoredType(item.typeNumber());
        // An item no page shows opens the Default page for this key: leaving the previous key's
        // page on show would let its next click write to that key's snapshot.
        if (id == -1 || !functionPage(id))
            id = KeyFunctionTable::Default;
    }
    onCurIndexChanged_Key(id);
}

void DCustomKeysPage::onCurIndexChanged_Key(int selIndex) {
    if (DDataManager::getInstance()->getCurrentKeyCode() == -1 && !m_forced) {
        emit sigSomeMessageTip_CustomKeysPage(
            QCoreApplication::translate("QObject", "Please select one Key first"));
        ui->functionButtons.value(KeyFunctionTable::Default)->setChecked(true);
        ui->stackedWidget_Customize->setCurrentWidget(ui->stackPages.value(KeyFunctionTable::Default));
        return;
    }
    const KeyFunction* f = KeyFunctionTable::byId(selIndex);
    DKeyFunctionPage* page = functionPage(selIndex);
    if (!f || !page)
        return;
    m_functionCode = f->functionCode;
    ui->functionButtons.value(selIndex)->setChecked(true);
    ui->stackedWidget_Customize->setCurrentWidget(ui->stackPages.value(selIndex));
    page->loadKeyOperateInfo();
}

void DCustomKeysPage::openDefaultPageForced() {
    ui->functionButtons.value(KeyFunctionTable::Default)->setChecked(true);
    m_forced = true;
    onCurIndexChanged_Key(KeyFunctionTable::Default);
    m_forced = false;
}

void DCustomKeysPage::onClickedCancel() {
    openDefaultPageForced();
}

void DCustomKeysPage::onCurIndexChanged_Mode(int selIndex) {
    ui->pushButton_DefaultLayer->setChecked(selIndex == 0);
    ui->pushButton_FnLayer->setChecked(selIndex != 0);
    emit sigDefaultLayerAndFnLayerSwitch(selIndex);
}

void DCustomKeysPage::resetForLayer(int layer) {
    DDataManager* data = DDataManager::getInstance();
    for (keyboardButCustom* button : data->getKeyButtonList()) {
        if (button) {
            button->setRepaintOnColorChange(false);
            button->setLightView(false);
        }
    }
    // The busy flag stays: only the end of a running download clears it, so showing this tab
    // again meanwhile cannot start a second download.
    openDefaultPageForced();
    if (layer == 0 || layer == 1) {
        m_layer = layer;
        ui->pushButton_DefaultLayer->setChecked(layer == 0);
        ui->pushButton_FnLayer->setChecked(layer == 1);
    }
    m_keyText = QStringLiteral("NULL");
    ui->label_KeyChar->setText(m_keyText);
    data->clearCurrentKey();
    if (auto* home = qobject_cast<DResetDefaultPage*>(functionPage(KeyFunctionTable::Default)))
        home->clearKey();
}

// ---- results ------------------------------------------------------------------------------------

void DCustomKeysPage::remark(int keyCode) {
    keyboardButCustom* button = DDataManager::getInstance()->getKeyButtonMap().value(keyCode, nullptr);
    if (!button)
        return;
    // The mark shows what the layer file now holds, whatever the store's answer was.
    button->setCustomized(KeyItemStore::read(profilePath(), m_profileIndex, keyCode).exists());
}

void DCustomKeysPage::onShoudUpdateKeyboard(int keyDec) {
    remark(keyDec);
}

void DCustomKeysPage::onKeyboardAlreadyLoad(int keyDec) {
    remark(keyDec);
}

void DCustomKeysPage::onCustomKeyInfoSaveSuccessful() {
    emit sigSomeMessageTip_CustomKeysPage(QCoreApplication::translate("QObject", "Operate successful"));
}

void DCustomKeysPage::onCustomKeyInfoSaveFailed(int operateType, int errorIndex) {
    QString text;
    if (operateType == 6 && errorIndex == 0)
        text = QCoreApplication::translate("QObject", "Setting failed because the text is empty");
    else if (operateType == DKeyFunctionPage::noKeyOperateType && errorIndex == 0)
        text = QCoreApplication::translate("QObject", "Please select one Key first");
    else if (errorIndex == DKeyFunctionPage::SaveWriteFailed)
        text = QCoreApplication::translate("QObject", "Setting failed, the profile could not be written");
    else if (errorIndex == DKeyFunctionPage::SaveNoProfile)
        text = QCoreApplication::translate("QObject", "Setting failed, the keyboard has no profile");
    else if (errorIndex == DKeyFunctionPage::SaveTooLong)
        text = QCoreApplication::translate("QObject", "Setting failed because the text is too long");
    else if (errorIndex == DKeyFunctionPage::SaveMacroMissing)
        text = QCoreApplication::translate("QObject", "Setting failed, the macro no longer exists");
    else if (errorIndex == DKeyFunctionPage::SaveNotAFile)
        text = QCoreApplication::translate("QObject", "Choose a program file that exists on this computer");
    else if (errorIndex == DKeyFunctionPage::SaveWindowsProgram)
        text = QCoreApplication::translate("QObject", "Programs for Windows (.exe) cannot be started here");
    else
        text = QCoreApplication::translate("QObject", "Unknow");
    emit sigSomeMessageTip_CustomKeysPage(text);
}

// ---- profile and download -----------------------------------------------------------------------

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
    ui->label_Loading->show();
    emit sigTheKeyboardIntoDownloading();
}

void DCustomKeysPage::downloadFinished() {
    m_downloading = false;
    m_loadingMovie->stop();
    ui->label_Loading->hide();
}

void DCustomKeysPage::updateLanguage() {
    ui->retranslateUi(this);
    // A chosen key stays named after a language switch.
    if (!m_keyText.isEmpty())
        ui->label_KeyChar->setText(m_keyText);
    ui->label_Loading->setMovie(m_loadingMovie);
    for (DKeyFunctionPage* page : m_pages)
        page->updateLanguage();
}

// ---- function tips ------------------------------------------------------------------------------

void DCustomKeysPage::onInstallEventFilterOpen() {
    for (QToolButton* button : ui->functionButtons)
        button->installEventFilter(this);
}

bool DCustomKeysPage::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QToolButton*>(watched);
    const int id = button ? ui->functionButtons.key(button, -1) : -1;
    if (id != -1) {
        if (event->type() == QEvent::Enter)
            showFunctionTip(button, id);
        else if (event->type() == QEvent::Leave && m_tip)
            m_tip->hide();
    }
    return QWidget::eventFilter(watched, event);
}

void DCustomKeysPage::showFunctionTip(QWidget* button, int id) {
    if (!m_tip) {
        m_tip = new ArrowWidget(1);
        m_tip->setWidgetSize(230, 70);
        m_tip->setArrowPos(30);
        m_tipText = new DToolTipExplain;
        m_tip->setContentWidget(m_tipText);
    }
    const QPoint bottomCentre = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
    m_tip->move(bottomCentre - QPoint(38, button->height() + 74));
    m_tipText->setText(QCoreApplication::translate("QObject", KeyFunctionTable::byId(id)->tip));
    m_tip->fitWidthToContent(230);
    m_tip->show();
}
