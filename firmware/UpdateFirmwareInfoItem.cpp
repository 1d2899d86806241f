#include "UpdateFirmwareInfoItem.h"

#include "DeviceRecord.h"
#include "MainHidInterFace.h"

#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QFrame* plainFrame(QWidget* parent, const char* name) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    // The row's frames only group; a desktop panel border would draw a grid over the row.
    frame->setFrameShape(QFrame::NoFrame);
    return frame;
}

QLabel* caption(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

UpdateFirmwareInfoItem::UpdateFirmwareInfoItem(QWidget* parent) : QWidget(parent) {
    buildForm();
    m_pages->setCurrentIndex(0);
    m_progress->setValue(0);
    m_progressNum->setText(QStringLiteral("0%"));
    m_started = false;
}

void UpdateFirmwareInfoItem::buildForm() {
    setObjectName(QStringLiteral("UpdateFirmwareInfoItem"));
    resize(730, 70);
    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setSpacing(6);
    outer->setContentsMargins(0, 0, 0, 0);

    QFrame* bg = plainFrame(this, "frame_Bg110");
    bg->setFixedHeight(70);
    bg->setStyleSheet(QStringLiteral(
        "#frame_Bg110{border:none;border-bottom:2px solid rgb(52, 52, 86);}"
        "QLabel{color:rgb(255, 143, 31);font-weight:75;font-size:12pt;font-family:\"微软雅黑\";}"));
    outer->addWidget(bg);
    auto* row = new QHBoxLayout(bg);
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    // A gap between the groups, or a long name runs into the caption that follows it.
    row->setSpacing(6);
    row->setContentsMargins(6, 0, 6, 0);

    // Names and current version.
    QFrame* left = plainFrame(bg, "frame_Left");
    auto* leftLayout = new QHBoxLayout(left);
    leftLayout->setSpacing(8);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    QFrame* captions = plainFrame(left, "frame");
    auto* captionLayout = new QVBoxLayout(captions);
    captionLayout->setSpacing(3);
    captionLayout->setContentsMargins(0, 9, 0, 9);
    captionLayout->addWidget(caption(captions, "label", QObject::tr("Product name:")));
    captionLayout->addWidget(caption(captions, "label_2", QObject::tr("Current version:")));
    QFrame* values = plainFrame(left, "frame_2");
    auto* valueLayout = new QVBoxLayout(values);
    valueLayout->setSpacing(3);
    const QMargins vm = valueLayout->contentsMargins();
    valueLayout->setContentsMargins(0, vm.top(), 0, vm.bottom());
    // A keyboard's name gives way to the captions and the button where a language's words are
    // long: it ends in an ellipsis and is whole in its tip.
    m_name = new ElidedLabel(values);
    m_name->setObjectName(QStringLiteral("label_HidLikeName"));
    m_name->setFullText(QStringLiteral("Default LikeName"));
    m_oldVersion = new QLabel(QStringLiteral("V1.00.00"), values);
    m_oldVersion->setObjectName(QStringLiteral("label_OldVer"));
    valueLayout->addWidget(m_name);
    valueLayout->addWidget(m_oldVersion);
    leftLayout->addWidget(captions);
    leftLayout->addWidget(values);
    row->addWidget(left);

    // Progress and new version.
    QFrame* centre = plainFrame(bg, "frame_Center");
    auto* centreLayout = new QHBoxLayout(centre);
    centreLayout->setSpacing(8);
    centreLayout->setContentsMargins(0, 0, 0, 0);
    QFrame* centreCaptions = plainFrame(centre, "frame_3");
    auto* ccLayout = new QVBoxLayout(centreCaptions);
    ccLayout->setSpacing(3);
    ccLayout->setContentsMargins(0, 9, 0, 9);
    ccLayout->addWidget(caption(centreCaptions, "label_3", QObject::tr("Update progress:")));
    ccLayout->addWidget(caption(centreCaptions, "label_5", QObject::tr("New version:")));
    QFrame* centreValues = plainFrame(centre, "frame_4");
    auto* cvLayout = new QVBoxLayout(centreValues);
    cvLayout->setSpacing(3);
    cvLayout->setContentsMargins(0, 9, 0, 6);
    QFrame* bar = plainFrame(centreValues, "frame_5");
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setSpacing(3);
    barLayout->setContentsMargins(0, 0, 0, 0);
    m_progress = new QProgressBar(bar);
    m_progress->setObjectName(QStringLiteral("progressBar"));
    m_progress->setFixedHeight(18);
    // The bar gives way before any text does: a model's name is never cut short.
    m_progress->setMinimumWidth(24);
    m_progress->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_progress->setRange(0, 100);
    m_progress->setTextVisible(false);
    m_progress->setAlignment(Qt::AlignCenter);
    // The done part in the program's accent on a dark track: a finished bar reads as full.
    m_progress->setStyleSheet(
        QStringLiteral("QProgressBar{background:rgb(70, 70, 90);border-radius:6px;}"
                       "QProgressBar::chunk{background:rgb(255, 143, 31);border-radius:6px;}"));
    m_progressNum = new QLabel(QStringLiteral("100%"), bar);
    m_progressNum->setObjectName(QStringLiteral("label_ProgressNum"));
    m_progressNum->setFixedWidth(50);
    // A failure takes the bar's place, its reason in the tip: the whole sentence would take the
    // room of the keyboard's name.
    m_failure = new QLabel(QObject::tr("Update failed"), bar);
    m_failure->setObjectName(QStringLiteral("label_Failure"));
    m_failure->setStyleSheet(QStringLiteral("color:rgb(255, 80, 60);"));
    m_failure->hide();
    barLayout->addWidget(m_progress);
    barLayout->addWidget(m_progressNum);
    barLayout->addWidget(m_failure);
    m_newVersion = new QLabel(QStringLiteral("V1.00.11"), centreValues);
    m_newVersion->setObjectName(QStringLiteral("label_NewVer"));
    cvLayout->addWidget(bar);
    cvLayout->addWidget(m_newVersion);
    centreLayout->addWidget(centreCaptions);
    centreLayout->addWidget(centreValues);
    row->addWidget(centre);
    row->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    // The button, or "Complete".
    QFrame* right = plainFrame(bg, "frame_Right");
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setSpacing(6);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    m_pages = new QStackedWidget(right);
    m_pages->setObjectName(QStringLiteral("stackedWidget"));
    auto* page1 = new QWidget(m_pages);
    page1->setObjectName(QStringLiteral("page_1"));
    auto* p1 = new QHBoxLayout(page1);
    p1->setSpacing(6);
    p1->setContentsMargins(0, 0, 0, 0);
    m_update = new QPushButton(QObject::tr("Update"), page1);
    m_update->setObjectName(QStringLiteral("pushButton_Update"));
    // As wide as its word with room inside the border; the bar gives way before it does.
    m_update->setMinimumHeight(30);
    m_update->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_update->setStyleSheet(QStringLiteral(
        "QPushButton{color:rgb(255, 143, 31);font-weight:75;font-size:11pt;font-family:\"微软雅黑\";"
        "border:2px solid rgb(52, 52, 86);border-radius:8px;padding:0px 8px;}"
        "QPushButton:hover,QPushButton:pressed{border:2px solid rgb(255, 143, 31);}"
        "QPushButton:disabled{color:rgb(120, 100, 80);}"));
    p1->addWidget(m_update);
    auto* page2 = new QWidget(m_pages);
    page2->setObjectName(QStringLiteral("page_2"));
    auto* p2 = new QHBoxLayout(page2);
    p2->setSpacing(6);
    p2->setContentsMargins(0, 0, 0, 0);
    auto* complete = new QLabel(QObject::tr("Complete"), page2);
    complete->setObjectName(QStringLiteral("label_SuccessfulTip"));
    complete->setAlignment(Qt::AlignCenter);
    p2->addWidget(complete);
    m_pages->addWidget(page1);
    m_pages->addWidget(page2);
    rightLayout->addWidget(m_pages);
    row->addWidget(right);

    QMetaObject::connectSlotsByName(this);
}

void UpdateFirmwareInfoItem::setInfo(hidStructInfoAll record, MainHidInterFace* hidInterface,
                                     QString serialNumber) {
    m_hidInterface = hidInterface;
    m_hidPath = DeviceRecord::text(record.hidPath);
    m_serialNumber = std::move(serialNumber);
    m_hidName = DeviceRecord::text(record.hidName);
    m_usbOrDongle = record.hidUsbOrDongle;
    m_newFirmwareVersion = DeviceRecord::shownText(record.newFirmwareVersion);
    m_name->setFullText(DeviceRecord::shownText(record.productName) + QLatin1Char(' ') +
                        DeviceRecord::shownText(record.likeName));
    m_oldVersion->setText(DeviceRecord::shownText(record.firmwareVersion));
    m_newVersion->setText(m_newFirmwareVersion);
}

void UpdateFirmwareInfoItem::setKeyboard(const QString& hidPath, MainHidInterFace* hidInterface,
                                         const QString& serialNumber) {
    m_hidPath = hidPath;
    m_hidInterface = hidInterface;
    m_serialNumber = serialNumber;
}

bool UpdateFirmwareInfoItem::keyboardPresent() const {
    return m_hidInterface && m_hidInterface->isOpen();
}

void UpdateFirmwareInfoItem::setUpdateEnabled(bool enabled) {
    m_update->setEnabled(enabled);
}

void UpdateFirmwareInfoItem::setProgress(int percent) {
    m_progress->setValue(percent);
    m_progress->repaint();
    m_progressNum->setText(QString::number(percent) + QLatin1Char('%'));
}

void UpdateFirmwareInfoItem::showStarting() {
    m_failure->hide();
    m_failureReason.clear();
    m_progress->show();
    m_progressNum->show();
    setProgress(0);
}

void UpdateFirmwareInfoItem::showFailure(const QString& reason) {
    m_progress->hide();
    m_progressNum->hide();
    m_failureReason = reason;
    m_failure->setToolTip(reason);
    m_failure->show();
}

void UpdateFirmwareInfoItem::showReportedVersion(const QString& version) {
    if (!version.isEmpty())
        m_oldVersion->setText(version);
}

QString UpdateFirmwareInfoItem::shownFailure() const {
    return m_failure->isHidden() ? QString() : m_failureReason;
}

void UpdateFirmwareInfoItem::showCompletePage() {
    m_pages->setCurrentIndex(1);
    m_started = false;
    m_failure->hide();
    m_progress->show();
    m_progressNum->show();
    setProgress(100);
}

void UpdateFirmwareInfoItem::showUpdatePage() {
    m_pages->setCurrentIndex(0);
    m_started = false;
}

int UpdateFirmwareInfoItem::shownPage() const {
    return m_pages->currentIndex();
}

QByteArray UpdateFirmwareInfoItem::intoFirmwareReport() {
    QByteArray report(64, '\0');
    report[0] = 0x01;
    report[1] = 0x0A;
    return report;
}

void UpdateFirmwareInfoItem::on_pushButton_Update_clicked() {
    if (m_started)
        return;
    m_started = true;
    const QByteArray report = intoFirmwareReport();
    // A keyboard that has gone gets nothing; its worker refuses as well once it is closed.
    const int result =
        keyboardPresent()
            ? m_hidInterface->sendHidBuff(reinterpret_cast<const unsigned char*>(report.constData()))
            : -1;
    m_lastReportQueued = result >= 0;
    if (result < 0)
        qDebug() << "USB serial port [Into firmware] Failed ...";
    else
        qDebug() << "USB serial port [Into firmware] Successful ...";
    emit sigStartUpgradeing();
}
