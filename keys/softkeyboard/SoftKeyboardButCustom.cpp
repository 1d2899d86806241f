#include "SoftKeyboardButCustom.h"

#include <QCoreApplication>

namespace {

QString textStyle(const QString& color, const QString& border) {
    return QStringLiteral("color:%1; font: 75 7pt \"Microsoft YaHei\"; border-bottom: %2; border-radius:3px;")
        .arg(color, border);
}

QString rgb(const QString& components) {
    return QStringLiteral("rgb(%1)").arg(components);
}

} // namespace

SoftKeyboardButCustom::SoftKeyboardButCustom(QWidget* parent)
    : QToolButton(parent),
      m_highlightedStyle(textStyle(QStringLiteral("#FF3135"), QStringLiteral("1px solid #FF3135"))),
      m_normalStyle(textStyle(QStringLiteral("#c3c3c3"), QStringLiteral("0px solid #7F8386"))),
      m_backgroundStyle(QStringLiteral("background-color:#4b4b4b;")) {
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    applyLook(false);
}

SoftKeyboardButCustom::~SoftKeyboardButCustom() = default;

void SoftKeyboardButCustom::setKeySize(int width, int height) {
    setFixedSize(width, height);
}

QString SoftKeyboardButCustom::labelFor(int keyDec, const QString& keyCharacter) {
    QString label;
    switch (keyDec) {
    case 145:
        label = QCoreApplication::translate("QObject", "Chinese");
        break;
    case 144:
        label = QCoreApplication::translate("QObject", "Korean/English");
        break;
    case 226:
    case 230:
        label = QStringLiteral("Alt");
        break;
    case 36:
        label = QStringLiteral("7&");
        break;
    default:
        label = keyCharacter;
        break;
    }
    return label.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

void SoftKeyboardButCustom::setKeyInfo(int keyDec, const QString& keyCharacter) {
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
    setText(labelFor(keyDec, keyCharacter));
}

void SoftKeyboardButCustom::setColors(const QString& textColor, const QString& accentColor,
                                      const QString& backgroundColor) {
    m_highlightedStyle = textStyle(rgb(accentColor), QStringLiteral("1px solid %1").arg(rgb(accentColor)));
    m_normalStyle = textStyle(rgb(textColor), QStringLiteral("0px solid #7F8386"));
    m_backgroundStyle = QStringLiteral("background-color:%1;").arg(rgb(backgroundColor));
    applyLook(false);
}

void SoftKeyboardButCustom::setSelectedLook(bool on) {
    m_selected = on;
    applyLook(on);
}

void SoftKeyboardButCustom::applyLook(bool highlighted) {
    setStyleSheet((highlighted ? m_highlightedStyle : m_normalStyle) + m_backgroundStyle);
}

void SoftKeyboardButCustom::enterEvent(QEvent* event) {
    applyLook(true);
    QToolButton::enterEvent(event);
}

void SoftKeyboardButCustom::leaveEvent(QEvent* event) {
    if (m_restoreOnLeave)
        applyLook(false);
    QToolButton::leaveEvent(event);
}
