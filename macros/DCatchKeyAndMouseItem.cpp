#include "DCatchKeyAndMouseItem.h"

#include "MacroEvent.h"
#include "MacroFormFrame.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVariant>

#include <algorithm>

namespace {

// The row's fixed look, one sheet for all its parts: a row is built for every shown event, and
// each sheet set costs a parse.
const char kRowSheet[] = R"(
QLabel{color: rgb(175, 175, 175); font: 75 10pt "微软雅黑";}
QFrame#frame_3{border: none; background: transparent;}
QFrame#frame_2{border: none; border-%2: 1px solid rgb(%1); background-color: transparent;}
QPushButton#pushButton_EventSelect, QPushButton#pushButton_EventStatus{border: none; background: transparent;}
QPushButton#pushButton_Delete{border: none; border-image: url(:/images/macro/deleteDef.png);}
QPushButton#pushButton_Delete:hover, QPushButton#pushButton_Delete:pressed{border-image: url(:/images/macro/deleteSel.png);}
QLabel#label_2, QLabel#label_MarkNum{color: rgb(35, 147, 39); font: 75 14pt "微软雅黑";}
)";

// The kind and direction marks are pictures of the editor; the button keeps the path it shows.
void setPicture(QPushButton* button, const char* picture) {
    const QString path = QStringLiteral(":/images/macro/") + QLatin1String(picture);
    if (button->property("picture").toString() == path)
        return;
    // Every row shows the same few pictures: each is read once.
    static QHash<QString, QIcon> icons;
    auto found = icons.find(path);
    if (found == icons.end())
        found = icons.insert(path, QIcon(path));
    button->setIcon(found.value());
    button->setProperty("picture", path);
}

} // namespace

DCatchKeyAndMouseItem::DCatchKeyAndMouseItem(QString markNum, QWidget* parent)
    : QWidget(parent), m_strMarkNum(std::move(markNum)) {
    buildForm();
    setFixedHeight(46);
    label_MarkNum->setText(m_strMarkNum);
    pushButton_Delete->hide();
    label_2->hide();
    label_MarkNum->hide();
    applyLook(Look::Plain);
    QMetaObject::connectSlotsByName(this);
}

void DCatchKeyAndMouseItem::buildForm() {
    setObjectName(QStringLiteral("DCatchKeyAndMouseItem"));
    resize(726, 46);
    setMinimumHeight(45);
    auto* horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    frame = macroFormFrame("frame", this);
    horizontalLayout->addWidget(frame);

    auto* horizontalLayout_2 = new QHBoxLayout(frame);
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(9, 0, 9, 0);
    frame_2 = macroFormFrame("frame_2", frame);
    frame_3 = macroFormFrame("frame_3", frame);
    horizontalLayout_2->addWidget(frame_2);
    horizontalLayout_2->addWidget(frame_3);

    auto* horizontalLayout_3 = new QHBoxLayout(frame_2);
    horizontalLayout_3->setContentsMargins(3, 0, 0, 0);
    label_DelayTime = new QLabel(MacroEvent::delayText(99999), frame_2);
    label_DelayTime->setObjectName(QStringLiteral("label_DelayTime"));
    horizontalLayout_3->addWidget(label_DelayTime);

    auto* horizontalLayout_4 = new QHBoxLayout(frame_3);
    horizontalLayout_4->setSpacing(10);
    horizontalLayout_4->setContentsMargins(9, 0, 3, 0);
    pushButton_EventSelect = new QPushButton(frame_3);
    pushButton_EventSelect->setObjectName(QStringLiteral("pushButton_EventSelect"));
    pushButton_EventSelect->setFixedSize(18, 18);
    pushButton_EventSelect->setIconSize(QSize(18, 18));
    setPicture(pushButton_EventSelect, "keyboardSel.png");
    label = new QLabel(frame_3);
    label->setObjectName(QStringLiteral("label"));
    label->setFixedWidth(2);
    pushButton_EventStatus = new QPushButton(frame_3);
    pushButton_EventStatus->setObjectName(QStringLiteral("pushButton_EventStatus"));
    pushButton_EventStatus->setFixedSize(16, 16);
    pushButton_EventStatus->setIconSize(QSize(16, 16));
    setPicture(pushButton_EventStatus, "keyUpDef.png");
    label_CatchEventExplain = new QLabel(QStringLiteral("A"), frame_3);
    label_CatchEventExplain->setObjectName(QStringLiteral("label_CatchEventExplain"));
    label_CatchEventExplain->setMinimumWidth(20);
    label_CatchEventExplain->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label_2 = new QLabel(QStringLiteral("关联："), frame_3);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_MarkNum = new QLabel(QStringLiteral("0"), frame_3);
    label_MarkNum->setObjectName(QStringLiteral("label_MarkNum"));
    pushButton_Delete = new QPushButton(frame_3);
    pushButton_Delete->setObjectName(QStringLiteral("pushButton_Delete"));
    pushButton_Delete->setFixedSize(18, 18);
    horizontalLayout_4->addWidget(pushButton_EventSelect);
    horizontalLayout_4->addWidget(label);
    horizontalLayout_4->addWidget(pushButton_EventStatus);
    horizontalLayout_4->addWidget(label_CatchEventExplain);
    horizontalLayout_4->addWidget(label_2);
    horizontalLayout_4->addWidget(label_MarkNum);
    horizontalLayout_4->addStretch(1);
    horizontalLayout_4->addWidget(pushButton_Delete);
    applyDirection();
}

void DCatchKeyAndMouseItem::applyDirection() {
    // Style sheets and a label of left-to-right text do not mirror: the line after the delay and
    // the delay itself keep to the side facing the event, the left one in a right-to-left language.
    const bool rightToLeft = isRightToLeft();
    setStyleSheet(QString::fromUtf8(kRowSheet).arg(m_strBorderColor, rightToLeft ? QStringLiteral("left")
                                                                                 : QStringLiteral("right")));
    label_DelayTime->setAlignment(Qt::AlignAbsolute | Qt::AlignVCenter |
                                  (rightToLeft ? Qt::AlignLeft : Qt::AlignRight));
    // Every row's delay column as wide as the longest delay an event holds, in the language's
    // unit, so the column lines up from row to row and no unit is cut.
    label_DelayTime->ensurePolished();
    label_DelayTime->setFixedWidth(
        std::max(75, label_DelayTime->fontMetrics().horizontalAdvance(MacroEvent::delayText(65535)) + 4));
}

void DCatchKeyAndMouseItem::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LayoutDirectionChange)
        applyDirection();
    QWidget::changeEvent(event);
}

void DCatchKeyAndMouseItem::applyLook(Look look) {
    if (look == m_look && !frame->styleSheet().isEmpty())
        return;
    m_look = look;
    const QString background = look == Look::Plain ? m_strNormalBgColor : m_strSelectBgColor;
    const QString textColor = look == Look::Current ? m_strCurrentTextColor : m_strTextColor;
    // The frame's ground and the two texts in one sheet: one parse per change of look.
    frame->setStyleSheet(
        QStringLiteral("QFrame#frame{border: none; border-bottom: 1px solid rgb(%1); "
                       "background-color: rgb(%2);}"
                       "QLabel#label_DelayTime, QLabel#label_CatchEventExplain{ color: rgb(%3); "
                       "font: 75 10pt \"%4\"; }")
            .arg(m_strBorderColor, background, textColor, m_strFontFamily));
}

void DCatchKeyAndMouseItem::reuse(QString markNum) {
    m_strMarkNum = std::move(markNum);
    label_MarkNum->setText(m_strMarkNum);
    pushButton_Delete->hide();
    applyLook(Look::Plain);
}

void DCatchKeyAndMouseItem::setData(int delay, QString type, int keyCode, QString codeName,
                                    QString operateExplain) {
    const bool isKey = type == QLatin1String("key");
    const bool isMouse = type == QLatin1String("mouse");
    setPicture(pushButton_EventSelect, isKey ? "keyboardSel.png" : isMouse ? "mouseSel.png" : "timeSel.png");
    if (isKey || isMouse) {
        if (operateExplain == QLatin1String("down"))
            setPicture(pushButton_EventStatus, "keyDownSel.png");
        else if (operateExplain == QLatin1String("up"))
            setPicture(pushButton_EventStatus, "keyUpDef.png");
    }
    label_DelayTime->setText(MacroEvent::delayText(delay));
    if (type.contains(QLatin1String("mouse"))) {
        const char* shown =
            codeName.contains(QLatin1String("Left"))     ? QT_TRANSLATE_NOOP("QObject", "Left Click")
            : codeName.contains(QLatin1String("Center")) ? QT_TRANSLATE_NOOP("QObject", "Center Click")
            : codeName.contains(QLatin1String("Right"))  ? QT_TRANSLATE_NOOP("QObject", "Right Click")
                                                         : nullptr;
        label_CatchEventExplain->setText(shown ? QCoreApplication::translate("QObject", shown) : QString());
    } else {
        label_CatchEventExplain->setText(codeName);
    }
    m_strDelay = QString::number(delay);
    m_strType = std::move(type);
    m_strKeyCode = QString::number(keyCode);
    m_strCodeName = std::move(codeName);
    m_strOperateExplain = std::move(operateExplain);
}

void DCatchKeyAndMouseItem::setDelay(int delay) {
    m_strDelay = QString::number(delay);
    label_DelayTime->setText(MacroEvent::delayText(delay));
}

void DCatchKeyAndMouseItem::setHighlight(bool on) {
    applyLook(on ? Look::Highlighted : Look::Plain);
}

void DCatchKeyAndMouseItem::setCurrentHighlight(bool on) {
    applyLook(on ? Look::Current : Look::Plain);
}

void DCatchKeyAndMouseItem::on_pushButton_Delete_clicked() {
    emit sigDeleteKeyAndMouseEvent();
}

void DCatchKeyAndMouseItem::mousePressEvent(QMouseEvent*) {
    emit sigKeyOrMouseEventClick(m_strDelay, m_strType, m_strKeyCode, m_strCodeName, m_strOperateExplain);
}

void DCatchKeyAndMouseItem::enterEvent(QEvent* event) {
    pushButton_Delete->show();
    QWidget::enterEvent(event);
}

void DCatchKeyAndMouseItem::leaveEvent(QEvent* event) {
    pushButton_Delete->hide();
    QWidget::leaveEvent(event);
}
