#include "DMacroPage.h"

#include "CbNotice.h"
#include "DCatchKeyAndMouseItem.h"
#include "DMacroEventRows.h"
#include "DMacroListItem.h"
#include "DMacroOperations.h"
#include "DMacroPageForm.h"
#include "DMacroQtDialogs.h"
#include "DMacroRowList.h"
#include "MacroPageImages.h"
#include "MacroRecorder.h"
#include "SeeThroughWindow.h"
#include "SentenceText.h"
#include "SoftKeyboardLayout.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QFrame>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include <cstring>

namespace {

QString text(const char* source) {
    return QCoreApplication::translate("QObject", source);
}

// The record button: a rounded frame whose border is %1, and %2 while hovered.
QString recordButtonSheet(const QString& border, const QString& hover) {
    return QStringLiteral("QFrame#frame_Record{border-radius: 8px; border: 2px solid rgb(%1);}"
                          "QFrame#frame_Record:hover{border: 2px solid rgb(%2);}")
        .arg(border, 0, QLatin1Char(' '))
        .arg(hover, 0, QLatin1Char(' '));
}

const QString kAccent = QStringLiteral("255,143,31");

} // namespace

DMacroPage::DMacroPage(QWidget* parent) : QDialog(parent), ui(new DMacroPageForm), m_property(*ui) {
    MacroPageImages::ensureLoaded();
    ui->setupUi(this);
    ui->setCodeTexts();
    // What the window manager and task bar show: the title of the editor's own title bar, not the
    // form's class name.
    setWindowTitle(text(QT_TRANSLATE_NOOP("QObject", "Macro Record")));

    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(1050, 690);
    QPainterPath panel;
    panel.addRoundedRect(QRectF(0, 0, 1050, 690), 12, 12);
    SeeThroughWindow::fitToShape(this, panel);
    ui->radioButton_Delay->hide();

    m_strDesktopPath = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    m_notice = new CbNotice(this);
    m_notice->setFontPixelSize(14);
    // A toast stands in the title bar in place of the title while it shows.
    m_notice->installEventFilter(this);
    m_qtDialogs = std::make_unique<DMacroQtDialogs>(this);
    m_dialogs = m_qtDialogs.get();

    m_eventRows = new DMacroEventRows(ui->scrollAreaWidgetContents_3, ui->verticalLayout_20, this);
    connect(m_eventRows, &DMacroEventRows::sigRowMade, this, &DMacroPage::onEventRowMade);
    m_rowList = ui->macroList;
    connect(m_rowList, &DMacroRowList::sigRowBuilt, this, &DMacroPage::onMacroRowBuilt);
    initDelayButtonGroup();

    m_recordLabelFont = DDataManager::getInstance()->getFont(0);
    m_recordLabelFont.setPointSize(13);
    ui->label->setStyleSheet(QStringLiteral("QLabel#label{color: rgb(%1);}").arg(kAccent));
    ui->label->setFont(m_recordLabelFont);
    setRecordLook(false);

    m_delayValidator = new QIntValidator(0, 65535, this);
    ui->lineEdit_EnterDelayNum->setValidator(m_delayValidator);
    ui->lineEdit_DelayNum->setValidator(m_delayValidator);
    ui->lineEdit_DefaultDelayNum->setValidator(m_delayValidator);

    ui->radioButton_RecordDelay->setChecked(true);
    ui->stackedWidget->setCurrentWidget(ui->page_Key);

    ui->frame_Record->installEventFilter(this);
    ui->frame_Record->setCursor(Qt::PointingHandCursor);
    ui->lineEdit_EnterKey->installEventFilter(this);
    ui->lineEdit_PressKey->installEventFilter(this);

    DDataManager* data = DDataManager::getInstance();
    connect(data, &DDataManager::sigRecviveStreamEX_MacroKeyboard, this,
            &DMacroPage::onKeyboardRecviveStream);
    connect(data, &DDataManager::sigRecviveStreamEX_MacroMouse, this, &DMacroPage::onMouseRecviveStream);
    // Until a soft keyboard has been built nobody has published the key tables; recording needs
    // them, so the editor publishes the shipped layout's.
    if (data->getVkToHidMap().isEmpty())
        SoftKeyboardLayout::publishShipped(data);
    m_keyNameMap = data->getKeyNameMap();
    m_vkToHidMap = data->getVkToHidMap();
    ui->lineEdit_EnterKey->setReadOnly(true);
    ui->lineEdit_PressKey->setReadOnly(true);

    connect(ui->scrollArea_3->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &DMacroPage::onScrollAreaValueChanged);
    m_startupLoad = new QTimer(this);
    m_startupLoad->setSingleShot(true);
    connect(m_startupLoad, &QTimer::timeout, this, &DMacroPage::onLoadMacroList);
    m_startupLoad->start(200);
}

DMacroPage::~DMacroPage() {
    delete ui;
}

void DMacroPage::initDelayButtonGroup() {
    m_delayGroup = new QButtonGroup(this);
    m_delayGroup->setExclusive(true);
    m_delayGroup->addButton(ui->radioButton_RecordDelay, 0);
    m_delayGroup->addButton(ui->radioButton_NoDelay, 1);
    m_delayGroup->addButton(ui->radioButton_DefaultDelay, 2);
    ui->radioButton_InsertAfter->setChecked(true);
    ui->radioButton_Key->setChecked(true);
    ui->radioButton_MouseLeft->setChecked(true);
}

void DMacroPage::setMacroFilePath(const char* path) {
    m_macroFilePath.fill('\0');
    if (path == nullptr)
        return;
    const std::size_t length = strnlen(path, pathBufferSize);
    if (length >= pathBufferSize) {
        qWarning() << "---------- *** [Macro page] macro file path too long, refused *** ----------";
        return;
    }
    std::memcpy(m_macroFilePath.data(), path, length);
}

void DMacroPage::setDialogs(DMacroDialogs* dialogs) {
    m_dialogs = dialogs ? dialogs : m_qtDialogs.get();
}

DMacroOperations DMacroPage::operations() const {
    DMacroOperations ops(QByteArray(m_macroFilePath.data()), DDataManager::getInstance()->getUserConfigDir());
    ops.setDialogs(m_dialogs);
    ops.setDesktopPath(m_strDesktopPath);
    return ops;
}

void DMacroPage::toast(const QString& message) {
    if (!message.isEmpty())
        m_notice->showNoticeAt(message, noticePosition());
}

QPoint DMacroPage::noticePosition() const {
    // Over the title bar, where it hides none of the rows a result speaks of (the macro just added,
    // the events just recorded) and none of the editor's buttons; the title gives way meanwhile.
    const QRect title(ui->frame_Title->mapTo(this, QPoint(0, 0)), ui->frame_Title->size());
    return QPoint(rect().center().x(), title.center().y());
}

QList<DCatchKeyAndMouseItem*> DMacroPage::eventRows() const {
    return m_eventRows->inOrder();
}

void DMacroPage::onEventRowMade(DCatchKeyAndMouseItem* row) {
    connect(row, &DCatchKeyAndMouseItem::sigKeyOrMouseEventClick, this, &DMacroPage::onKeyOrMouseEventClick);
    connect(row, &DCatchKeyAndMouseItem::sigMouseEnter, this, &DMacroPage::onMouseEnter);
    connect(row, &DCatchKeyAndMouseItem::sigMouseLeave, this, &DMacroPage::onMouseLeave);
    connect(row, &DCatchKeyAndMouseItem::sigDeleteKeyAndMouseEvent, this,
            &DMacroPage::onDeleteKeyAndMouseEvent);
}

// ---- macro list ------------------------------------------------------------------------------

void DMacroPage::onLoadMacroList() {
    loadMacroList();
}

void DMacroPage::loadMacroList() {
    // A list loaded before the start-up load is due makes that load needless; coming later it
    // would throw away the macro and event the user picked meanwhile.
    m_startupLoad->stop();
    // Every row must be a macro of its own that the store can reach by its index. Where the file's
    // repeated indices could not be given their own, the later macros of each stay in the file
    // untouched but are not shown: an edit from their rows would change the first macro instead.
    const bool ownIndices = DMacroOperations::giveRepeatedIndicesTheirOwn(QByteArray(m_macroFilePath.data()));
    MacroList macros = operations().macros();
    if (!ownIndices) {
        const MacroList reachable = macros.withoutRepeatedIndices();
        if (reachable.size() < macros.size())
            toast(DMacroOperations::failureText(text(QT_TRANSLATE_NOOP(
                "QObject",
                "Macros that share an index with another are not shown: the macro file could not be "
                "written"))));
        macros = reachable;
    }
    m_rowList->reset(macros);
    if (m_rowList->macroCount() == 0) {
        m_currentMacroIndex.clear();
        m_currentMacroName.clear();
        showEvents({});
        return;
    }
    // The first macro is current at once: the selection below only reads its events.
    m_rowList->setCurrent(0);
    selectMacro(0);
}

void DMacroPage::onMacroRowBuilt(DMacroListItem* row) {
    // A row is given other macros as the list scrolls: the macro is the one it shows when clicked.
    connect(row, &DMacroListItem::sigMacroItemMouseClicked, this,
            [this, row] { selectMacro(m_rowList->positionOfRow(row)); });
    connect(row, &DMacroListItem::sigModifyMacroItemNameIsEmpty, this,
            &DMacroPage::onModifyMacroItemNameIsEmpty);
    connect(row, &DMacroListItem::sigModifyMacroItemNameSuccess, this,
            &DMacroPage::onModifyMacroItemNameSuccess);
    connect(row, &DMacroListItem::sigModifyMacroItemNameFailed, this,
            &DMacroPage::onModifyMacroItemNameFailed);
    connect(row, &DMacroListItem::sigExportMacroChildList, this, &DMacroPage::onExportMacroChildList);
    connect(row, &DMacroListItem::sigDeleteMacro, this, &DMacroPage::onDeleteMacro);
    row->setXmlPath(m_macroFilePath.data());
}

QList<DMacroListItem*> DMacroPage::macroItems() const {
    return m_rowList->rows();
}

DMacroListItem* DMacroPage::currentMacroItem() const {
    return m_rowList->rowAt(m_rowList->currentPosition());
}

int DMacroPage::currentMacroPosition() const {
    return m_rowList->currentPosition();
}

void DMacroPage::selectMacro(int position) {
    if (m_isRecording || position < 0 || position >= m_rowList->macroCount())
        return;
    if (position != m_rowList->currentPosition())
        m_selectedEventIndex = 0;
    const MacroNode node = m_rowList->macroAt(position);
    m_rowList->setCurrent(position);
    m_currentMacroIndex = node.index;
    m_currentMacroName = node.name;
    std::list<keyOrMouseEventInfo> records;
    const bool read = CDravikXML_SelectAllKeyOrMouseEvent(m_macroFilePath.data(),
                                                          node.index.toLatin1().constData(), &records);
    showEvents(read ? MacroEvent::fromRecords(records) : QList<MacroEvent>());
}

void DMacroPage::showEvents(const QList<MacroEvent>& events) {
    endEventSelection();
    clearEventList();
    m_eventList = MacroEventList(events);
    m_recordMacroListDownOperateNum = m_eventList.downCount();
    m_totalDelay = m_eventList.totalDelay();
    showTotalDelay();
    if (events.isEmpty()) {
        ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
        return;
    }
    ui->stackedWidget_2->setCurrentWidget(ui->page_catchList);
    // Rows added to a hidden list are laid out once, when it shows again, not one by one.
    QWidget* contents = ui->scrollAreaWidgetContents_3;
    const bool wasVisible = contents->isVisible();
    if (wasVisible)
        contents->hide();
    for (const MacroEvent& event : events)
        m_eventRows->append(event);
    if (wasVisible)
        contents->show();
    ui->scrollArea_3->verticalScrollBar()->setValue(0);
}

void DMacroPage::clearEventList() {
    m_eventRows->clear();
}

void DMacroPage::showTotalDelay() {
    ui->label_TotalTime->setText(MacroEvent::delayText(m_totalDelay));
}

void DMacroPage::onScrollAreaValueChanged(int) {}

// ---- list operations -------------------------------------------------------------------------

void DMacroPage::on_pushButton_Add_clicked() {
    const DMacroOperations::Result result = operations().add();
    loadMacroList();
    toast(operations().noticeText(result));
}

void DMacroPage::onDeleteMacro(QString strMacroIndex, QString) {
    if (m_isRecording)
        return;
    auto* row = qobject_cast<DMacroListItem*>(sender());
    if (row == nullptr)
        return;
    const int events = storedEventCount(strMacroIndex);
    if (!agreeToLose(deleteQuestion(row->macroNameText(), events), events,
                     text(QT_TRANSLATE_NOOP("QObject", "Delete"))))
        return;
    DMacroOperations ops = operations();
    const DMacroOperations::Result result = ops.remove(strMacroIndex);
    if (result != DMacroOperations::Result::Deleted) {
        // The macro is still in the file, so its row stays.
        toast(ops.noticeText(result));
        return;
    }
    // The store deletes the first macro with the index, and so does the list.
    m_rowList->removeMacro(strMacroIndex);
    toast(ops.noticeText(result));
    if (m_rowList->currentPosition() >= 0)
        return;
    if (m_rowList->macroCount() > 0) {
        selectMacro(0);
        return;
    }
    m_currentMacroIndex.clear();
    m_currentMacroName.clear();
    showEvents({});
}

int DMacroPage::storedEventCount(const QString& macroIndex) const {
    if (macroIndex == m_currentMacroIndex)
        return m_eventList.size();
    std::list<keyOrMouseEventInfo> records;
    CDravikXML_SelectAllKeyOrMouseEvent(m_macroFilePath.data(), macroIndex.toLatin1().constData(), &records);
    return int(records.size());
}

QString DMacroPage::deleteQuestion(const QString& macroName, int events) {
    return text(QT_TRANSLATE_NOOP("QObject",
                                  "The macro \"%1\" and its events (%2 in all) will be deleted. Continue?"))
        .arg(SentenceText::name(macroName), SentenceText::name(QString::number(events)));
}

QString DMacroPage::clearQuestion(const QString& macroName, int events) {
    return text(QT_TRANSLATE_NOOP("QObject",
                                  "All events of the macro \"%1\" will be deleted (%2 in all). Continue?"))
        .arg(SentenceText::name(macroName), SentenceText::name(QString::number(events)));
}

bool DMacroPage::agreeToLose(const QString& question, int events, const QString& action) {
    // A macro without events loses nothing: it goes at one click. Any recorded event goes only
    // when the user has agreed, there being no undo.
    if (events <= 0)
        return true;
    return m_dialogs->confirmLoss(question, action);
}

void DMacroPage::onModifyMacroItemNameIsEmpty() {
    toast(text(QT_TRANSLATE_NOOP("QObject", "Macro name can't be empty")));
}

void DMacroPage::onModifyMacroItemNameSuccess() {
    // Later rewrites of the current macro must keep the name it has now (the list has it already).
    if (const int current = m_rowList->currentPosition(); current >= 0)
        m_currentMacroName = m_rowList->macroAt(current).name;
    toast(text(QT_TRANSLATE_NOOP("QObject", "Modify macro name successful")));
}

void DMacroPage::onModifyMacroItemNameFailed() {
    toast(DMacroOperations::failureText(text(QT_TRANSLATE_NOOP("QObject", "Modify macro name failed"))));
}

void DMacroPage::on_pushButton_Import_clicked() {
    DMacroOperations ops = operations();
    const DMacroOperations::Result result = ops.importMacro();
    if (result == DMacroOperations::Result::Imported)
        loadMacroList();
    toast(ops.noticeText(result));
}

void DMacroPage::onExportMacroChildList(QString strMacroIndex, QString strMacroName) {
    DMacroOperations ops = operations();
    toast(ops.noticeText(ops.exportMacro(strMacroIndex, strMacroName)));
}

void DMacroPage::on_pushButton_ClearMacroLst_clicked() {
    if (m_currentMacroName.isEmpty()) {
        toast(text(QT_TRANSLATE_NOOP("QObject", "Please select a macro first")));
        return;
    }
    if (!agreeToLose(clearQuestion(m_currentMacroName, m_eventList.size()), m_eventList.size(),
                     text(QT_TRANSLATE_NOOP("QObject", "Clear"))))
        return;
    DMacroOperations ops = operations();
    const DMacroOperations::Result result = ops.clear(m_currentMacroIndex);
    if (result != DMacroOperations::Result::Cleared) {
        toast(ops.noticeText(result));
        return;
    }
    showEvents({});
    toast(ops.noticeText(result));
}

// ---- recording -------------------------------------------------------------------------------

MacroRecorder& DMacroPage::recorder() {
    if (!m_recorder) {
        m_recorder = std::make_unique<MacroRecorder>(m_keyNameMap, m_vkToHidMap);
        if (m_recordClock)
            m_recorder->setClock(m_recordClock);
    }
    return *m_recorder;
}

void DMacroPage::setRecordClock(std::function<qint64()> clock) {
    m_recordClock = std::move(clock);
    if (m_recorder)
        m_recorder->setClock(m_recordClock);
}

void DMacroPage::onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag) {
    qDebug() << "---------- *** [Macro key] ***" << keyCode << scCode << flag << hookFlag;
    MacroRecorder& rec = recorder();
    if (!m_isRecording)
        rec.setMacroState(m_eventList.size(), m_recordMacroListDownOperateNum);
    handleRecorderOutcome(int(rec.onKey(keyCode, scCode, flag, hookFlag)));
}

void DMacroPage::onMouseRecviveStream(int, WPARAM wParam, LPARAM) {
    if (m_ignoreMouseEvents || !m_isRecording)
        return;
    // The click that stops the recording is no part of it. The global capture may report it before
    // the window has heard the pointer enter the button, so the pointer's place decides as well.
    QWidget* button = ui->frame_Record;
    if (button->isVisible() && button->rect().contains(button->mapFromGlobal(QCursor::pos())))
        return;
    handleRecorderOutcome(int(recorder().onMouse(int(wParam))));
}

void DMacroPage::handleRecorderOutcome(int outcome) {
    MacroRecorder& rec = recorder();
    switch (MacroRecorder::Outcome(outcome)) {
    case MacroRecorder::Outcome::Recorded:
        m_recordMacroListDownOperateNum = rec.downs();
        appendRecordRow(rec.event());
        break;
    case MacroRecorder::Outcome::LimitReached:
        toast(text(QT_TRANSLATE_NOOP("QObject", "The record of events has reached the limit")));
        break;
    case MacroRecorder::Outcome::Captured: {
        m_capturedKeyName = rec.capturedName();
        m_capturedKeyCode = rec.capturedCode();
        qDebug() << "---------------------*** Insert/Modify charDefDec:" << m_capturedKeyCode
                 << m_capturedKeyName;
        QLineEdit* edit = ui->lineEdit_EnterKey->hasFocus() ? ui->lineEdit_EnterKey : ui->lineEdit_PressKey;
        edit->setMaxLength(qMax(1, m_capturedKeyName.size()));
        edit->setText(m_capturedKeyName);
        break;
    }
    case MacroRecorder::Outcome::UnknownKey:
        qDebug() << "---------- *** [Macro key] no code in the key tables, skipped *** ----------";
        break;
    case MacroRecorder::Outcome::Ignored:
        break;
    }
}

void DMacroPage::appendRecordRow(const MacroEvent& event) {
    m_totalDelay += event.delay;
    showTotalDelay();
    QScrollBar* bar = ui->scrollArea_3->verticalScrollBar();
    const int target = bar->maximum() + 40;
    m_eventRows->append(event);
    bar->setValue(target);
}

void DMacroPage::setRecordLook(bool recording) {
    ui->frame_Record->setStyleSheet(
        recordButtonSheet(recording ? kAccent : QStringLiteral("52, 52, 86"), kAccent));
    ui->frame_RecordIco->setStyleSheet(
        recording ? QStringLiteral("border-image:url(:/images/macro/recordSel.png);")
                  : QStringLiteral("border-image:url(:/images/macro/recordDef.png);"));
    ui->label->setText(recording ? text(QT_TRANSLATE_NOOP("QObject", "Stop record"))
                                 : text(QT_TRANSLATE_NOOP("QObject", "Start record")));
}

void DMacroPage::setPanelsEnabled(bool enabled) {
    ui->frame_Right->setEnabled(enabled);
    ui->frame_Center->setEnabled(enabled);
    ui->frame_29->setEnabled(enabled);
    ui->frame_34->setEnabled(enabled);
}

void DMacroPage::switchRecordStatus() {
    DDataManager* data = DDataManager::getInstance();
    if (!m_isRecording) {
        if (m_currentMacroIndex.isEmpty())
            return;
        if (!data->ctrlMacroRecordHook(true)) {
            // No global capture here (no X11 session, or another program holds the keyboard).
            toast(text(QT_TRANSLATE_NOOP("QObject", "Macro recording could not start")));
            return;
        }
        ui->stackedWidget_2->setCurrentWidget(ui->page_catchList);
        m_isRecording = true;
        setRecordLook(true);
        toast(text(QT_TRANSLATE_NOOP("QObject", "Start record macro")));
        const int mode = m_delayGroup->checkedId();
        MacroRecorder& rec = recorder();
        rec.setMacroState(m_eventList.size(), m_recordMacroListDownOperateNum);
        rec.start(nextMarkNum(), MacroRecorder::DelayMode(mode < 0 ? 0 : mode),
                  ui->lineEdit_DefaultDelayNum->text().toInt());
        showTotalDelay();
        setPanelsEnabled(false);
        return;
    }
    data->ctrlMacroRecordHook(false);
    m_isRecording = false;
    setRecordLook(false);
    toast(text(QT_TRANSLATE_NOOP("QObject", "Stop record macro")));
    saveRecordEvents(recorder().stop());
    setPanelsEnabled(true);
}

void DMacroPage::saveRecordEvents(const QList<MacroEvent>& events) {
    // The whole recording goes in one write, after the stored events; a failed write is said and
    // the rows show what the file holds.
    if (!events.isEmpty() &&
        CDravikXML_AddKeyOrMouseEventItem(m_macroFilePath.data(), MacroEvent::toRecords(events),
                                          m_currentMacroIndex.toLatin1().constData()) != 0)
        toast(DMacroOperations::failureText(text(QT_TRANSLATE_NOOP("QObject", "Save record macro failed"))));
    selectMacro(m_rowList->currentPosition());
}

bool DMacroPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_notice && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        const bool toastShown = event->type() == QEvent::Show;
        ui->frame_LogoSet->setVisible(!toastShown);
        ui->label_Title->setVisible(!toastShown);
    } else if (watched == ui->frame_Record) {
        if (event->type() == QEvent::Enter)
            m_ignoreMouseEvents = true;
        else if (event->type() == QEvent::Leave)
            m_ignoreMouseEvents = false;
        else if (event->type() == QEvent::MouseButtonRelease)
            switchRecordStatus();
    } else if ((watched == ui->lineEdit_EnterKey || watched == ui->lineEdit_PressKey) && !m_isRecording) {
        // A key edit with focus captures the next key pressed anywhere. Recording owns the hook
        // while it runs: the focus leaving an edit as the panels are disabled must not stop it.
        if (event->type() == QEvent::FocusIn) {
            qDebug() << "---------------- QEvent::FocusIn -------------------";
            m_ignoreMouseEvents = true;
            DDataManager::getInstance()->ctrlMacroRecordHook(true);
        } else if (event->type() == QEvent::FocusOut) {
            qDebug() << "---------------- QEvent::FocusOut -------------------";
            DDataManager::getInstance()->ctrlMacroRecordHook(false);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---- event editing ---------------------------------------------------------------------------

bool DMacroPage::storeEvents(const MacroEventList& next) {
    if (CDravikXML_ReplaceMacro(m_macroFilePath.data(), m_currentMacroIndex.toLatin1().constData(), nullptr,
                                MacroEvent::toRecords(next.events())) != 0)
        return false;
    m_eventList = next;
    m_recordMacroListDownOperateNum = m_eventList.downCount();
    m_totalDelay = m_eventList.totalDelay();
    showTotalDelay();
    return true;
}

void DMacroPage::endEventSelection() {
    m_isEventSelected = false;
    m_selectedEventItem = nullptr;
    m_property.clear();
}

void DMacroPage::onKeyOrMouseEventClick(QString delay, QString type, QString keyCode, QString codeName,
                                        QString operateExplain) {
    auto* row = qobject_cast<DCatchKeyAndMouseItem*>(sender());
    if (row == nullptr)
        return;
    m_selectedEventItem = row;
    const bool down = operateExplain.contains(QLatin1String("down"));
    m_selectedOperateExplain = down ? QStringLiteral("down") : QStringLiteral("up");
    m_selectedUpFlag = down ? 0 : 1;
    m_selectedMarkNum = row->getMarkNum();
    m_selectedEventIndex = m_eventRows->indexOf(row);
    m_property.show(delay, type, keyCode, codeName);
    m_isEventSelected = true;
    for (DCatchKeyAndMouseItem* other : m_eventRows->rows())
        other->setHighlight(other->getMarkNum() == m_selectedMarkNum &&
                            other->getOperateExplain() != operateExplain);
    row->setHighlight(true);
    for (DCatchKeyAndMouseItem* other : m_eventRows->rows())
        if (other->getMarkNum() == m_selectedMarkNum && other->getOperateExplain() == operateExplain)
            other->setCurrentHighlight(true);
}

void DMacroPage::onMouseEnter(QString selectMark, QString selectOperateExplain) {
    for (DCatchKeyAndMouseItem* row : m_eventRows->rows())
        if (row->getMarkNum() == selectMark && row->getOperateExplain() != selectOperateExplain) {
            row->setHighlight(true);
            return;
        }
}

void DMacroPage::onMouseLeave(QString selectMark, QString selectOperateExplain) {
    for (DCatchKeyAndMouseItem* row : m_eventRows->rows())
        if (row->getMarkNum() == selectMark && row->getOperateExplain() != selectOperateExplain) {
            row->setHighlight(false);
            return;
        }
}

void DMacroPage::onDeleteKeyAndMouseEvent() {
    auto* row = qobject_cast<DCatchKeyAndMouseItem*>(sender());
    const int index = row ? m_eventRows->indexOf(row) : -1;
    if (index < 0 || index >= m_eventList.size())
        return;
    const int partner = m_eventList.partnerOf(index);
    MacroEventList next = m_eventList;
    next.removePress(index);
    if (!storeEvents(next)) {
        toast(text(QT_TRANSLATE_NOOP("QObject", "Delete failed")));
        return;
    }
    QList<DCatchKeyAndMouseItem*> going{row};
    if (partner >= 0)
        going.append(m_eventRows->rowAt(partner));
    // The sending row is still on the stack: it goes back to the pool, it is not deleted.
    for (DCatchKeyAndMouseItem* gone : going)
        m_eventRows->release(gone);
    endEventSelection();
    if (m_eventList.size() == 0)
        ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
}

void DMacroPage::on_radioButton_Key_clicked() {
    ui->stackedWidget->setCurrentWidget(ui->page_Key);
}

void DMacroPage::on_radioButton_Mouse_clicked() {
    ui->stackedWidget->setCurrentWidget(ui->page_Mouse);
}

void DMacroPage::on_radioButton_KeyboardEvent_clicked() {
    m_property.showKeyboardEvent();
}

void DMacroPage::on_radioButton_MouseEvent_clicked() {
    m_property.showMouseEvent();
}

void DMacroPage::on_pushButton_InsertMacro_clicked() {
    if (!m_isEventSelected) {
        toast(text(QT_TRANSLATE_NOOP("QObject", "Please select a specific location first")));
        return;
    }
    const bool key = ui->radioButton_Key->isChecked();
    if (key && m_capturedKeyName.isEmpty()) {
        toast(text(QT_TRANSLATE_NOOP("QObject", "Please enter a key")));
        return;
    }
    // A press takes two rows; one that would pass the limit is refused.
    if (m_eventList.size() + 2 > MacroEventList::maxRows) {
        toast(text(QT_TRANSLATE_NOOP("QObject", "The record of events has reached the limit")));
        return;
    }
    const QString mark = QString::number(nextMarkNum());
    qDebug() << "----------------------------------------- markNum:" << mark;
    MacroEvent down{
        mark, 0, QStringLiteral("key"), m_capturedKeyCode, m_capturedKeyName, QStringLiteral("down")};
    MacroEvent up = down;
    up.operateExplain = QStringLiteral("up");
    if (!key) {
        const MacroMouseButton& button = ui->radioButton_MouseCenter->isChecked() ? MacroMouseButton::middle()
                                         : ui->radioButton_MouseRight->isChecked() ? MacroMouseButton::right()
                                                                                   : MacroMouseButton::left();
        down.type = up.type = QStringLiteral("mouse");
        down.codeName = up.codeName = QString::fromLatin1(button.name);
        down.keyCode = button.downCode;
        up.keyCode = button.upCode;
    }
    const bool after = ui->radioButton_InsertAfter->isChecked();
    MacroEventList next = m_eventList;
    int at = 0;
    const bool inserted = next.insertPress(m_selectedEventIndex, after, down, up, &at);
    if (!inserted || !storeEvents(next)) {
        const QString failed = text(QT_TRANSLATE_NOOP("QObject", "Insert failed"));
        toast(inserted ? DMacroOperations::failureText(failed) : failed);
        return;
    }
    m_eventRows->insert(down, at);
    m_eventRows->insert(up, at + 1);
    if (!after)
        m_selectedEventIndex += 2;
    toast(text(QT_TRANSLATE_NOOP("QObject", "Insert successful")));
}

void DMacroPage::on_pushButton_ModifyMacro_clicked() {
    if (!m_isEventSelected || m_selectedEventIndex >= m_eventList.size()) {
        toast(text(QT_TRANSLATE_NOOP("QObject", "Please select a specific location first")));
        return;
    }
    const QString keyText = m_property.keyText();
    const bool key = m_property.isKeyEvent();
    if (key && keyText.isEmpty()) {
        toast(text(QT_TRANSLATE_NOOP("QObject", "Please enter a key")));
        return;
    }
    const MacroEvent& selected = m_eventList.at(m_selectedEventIndex);
    MacroEvent changed = selected;
    changed.delay = m_property.delay();
    if (key) {
        changed.type = QStringLiteral("key");
        if (keyText != selected.codeName || !selected.type.contains(QLatin1String("key"))) {
            changed.keyCode = m_capturedKeyCode;
            changed.codeName = keyText;
        }
        if (changed.keyCode < 0) {
            toast(text(QT_TRANSLATE_NOOP("QObject", "Please enter a key")));
            return;
        }
    } else {
        const MacroMouseButton& button = m_property.mouseButton();
        changed.type = QStringLiteral("mouse");
        changed.keyCode = m_selectedUpFlag == 0 ? button.downCode : button.upCode;
        changed.codeName = QString::fromLatin1(button.name);
    }
    const int partner = m_eventList.partnerOf(m_selectedEventIndex);
    MacroEventList next = m_eventList;
    next.modify(m_selectedEventIndex, changed);
    if (!storeEvents(next)) {
        toast(text(QT_TRANSLATE_NOOP("QObject", "Modify failed")));
        return;
    }
    for (int index : {m_selectedEventIndex, partner}) {
        if (index < 0)
            continue;
        const MacroEvent& e = m_eventList.at(index);
        m_eventRows->rowAt(index)->setData(e.delay, e.type, e.keyCode, e.codeName, e.operateExplain);
    }
    toast(text(QT_TRANSLATE_NOOP("QObject", "Modify successful")));
}

void DMacroPage::on_pushButton_MoveUp_clicked() {
    moveSelected(true);
}

void DMacroPage::on_pushButton_MoveDown_clicked() {
    moveSelected(false);
}

void DMacroPage::moveSelected(bool up) {
    if (!m_isEventSelected) {
        toast(text(QT_TRANSLATE_NOOP("QObject", "Please select a specific location first")));
        return;
    }
    MacroEventList next = m_eventList;
    const int to = next.move(m_selectedEventIndex, up);
    if (to < 0)
        return;
    if (!storeEvents(next)) {
        toast(text(QT_TRANSLATE_NOOP("QObject", "Move failed")));
        return;
    }
    m_eventRows->move(m_eventRows->rowAt(m_selectedEventIndex), to);
    m_selectedEventIndex = to;
}

// ---- window ----------------------------------------------------------------------------------

void DMacroPage::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int tenth = contentsRect().width() / 10;
    ui->frame_Left->setMaximumWidth(3 * tenth);
    ui->frame_Center->setMaximumWidth(4 * tenth);
    ui->frame_Right->setMaximumWidth(3 * tenth);
}

void DMacroPage::closeEvent(QCloseEvent* event) {
    qDebug() << "------------------------- *** closeEvent *** -------------------------";
    QDialog::closeEvent(event);
}

void DMacroPage::reject() {
    closeEditor();
}

void DMacroPage::on_pushButton_Close_clicked() {
    closeEditor();
}

void DMacroPage::closeEditor() {
    if (m_closing)
        return;
    m_closing = true;
    // The hook goes off before anyone hears that the editor closed; a recording not yet stored is
    // dropped.
    DDataManager::getInstance()->ctrlMacroRecordHook(false);
    m_isRecording = false;
    if (m_recorder)
        m_recorder->stop();
    emit sigMacroPageClose();
    // The dialog's own reject hides it and, as it deletes itself on close, deletes it.
    QDialog::reject();
}
