#include "SoftKeyboardButCustom.h"

#include "SoftKeyboardLayout.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QStringList>

namespace {

// The label's text size where it fits the key, and the smallest it shrinks to on a small key.
constexpr qreal kLabelPoints = 7.0;
constexpr qreal kSmallestLabelPoints = 4.5;
// Room the key keeps free around its label, each side.
constexpr int kLabelMargin = 1;

QString textStyle(const QString& color, const QString& border, qreal points) {
    return QStringLiteral(
               "color:%1; font: 75 %3pt \"Microsoft YaHei\"; border-bottom: %2; border-radius:3px;")
        .arg(color, border, QString::number(points));
}

bool isNaturalBreak(const QString& label, int at) {
    return label.at(at - 1) == QLatin1Char('/') || label.at(at) == QLatin1Char(' ');
}

// The label wrapped to a width: each line as long as fits, broken after a slash or at a blank where
// the line has one, inside a word only where it has none and words may be broken. Empty when it
// cannot be done.
QString wrapped(const QString& label, const QFontMetrics& metrics, int width, bool insideWords) {
    QStringList lines;
    QString rest = label;
    while (!rest.isEmpty()) {
        if (metrics.size(Qt::TextShowMnemonic, rest).width() <= width) {
            lines << rest;
            break;
        }
        int natural = 0;
        int anywhere = 0;
        for (int at = 1; at < rest.size(); ++at) {
            if (metrics.size(Qt::TextShowMnemonic, rest.left(at).trimmed()).width() > width)
                break;
            anywhere = at;
            if (isNaturalBreak(rest, at))
                natural = at;
        }
        const int at = natural > 0 ? natural : (insideWords ? anywhere : 0);
        if (at == 0)
            return QString();
        lines << rest.left(at).trimmed();
        rest = rest.mid(at).trimmed();
    }
    return lines.join(QLatin1Char('\n'));
}

// The tries in the order they are preferred: one line a little smaller before more lines, lines
// broken where the label allows before the smallest single line, a word broken only as the last.
// The very last gives up the free room around the label.
struct Try {
    enum Shape { OneLine, NaturalBreaks, AnyBreaks } shape;
    qreal largest;
    qreal smallest;
    int margin;
};
constexpr Try kTries[] = {{Try::OneLine, kLabelPoints, 5.5, kLabelMargin},
                          {Try::NaturalBreaks, kLabelPoints, kSmallestLabelPoints, kLabelMargin},
                          {Try::OneLine, 5.0, kSmallestLabelPoints, kLabelMargin},
                          {Try::AnyBreaks, kLabelPoints, kSmallestLabelPoints, kLabelMargin},
                          {Try::AnyBreaks, kSmallestLabelPoints, kSmallestLabelPoints, 0}};

QString rgb(const QString& components) {
    return QStringLiteral("rgb(%1)").arg(components);
}

} // namespace

SoftKeyboardButCustom::SoftKeyboardButCustom(QWidget* parent)
    : QToolButton(parent), m_highlightedColor(QStringLiteral("#FF3135")),
      m_normalColor(QStringLiteral("#c3c3c3")),
      m_backgroundStyle(QStringLiteral("background-color:#4b4b4b;")), m_labelPoints(kLabelPoints) {
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    applyLook(false);
}

SoftKeyboardButCustom::~SoftKeyboardButCustom() = default;

void SoftKeyboardButCustom::setKeySize(int width, int height) {
    setFixedSize(width, height);
    m_keySize = QSize(width, height);
    fitLabel();
}

QFont SoftKeyboardButCustom::styledFont(qreal points) {
    // Measured in the font the key's style gives it, whatever the style makes of its weight.
    m_labelPoints = points;
    applyLook(m_highlighted);
    ensurePolished();
    return font();
}

void SoftKeyboardButCustom::fitLabel() {
    // A key keeps the text size of its row where its label fits; a small key with a long label (a
    // translated "Korean/English", the Japanese kana key) takes it on two lines or in smaller
    // letters, never cut.
    m_shownLabel = labelFor(m_keyDec, m_keyCharacter);
    m_labelPoints = kLabelPoints;
    if (m_keySize.isValid()) {
        const QString label = m_shownLabel;
        bool fitted = false;
        for (const Try& t : kTries) {
            const QSize room = m_keySize - QSize(2 * t.margin, 2 * t.margin);
            for (qreal points = t.largest; points >= t.smallest && !fitted; points -= 0.5) {
                const QFontMetrics metrics(styledFont(points));
                const QString layout = t.shape == Try::OneLine
                                           ? label
                                           : wrapped(label, metrics, room.width(), t.shape == Try::AnyBreaks);
                if (layout.isEmpty())
                    continue;
                const QSize needed = metrics.size(Qt::TextShowMnemonic, layout);
                if (needed.width() <= room.width() && needed.height() <= room.height()) {
                    m_shownLabel = layout;
                    m_labelPoints = points;
                    fitted = true;
                }
            }
            if (fitted)
                break;
        }
        if (!fitted)
            m_labelPoints = kSmallestLabelPoints;
    }
    // Read left to right whatever the language: a right-to-left program would show "1!" as "!1"
    // (the button's own direction does not reach its text).
    QStringList lines = m_shownLabel.split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (!line.isEmpty())
            line = QChar(0x202A) + line + QChar(0x202C);
    setText(lines.join(QLatin1Char('\n')));
    applyLook(m_highlighted);
}

QString SoftKeyboardButCustom::labelFor(int keyDec, const QString& keyCharacter) {
    QString label;
    switch (keyDec) {
    case 144:
    case 145:
        label = SoftKeyboardLayout::languageKeyName(keyDec);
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
    fitLabel();
}

void SoftKeyboardButCustom::setColors(const QString& textColor, const QString& accentColor,
                                      const QString& backgroundColor) {
    m_highlightedColor = rgb(accentColor);
    m_normalColor = rgb(textColor);
    m_backgroundStyle = QStringLiteral("background-color:%1;").arg(rgb(backgroundColor));
    applyLook(false);
}

void SoftKeyboardButCustom::setSelectedLook(bool on) {
    m_selected = on;
    applyLook(on);
}

void SoftKeyboardButCustom::applyLook(bool highlighted) {
    m_highlighted = highlighted;
    const QString text =
        highlighted ? textStyle(m_highlightedColor, QStringLiteral("1px solid %1").arg(m_highlightedColor),
                                m_labelPoints)
                    : textStyle(m_normalColor, QStringLiteral("0px solid #7F8386"), m_labelPoints);
    setStyleSheet(text + m_backgroundStyle);
}

void SoftKeyboardButCustom::changeEvent(QEvent* event) {
    QToolButton::changeEvent(event);
    // A key named in words of the language follows a switch of it at once.
    if (event->type() == QEvent::LanguageChange && !SoftKeyboardLayout::languageKeyName(m_keyDec).isEmpty())
        fitLabel();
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
