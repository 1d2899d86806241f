#include "DPerformancePage.h"

#include "CbNoticeInterface.h"
#include "DKeyboardCommands.h"
#include "WordBreaks.h"
#include "dravik_sdk.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstring>

namespace {

// Texts reach this through QT_TRANSLATE_NOOP, so the catalogues list them under the page.
QString pageText(const char* text) {
    return QCoreApplication::translate("DDevicePage", text);
}

const char* const kStyle = R"(
QLabel, QCheckBox { color: rgb(158, 158, 158); font-family: "Microsoft YaHei"; }
QCheckBox::indicator { width: 13px; height: 13px; }
QCheckBox::indicator:unchecked { image: url(:/images/publicIco/checkBoxDef.png); }
QCheckBox::indicator:checked { image: url(:/images/publicIco/checkBoxSel.png); }
QPushButton { color: rgb(255, 143, 31); border: 3px solid rgb(52, 52, 86); border-radius: 8px;
              font-family: "Microsoft YaHei"; padding: 0px 10px; text-align: center; }
QPushButton:hover { border-color: rgb(255, 143, 31); }
QFrame#frame_Left, QFrame#frame_Center { border: 3px solid rgb(46, 47, 80); border-radius: 8px; }
QLineEdit { color: rgb(175, 175, 175); background: rgb(26, 27, 49); border: 1px solid rgb(52, 52, 86);
            font-family: "Microsoft YaHei"; }
QLineEdit:hover { border-color: rgb(255, 143, 31); }
)";

QByteArray onOff(const QCheckBox* box) {
    return box->isChecked() ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
}

} // namespace

DPerformancePage::DPerformancePage(QWidget* parent) : QWidget(parent) {
    buildForm();
    retranslateForm();
    setKeyboardSettingsLauncher(m_launcher);
    connect(this, &DPerformancePage::sigLockWinKeyAbout, this, &DPerformancePage::onLockWinKeyAbout);
    connect(this, &DPerformancePage::sigLightAndKeyboardSleepTime, this,
            &DPerformancePage::onLightAndKeyboardSleepTime);
    QMetaObject::connectSlotsByName(this);
}

// A wait still running belongs to a call further up this thread's stack: the wait, a member, ends
// it as the page goes.
DPerformancePage::~DPerformancePage() = default;

void DPerformancePage::setKeyboardCommands(DKeyboardCommands* commands) {
    m_commands = commands;
    ++m_commandsGeneration;
    // The keyboard a running wait waits for is no longer the shown one.
    m_ackWait.recheck();
}

void DPerformancePage::buildForm() {
    setObjectName(QStringLiteral("DPerformancePage"));
    resize(1096, 250);
    setMinimumHeight(250);
    setStyleSheet(QString::fromLatin1(kStyle));

    auto* layout = new QHBoxLayout(this);

    frame_Left = new QFrame(this);
    frame_Left->setObjectName(QStringLiteral("frame_Left"));
    frame_Left->setFixedWidth(235);
    auto* left = new QVBoxLayout(frame_Left);
    label_WinLock = new QLabel(frame_Left);
    left->addWidget(label_WinLock);
    auto makeCheck = [&](QCheckBox*& box, const char* name) {
        box = new QCheckBox(frame_Left);
        box->setObjectName(QLatin1String(name));
        left->addWidget(box);
    };
    makeCheck(checkBox_disableWindowsKey, "checkBox_disableWindowsKey");
    makeCheck(checkBox_disableSHIFT_TAB, "checkBox_disableSHIFT_TAB");
    makeCheck(checkBox_disableALT_TAB, "checkBox_disableALT_TAB");
    makeCheck(checkBox_disableALT_F4, "checkBox_disableALT_F4");

    frame_Center = new QFrame(this);
    frame_Center->setObjectName(QStringLiteral("frame_Center"));
    frame_Center->setFixedWidth(235);
    auto* centre = new QGridLayout(frame_Center);
    label_LightSleep = new QLabel(frame_Center);
    lineEdit_LightSleep = new QLineEdit(frame_Center);
    lineEdit_LightSleep->setObjectName(QStringLiteral("lineEdit_LightSleep"));
    label_LightUnit = new QLabel(frame_Center);
    label_KeyboardSleep = new QLabel(frame_Center);
    lineEdit_KeyboardSleep = new QLineEdit(frame_Center);
    lineEdit_KeyboardSleep->setObjectName(QStringLiteral("lineEdit_KeyboardSleep"));
    label_KeyboardUnit = new QLabel(frame_Center);
    for (QLineEdit* edit : {lineEdit_LightSleep, lineEdit_KeyboardSleep})
        edit->setMaximumSize(120, 22);
    lineEdit_LightSleep->setValidator(new QIntValidator(0, lightSleepMax, lineEdit_LightSleep));
    lineEdit_KeyboardSleep->setValidator(new QIntValidator(5, 1000, lineEdit_KeyboardSleep));
    lineEdit_LightSleep->setPlaceholderText(QStringLiteral("0~60000"));
    lineEdit_KeyboardSleep->setPlaceholderText(QStringLiteral("5~1000"));
    // The column is narrow: the labels give way (they wrap) before an emptied edit cuts its range hint.
    label_LightSleep->setWordWrap(true);
    label_KeyboardSleep->setWordWrap(true);
    for (QLineEdit* edit : {lineEdit_LightSleep, lineEdit_KeyboardSleep}) {
        edit->ensurePolished();
        // Frame, the edit's own text margin of 2 on each side, and a little air.
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(edit->placeholderText()) + 12);
    }
    pushButton_SubmitSleepTime = new QPushButton(frame_Center);
    pushButton_SubmitSleepTime->setObjectName(QStringLiteral("pushButton_SubmitSleepTime"));
    pushButton_SubmitSleepTime->setMinimumSize(100, 40);
    centre->addWidget(label_LightSleep, 0, 0);
    centre->addWidget(lineEdit_LightSleep, 0, 1);
    centre->addWidget(label_LightUnit, 0, 2);
    centre->addWidget(label_KeyboardSleep, 1, 0);
    centre->addWidget(lineEdit_KeyboardSleep, 1, 1);
    centre->addWidget(label_KeyboardUnit, 1, 2);
    centre->addWidget(pushButton_SubmitSleepTime, 2, 0, 1, 3, Qt::AlignHCenter);

    frame_Right = new QFrame(this);
    frame_Right->setObjectName(QStringLiteral("frame_Right"));
    frame_Right->setFixedWidth(275);
    auto* right = new QVBoxLayout(frame_Right);
    pushButton_Restore = new QPushButton(frame_Right);
    pushButton_Restore->setObjectName(QStringLiteral("pushButton_Restore"));
    pushButton_Restore->setIcon(QIcon(QStringLiteral(":/images/Reset.png")));
    pushButton_keyboardProperties = new QPushButton(frame_Right);
    pushButton_keyboardProperties->setObjectName(QStringLiteral("pushButton_keyboardProperties"));
    pushButton_keyboardProperties->setIcon(QIcon(QStringLiteral(":/images/capabilitySel.png")));
    for (QPushButton* button : {pushButton_Restore, pushButton_keyboardProperties}) {
        button->setIconSize(QSize(22, 22));
        button->setMinimumHeight(40);
        right->addWidget(button);
    }

    layout->addWidget(frame_Left);
    layout->addWidget(frame_Center);
    layout->addWidget(frame_Right);
    layout->addStretch();
}

void DPerformancePage::retranslateForm() {
    label_WinLock->setText(tr("If Win Lock is on:"));
    checkBox_disableWindowsKey->setText(tr("Disable Windows key"));
    checkBox_disableSHIFT_TAB->setText(tr("Disable SHIFT+TAB"));
    checkBox_disableALT_TAB->setText(tr("Disable ALT+TAB"));
    checkBox_disableALT_F4->setText(tr("Disable ALT+F4"));
    // Wrapped in a narrow column: a word of Chinese or Japanese stays whole on its line.
    label_LightSleep->setText(WordBreaks::keepWordsWhole(tr("Light into sleep:")));
    label_LightUnit->setText(tr("Second"));
    label_KeyboardSleep->setText(WordBreaks::keepWordsWhole(tr("Keyboard into sleep:")));
    label_KeyboardUnit->setText(tr("Minute"));
    pushButton_SubmitSleepTime->setText(tr("Submit"));
    pushButton_Restore->setText(tr("Reset current profile"));
    pushButton_keyboardProperties->setText(tr("Keyboard properties"));
    lineEdit_LightSleep->setText(tr("666"));
    lineEdit_KeyboardSleep->setText(tr("333"));
}

void DPerformancePage::setKeyboardSettingsLauncher(const DKeyboardSettingsLauncher& launcher) {
    m_launcher = launcher;
    pushButton_keyboardProperties->setVisible(m_launcher.isAvailable());
}

void DPerformancePage::setProfilePath(const char* path) {
    const size_t length = path ? std::strlen(path) : 0;
    if (length >= m_profilePath.size()) {
        qDebug() << "Performance page: profile path refused, longer than" << m_profilePath.size() - 1
                 << "bytes";
        m_profilePath[0] = '\0';
        return;
    }
    if (path)
        std::memcpy(m_profilePath.data(), path, length + 1);
    else
        m_profilePath[0] = '\0';
}

void DPerformancePage::setProfileIndex(int index) {
    m_profileIndex = index;
}

void DPerformancePage::loadPerformanceSettings() {
    const QByteArray index = QByteArray::number(m_profileIndex);
    profileFunctionInfo functions{};
    for (char* field : {functions.altTab, functions.altF4, functions.shiftTab, functions.winKey})
        std::strcpy(field, "0");
    CDravikXML_GetProFileFunctionInfo(m_profilePath.data(), index.constData(), &functions);
    checkBox_disableALT_TAB->setChecked(std::atoi(functions.altTab) != 0);
    checkBox_disableALT_F4->setChecked(std::atoi(functions.altF4) != 0);
    checkBox_disableSHIFT_TAB->setChecked(std::atoi(functions.shiftTab) != 0);
    checkBox_disableWindowsKey->setChecked(std::atoi(functions.winKey) != 0);

    intoSleepTimeInfo sleep{600, 30};
    CDravikXML_GetProFileIntoSleepTimeInfo(m_profilePath.data(), index.constData(), &sleep);
    m_loadedLightSleep = QString::number(sleep.lightSeconds);
    m_loadedKeyboardSleep = QString::number(sleep.keyboardMinutes);
    lineEdit_LightSleep->setText(m_loadedLightSleep);
    lineEdit_KeyboardSleep->setText(m_loadedKeyboardSleep);
}

void DPerformancePage::showStoredSleepTimes(int lightSeconds, int keyboardMinutes) {
    // A field the user has edited since it was filled keeps the edit: Submit sends what was typed.
    // An untouched one shows what the profile now holds, so Submit does not send the old value back.
    const auto follow = [](QLineEdit* edit, QString& loaded, int value) {
        const bool untouched = edit->text() == loaded;
        loaded = QString::number(value);
        if (untouched)
            edit->setText(loaded);
    };
    follow(lineEdit_LightSleep, m_loadedLightSleep, lightSeconds);
    follow(lineEdit_KeyboardSleep, m_loadedKeyboardSleep, keyboardMinutes);
}

void DPerformancePage::savePerformanceSettings() {
    const QByteArray index = QByteArray::number(m_profileIndex);
    const QByteArray altTab = onOff(checkBox_disableALT_TAB);
    const QByteArray altF4 = onOff(checkBox_disableALT_F4);
    const QByteArray shiftTab = onOff(checkBox_disableSHIFT_TAB);
    const QByteArray winKey = onOff(checkBox_disableWindowsKey);
    CDravikXML_AddProFileFunctionInfo(m_profilePath.data(), index.constData(), altTab.constData(),
                                      altF4.constData(), shiftTab.constData(), winKey.constData());
    // The keyboard's report order, not the profile's.
    emit sigLockWinKeyAbout(winKey.toInt(), shiftTab.toInt(), altTab.toInt(), altF4.toInt());
}

void DPerformancePage::updateLanguage() {
    retranslateForm();
    loadPerformanceSettings();
}

void DPerformancePage::onLockWinKeyAbout(int winKey, int shiftTab, int altTab, int altF4) {
    if (!m_commands || m_commands->lockWin(winKey, shiftTab, altTab, altF4) < 0)
        qDebug() << "Key locks not sent: no keyboard open";
}

void DPerformancePage::onLightAndKeyboardSleepTime(int lightSleepTime, int keyboardSleepTime) {
    applySleepTime(lightSleepTime, keyboardSleepTime);
}

DPerformancePage::SleepTimeOutcome DPerformancePage::applySleepTime(int lightSeconds, int keyboardSeconds) {
    if (lightSeconds > keyboardSeconds) {
        notice(pageText(QT_TRANSLATE_NOOP(
            "DDevicePage",
            "The time when the light enters sleep cannot be longer than the keyboard enters sleep")));
        return SleepTimeOutcome::LightLongerThanKeyboard;
    }
    if (keyboardSeconds < keyboardSleepMin) {
        notice(pageText(QT_TRANSLATE_NOOP("DDevicePage", "Keyboard enters sleep time is too short")));
        return SleepTimeOutcome::KeyboardTooShort;
    }
    // The report carries 16 bits per time: larger values would arrive cut, so they are refused.
    if (lightSeconds < 0 || lightSeconds > lightSleepMax) {
        notice(pageText(
            QT_TRANSLATE_NOOP("DDevicePage", "The light sleep time must be between 0 and 60000 seconds")));
        return SleepTimeOutcome::LightOutOfRange;
    }
    if (keyboardSeconds > keyboardSleepMax) {
        notice(pageText(
            QT_TRANSLATE_NOOP("DDevicePage", "The keyboard sleep time must be between 5 and 1000 minutes")));
        return SleepTimeOutcome::KeyboardOutOfRange;
    }
    if (m_ackWait.isRunning()) {
        qDebug() << "Sleep time submit ignored: still waiting for the keyboard";
        return SleepTimeOutcome::Busy;
    }

    // The times go into the profile they were sent for, even when another profile is applied by
    // the time the keyboard answers (the wait runs the event loop).
    const auto profilePath = m_profilePath;
    const QByteArray profileIndex = QByteArray::number(m_profileIndex);
    m_sleepTimeAcked = false;
    if (m_commands) {
        m_commands->setSleepTime(lightSeconds, keyboardSeconds);
        // Events keep flowing while we wait: the acknowledgement itself is one of them. Another
        // keyboard shown (or none) ends the wait: this one's answer would no longer reach the page.
        const int generation = m_commandsGeneration;
        m_ackWait.setGone([this, generation] { return m_commandsGeneration != generation; });
        const QPointer<DPerformancePage> self(this);
        m_ackWait.run(ackTimeoutMs, [this] { return m_sleepTimeAcked; });
        if (!self) // the page went away while the events ran
            return SleepTimeOutcome::NotAcknowledged;
    }
    if (!m_sleepTimeAcked) {
        notice(pageText(QT_TRANSLATE_NOOP("DDevicePage", "Sleep time set failed")));
        return SleepTimeOutcome::NotAcknowledged;
    }
    if (CDravikXML_SetProFileIntoSleepTimeInfo(profilePath.data(), profileIndex.constData(), lightSeconds,
                                               keyboardSeconds / 60) != 0) {
        notice(pageText(QT_TRANSLATE_NOOP(
            "DDevicePage", "Sleep time was set on the keyboard but could not be saved in the profile")));
        return SleepTimeOutcome::NotStored;
    }
    // What the fields say is now what the profile holds: a later report of the keyboard's own
    // times takes their place again.
    if (lineEdit_LightSleep->text().toInt() == lightSeconds)
        m_loadedLightSleep = lineEdit_LightSleep->text();
    if (lineEdit_KeyboardSleep->text().toInt() == keyboardSeconds / 60)
        m_loadedKeyboardSleep = lineEdit_KeyboardSleep->text();
    notice(pageText(QT_TRANSLATE_NOOP("DDevicePage", "Sleep time has been set")));
    return SleepTimeOutcome::Set;
}

void DPerformancePage::onSleepTimeSetSuccessful() {
    m_sleepTimeAcked = true;
    m_ackWait.recheck();
}

void DPerformancePage::on_checkBox_disableALT_TAB_clicked() {
    qDebug() << "--------------- disableALT_TAB -----------------";
    savePerformanceSettings();
}

void DPerformancePage::on_checkBox_disableALT_F4_clicked() {
    qDebug() << "--------------- disableALT_F4 -----------------";
    savePerformanceSettings();
}

void DPerformancePage::on_checkBox_disableSHIFT_TAB_clicked() {
    qDebug() << "--------------- disableSHIFT_TAB -----------------";
    savePerformanceSettings();
}

void DPerformancePage::on_checkBox_disableWindowsKey_clicked() {
    qDebug() << "--------------- disableWindowsKey -----------------";
    savePerformanceSettings();
}

void DPerformancePage::on_pushButton_Restore_clicked() {
    emit sigResetoreCurrentProfile();
}

void DPerformancePage::on_pushButton_keyboardProperties_clicked() {
    if (!m_launcher.launch())
        notice(pageText(QT_TRANSLATE_NOOP("DDevicePage", "Keyboard properties could not be opened")));
}

void DPerformancePage::on_pushButton_SubmitSleepTime_clicked() {
    // Text that is not a number (empty, or a half-typed value the validator let through) reads as 0.
    const int light = lineEdit_LightSleep->text().toInt();
    const int keyboard = lineEdit_KeyboardSleep->text().toInt() * 60;
    emit sigLightAndKeyboardSleepTime(light, keyboard);
}

void DPerformancePage::notice(const QString& text) {
    if (m_notice)
        m_notice->showNotice(text);
}
