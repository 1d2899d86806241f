#include "DUpdateFirmwareDia.h"

#include "CbNotice.h"
#include "DDeviceKeyboardLink.h"
#include "TextMoveWidget.h"
#include "UpdateFirmwareInfoItem.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

DUpdateFirmwareDia::DUpdateFirmwareDia(QWidget* parent) : QDialog(parent) {
    buildForm();
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(740, 520);
    if (parent != nullptr)
        move((parent->width() - width()) / 2, (parent->height() - height()) / 2);

    m_notice = new CbNotice(this);
    m_notice->setFontPixelSize(16);

    connect(this, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc, this,
            &DUpdateFirmwareDia::onUpgradeFirmwareSuc);
    connect(this, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed, this,
            &DUpdateFirmwareDia::onUpgradeFirmwareFailed);
    connect(this, &DUpdateFirmwareDia::sigUpgradeProgress, this, &DUpdateFirmwareDia::onUpgradeProgress);
}

void DUpdateFirmwareDia::buildForm() {
    setObjectName(QStringLiteral("DUpdateFirmwareDia"));
    // What the window manager and task bar show: the title of the dialog's own title bar.
    setWindowTitle(QObject::tr("Update Firmware"));
    resize(730, 460);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* bg = new QFrame(this);
    bg->setObjectName(QStringLiteral("frame_Bg"));
    bg->setStyleSheet(QStringLiteral("#frame_Bg{background-color:rgb(34, 34, 58);border:1px solid rgb(255, "
                                     "143, 31);border-radius:12px;}"));
    outer->addWidget(bg);
    auto* bgLayout = new QVBoxLayout(bg);
    bgLayout->setSpacing(0);
    bgLayout->setContentsMargins(0, 0, 0, 0);

    auto* title = new QFrame(bg);
    title->setObjectName(QStringLiteral("frame_Title"));
    title->setFixedHeight(45);
    title->setStyleSheet(QStringLiteral(
        "#frame_Title{background-color:rgb(34, 34, 58);border:none;border-bottom:2px solid rgb(52, 52, 86);"
        "border-top-left-radius:12px;border-top-right-radius:12px;}"
        "#label_Title{color:rgb(255, 143, 31);font-weight:75;font-size:13pt;font-family:\"微软雅黑\";}"));
    auto* titleLayout = new QHBoxLayout(title);
    titleLayout->setSpacing(6);
    titleLayout->setContentsMargins(32, 6, 12, 6);
    titleLayout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* logo = new QFrame(title);
    logo->setObjectName(QStringLiteral("frame_LogoSet"));
    logo->setFixedSize(20, 20);
    logo->setStyleSheet(QStringLiteral("#frame_LogoSet{border-image:url(:/images/dravikLogo.png);}"));
    new QHBoxLayout(logo);
    titleLayout->addWidget(logo);
    auto* label = new QLabel(QObject::tr("Update Firmware"), title);
    label->setObjectName(QStringLiteral("label_Title"));
    titleLayout->addWidget(label);
    titleLayout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_close = new QPushButton(title);
    m_close->setObjectName(QStringLiteral("pushButton_Close"));
    m_close->setFixedSize(20, 20);
    m_close->setStyleSheet(QStringLiteral(
        "QPushButton{border-image:url(:/images/mainpage/closeWindowDef.png);}"
        "QPushButton:hover,QPushButton:pressed{border-image:url(:/images/mainpage/closeWindowSel.png);}"));
    titleLayout->addWidget(m_close);
    bgLayout->addWidget(title);

    auto* body = new QFrame(bg);
    body->setObjectName(QStringLiteral("frame_UpdateFirmware"));
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setSpacing(6);
    bodyLayout->setContentsMargins(0, 0, 0, 5);
    auto* listHost = new QWidget(body);
    listHost->setObjectName(QStringLiteral("widget_4"));
    listHost->setMinimumWidth(300);
    listHost->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical{background:transparent;width:4px;margin:3px 0 3px 0;}"
        "QScrollBar::handle:vertical{background:rgba(0, 0, 0, 51);min-height:20px;border-radius:1px;}"
        "QScrollBar::handle:vertical:hover{background:rgba(0, 0, 0, 77);}"
        "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}"
        "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:rgb(35, 35, 35);"
        "border-radius:4px;}"));
    auto* hostLayout = new QVBoxLayout(listHost);
    hostLayout->setSpacing(0);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(listHost);
    scroll->setObjectName(QStringLiteral("scrollArea_2"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::WheelFocus);
    m_listArea = new QWidget();
    m_listArea->setObjectName(QStringLiteral("scrollAreaWidgetContents_2"));
    m_listArea->setStyleSheet(
        QStringLiteral("#scrollAreaWidgetContents_2{background-color:rgb(34, 34, 58);}"));
    m_rowsLayout = new QVBoxLayout(m_listArea);
    m_rowsLayout->setObjectName(QStringLiteral("verticalLayout_17"));
    m_rowsLayout->setSpacing(0);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->addSpacerItem(new QSpacerItem(20, 337, QSizePolicy::Minimum, QSizePolicy::Expanding));
    scroll->setWidget(m_listArea);
    hostLayout->addWidget(scroll);
    bodyLayout->addWidget(listHost);

    auto* tipFrame = new QFrame(body);
    tipFrame->setObjectName(QStringLiteral("frame"));
    tipFrame->setMinimumHeight(40);
    auto* tipLayout = new QHBoxLayout(tipFrame);
    tipLayout->setSpacing(6);
    const QMargins tm = tipLayout->contentsMargins();
    tipLayout->setContentsMargins(9, 0, tm.right(), 0);
    auto* tip = new TextMoveWidget(tipFrame);
    tip->setObjectName(QStringLiteral("widget_Tip"));
    tip->setTextFont(QStringLiteral("Microsoft Yahei"), 14);
    tip->setBackground(QColor(0, 0, 0, 1));
    tip->setForeground(QColor(255, 50, 0));
    tip->setText(QObject::tr("If the firmware is being updated, do not unplug the device!"));
    tipLayout->addWidget(tip);
    bodyLayout->addWidget(tipFrame);
    bgLayout->addWidget(body);

    QMetaObject::connectSlotsByName(this);
}

void DUpdateFirmwareDia::clearUpdateList() {
    // Everything but the trailing spacer; a row may be the sender of the signal being handled.
    while (m_rowsLayout->count() > 1) {
        QLayoutItem* item = m_rowsLayout->takeAt(0);
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
}

void DUpdateFirmwareDia::setUpdateList(QList<hidStructInfoAll> records,
                                       QMap<QString, DDeviceKeyboardLink*> links) {
    clearUpdateList();
    m_rows.clear();
    m_currentRow = nullptr;
    for (const hidStructInfoAll& record : records) {
        const QString path = QString::fromUtf8(
            record.hidPath, static_cast<int>(qstrnlen(record.hidPath, sizeof record.hidPath)));
        DDeviceKeyboardLink* link = links.value(path, nullptr);
        if (link == nullptr || link->getHidInterface() == nullptr)
            continue;
        addRow(record, link->getHidInterface(), link->getSerialNumber());
    }
}

UpdateFirmwareInfoItem* DUpdateFirmwareDia::addRow(const hidStructInfoAll& record,
                                                   MainHidInterFace* hidInterface,
                                                   const QString& serialNumber) {
    auto* row = new UpdateFirmwareInfoItem(m_listArea);
    row->setInfo(record, hidInterface, serialNumber);
    connect(row, &UpdateFirmwareInfoItem::sigStartUpgradeing, this, &DUpdateFirmwareDia::onStartUpgradeing);
    m_rowsLayout->insertWidget(m_rowsLayout->count() - 1, row);
    m_rows.append(row);
    return row;
}

QList<DUpdateFirmwareDia::PluggedKeyboard>
DUpdateFirmwareDia::pluggedKeyboards(const QMap<QString, DDeviceKeyboardLink*>& links) {
    QList<PluggedKeyboard> keyboards;
    for (auto it = links.cbegin(); it != links.cend(); ++it) {
        MainHidInterFace* worker = it.value() ? it.value()->getHidInterface() : nullptr;
        if (worker == nullptr || !worker->isOpen())
            continue;
        keyboards.append({it.key(), worker->hidName(), it.value()->getSerialNumber(), worker});
    }
    return keyboards;
}

void DUpdateFirmwareDia::followKeyboards(const QList<PluggedKeyboard>& keyboards) {
    for (UpdateFirmwareInfoItem* row : qAsConst(m_rows)) {
        const PluggedKeyboard* found = nullptr;
        // The serial number stays with the keyboard across a replug; the path need not.
        if (!row->serialNumber().isEmpty()) {
            for (const PluggedKeyboard& k : keyboards)
                if (k.serialNumber == row->serialNumber() && k.model == row->hidName())
                    found = &k;
        }
        if (found == nullptr) {
            for (const PluggedKeyboard& k : keyboards)
                if (k.path == row->hidPath() && k.model == row->hidName() &&
                    (k.serialNumber.isEmpty() || row->serialNumber().isEmpty()))
                    found = &k;
        }
        if (found != nullptr)
            row->setKeyboard(found->path, found->worker,
                             found->serialNumber.isEmpty() ? row->serialNumber() : found->serialNumber);
        else
            row->setKeyboard(row->hidPath(), nullptr, row->serialNumber());
    }
    applyEnabling();
}

void DUpdateFirmwareDia::applyEnabling() {
    for (UpdateFirmwareInfoItem* r : qAsConst(m_rows))
        r->setUpdateEnabled(r->keyboardPresent() && (!m_onlyCurrentRow || r == m_currentRow));
}

void DUpdateFirmwareDia::setUpgradeProgress(int total, int done) {
    if (total == 0)
        return;
    const int percent = static_cast<int>(static_cast<float>(done) / static_cast<float>(total) * 100.0f);
    int best = m_bestPercent.load();
    while (percent > best) {
        if (m_bestPercent.compare_exchange_weak(best, percent)) {
            emit sigUpgradeProgress(percent);
            return;
        }
    }
}

void DUpdateFirmwareDia::notifyUpgradeSucceeded(const QString& reported) {
    {
        QMutexLocker lock(&m_reasonLock);
        m_reportedVersion = reported;
    }
    emit sigUpgradeFirmwareSuc();
}

void DUpdateFirmwareDia::notifyUpgradeFailed(const QString& reason, const QString& reported) {
    {
        QMutexLocker lock(&m_reasonLock);
        m_failureReason = reason;
        m_reportedVersion = reported;
    }
    emit sigUpgradeFirmwareFailed();
}

void DUpdateFirmwareDia::onStartUpgradeing() {
    m_bestPercent = -1;
    auto* row = qobject_cast<UpdateFirmwareInfoItem*>(sender());
    if (row == nullptr)
        return;
    m_currentRow = row;
    if (!row->lastReportQueued()) {
        // The keyboard is gone: nothing was sent and nothing starts; the row waits for it.
        {
            QMutexLocker lock(&m_reasonLock);
            m_failureReason = QCoreApplication::translate("DDevicePage", "Device not connected");
        }
        emit sigUpgradeFirmwareFailed();
        applyEnabling();
        return;
    }
    m_onlyCurrentRow = true;
    // What an earlier attempt left on the row goes: this one starts from nothing.
    row->showStarting();
    // The row being upgraded keeps its button while its keyboard is away in its update mode; its
    // clicks do nothing until the upgrade ends.
    for (UpdateFirmwareInfoItem* r : qAsConst(m_rows))
        r->setUpdateEnabled(r == row);
    m_upgrading = true;
    m_close->setEnabled(false);
    emit sigStartHidUpgrade(row->hidPath(), row->serialNumber(), row->hidName(), row->usbOrDongle());
}

void DUpdateFirmwareDia::onUpgradeProgress(int ProgressNum) {
    if (m_currentRow)
        m_currentRow->setProgress(ProgressNum);
}

void DUpdateFirmwareDia::onUpgradeFirmwareSuc() {
    m_upgrading = false;
    m_close->setEnabled(true);
    QString reported;
    {
        QMutexLocker lock(&m_reasonLock);
        reported.swap(m_reportedVersion);
    }
    if (m_currentRow) {
        m_currentRow->showCompletePage();
        m_currentRow->showReportedVersion(reported);
    }
    m_onlyCurrentRow = false;
    applyEnabling();
    m_notice->showNoticeAt(QObject::tr("Update successful"), rect().center());
}

void DUpdateFirmwareDia::onUpgradeFirmwareFailed() {
    m_upgrading = false;
    m_close->setEnabled(true);
    QString reason;
    QString reported;
    {
        QMutexLocker lock(&m_reasonLock);
        reason.swap(m_failureReason);
        reported.swap(m_reportedVersion);
    }
    if (reason.isEmpty())
        reason = QObject::tr("Update failed");
    // The row keeps saying what happened after the notice is gone; its button is there to try again.
    if (m_currentRow) {
        m_currentRow->showUpdatePage();
        m_currentRow->showFailure(reason);
        m_currentRow->showReportedVersion(reported);
    }
    applyEnabling();
    m_notice->showNoticeAt(reason, rect().center());
}

void DUpdateFirmwareDia::on_pushButton_Close_clicked() {
    if (m_upgrading)
        return;
    if (!m_closeSignalled) {
        m_closeSignalled = true;
        emit sigUpdateFirmwareWindowClose();
    }
}

void DUpdateFirmwareDia::reject() {
    // Escape is the close button.
    on_pushButton_Close_clicked();
}

void DUpdateFirmwareDia::closeEvent(QCloseEvent* event) {
    if (m_upgrading) {
        event->ignore();
        return;
    }
    if (!m_closeSignalled) {
        m_closeSignalled = true;
        emit sigUpdateFirmwareWindowClose();
    }
    QDialog::closeEvent(event);
}
