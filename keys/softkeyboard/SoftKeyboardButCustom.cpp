#include "SoftKeyboardButCustom.h"
#include "NameElide.h"

#include "SoftKeyboardLayout.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

namespace {

// The row's text size, and the smallest a label is ever drawn in. The two are one: at 96 dpi 7 pt is
// a 9.3 px letter (a 4.6 px x-height in the bold face), the smallest at which the bold Cyrillic,
// Latin and Arabic letters of the labels keep their counters open and the CJK ones their strokes
// apart; a label shrunk below it (5 pt, 4.5 pt) read as grey smudges. A name too long for its key
// at this size is shown in its short form instead, the whole name in the key's tip.
constexpr qreal kLabelPoints = 7.0;
constexpr qreal kSmallestLabelPoints = kLabelPoints;
// Full-width brackets ("《》") fill only half of their em box each, so a pair written together meets
// in the middle and, at the row's size, their double strokes run into one lens-shaped blob. A label
// of them alone is drawn with the pair apart and as large as fits up to this size, where each
// bracket's two strokes stand apart.
constexpr qreal kBracketLabelPoints = 9.0;
// Room the key keeps free around its label, each side, while it can.
constexpr int kLabelMargin = 1;

QString textStyle(const QString& color, const QString& border, qreal points) {
    return QStringLiteral(
               "color:%1; font: 75 %3pt \"Microsoft YaHei\"; border-bottom: %2; border-radius:3px;")
        .arg(color, border, QString::number(points));
}

// A label as read: "&&" shows one ampersand.
QString unescaped(QString label) {
    return label.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

bool isNaturalBreak(const QString& label, int at) {
    return label.at(at - 1) == QLatin1Char('/') || label.at(at) == QLatin1Char(' ');
}

bool isWideBracket(QChar c, QChar::Category category) {
    return c.category() == category && (c.unicode() >= 0x3000 && c.unicode() <= 0x303F);
}

// A label of full-width brackets only (spaces aside).
bool isBracketLabel(const QString& label) {
    bool any = false;
    for (const QChar c : label) {
        if (c.isSpace())
            continue;
        if (!isWideBracket(c, QChar::Punctuation_Open) && !isWideBracket(c, QChar::Punctuation_Close))
            return false;
        any = true;
    }
    return any;
}

// A blank between a full-width opening bracket and the closing one written right after it.
QString bracketsApart(const QString& label) {
    QString out;
    for (int i = 0; i < label.size(); ++i) {
        out += label.at(i);
        if (i + 1 < label.size() && isWideBracket(label.at(i), QChar::Punctuation_Open) &&
            isWideBracket(label.at(i + 1), QChar::Punctuation_Close))
            out += QLatin1Char(' ');
    }
    return out;
}

// The label wrapped to a width: each line as long as fits, broken only after a slash or at a blank.
// Empty when it cannot be done.
QString wrapped(const QString& label, const QFontMetrics& metrics, int width) {
    QStringList lines;
    QString rest = label;
    while (!rest.isEmpty()) {
        if (metrics.size(Qt::TextShowMnemonic, rest).width() <= width) {
            lines << rest;
            break;
        }
        int natural = 0;
        for (int at = 1; at < rest.size(); ++at) {
            if (metrics.size(Qt::TextShowMnemonic, rest.left(at).trimmed()).width() > width)
                break;
            if (isNaturalBreak(rest, at))
                natural = at;
        }
        if (natural == 0)
            return QString();
        lines << rest.left(natural).trimmed();
        rest = rest.mid(natural).trimmed();
    }
    return lines.join(QLatin1Char('\n'));
}

// The room a layout takes: its lines' advance, or their ink where a bold or Arabic letter reaches
// past it.
QSize neededSize(const QFontMetrics& metrics, const QString& layout) {
    QSize needed = metrics.size(Qt::TextShowMnemonic, layout);
    for (const QString& line : layout.split(QLatin1Char('\n')))
        needed.setWidth(std::max(needed.width(), metrics.tightBoundingRect(unescaped(line)).width()));
    return needed;
}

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
    // A key shows its whole name where it fits at the row's size, on one line or broken after a
    // slash or at a blank; else its short form the same way ("Кор./англ." for the translated
    // "Korean/English"); the whole name is then in the key's tip. Never smaller than the row's
    // size, never cut.
    const QString whole = labelFor(m_keyDec, m_keyCharacter);
    const QString shortForm = shortLabelFor(m_keyDec);
    QStringList candidates{bracketsApart(whole)};
    if (!shortForm.isEmpty() && shortForm != whole)
        candidates << QString(shortForm).replace(QLatin1Char('&'), QStringLiteral("&&"));
    const qreal largest = isBracketLabel(whole) ? kBracketLabelPoints : kLabelPoints;
    m_shownLabel = candidates.constFirst();
    m_labelPoints = largest;
    if (m_keySize.isValid())
        m_shownLabel = fittedLabel(candidates, largest);
    // Read left to right whatever the language: a right-to-left program would show "1!" as "!1"
    // (the button's own direction does not reach its text).
    QStringList lines = m_shownLabel.split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (!line.isEmpty())
            line = QChar(0x202A) + line + QChar(0x202C);
    setText(lines.join(QLatin1Char('\n')));
    // The whole name for the pointer and for a screen reader, wherever the key shows less.
    const QString wholeRead = unescaped(whole);
    const bool shortened = QString(m_shownLabel).remove(QLatin1Char('\n')).remove(QLatin1Char(' ')) !=
                           QString(bracketsApart(whole)).remove(QLatin1Char(' '));
    setToolTip(shortened ? wholeRead : QString());
    setAccessibleName(wholeRead);
    applyLook(m_highlighted);
}

QString SoftKeyboardButCustom::fittedLabel(const QStringList& candidates, qreal largest) {
    enum Shape { OneLine, NaturalBreaks };
    for (const QString& label : candidates) {
        for (qreal points = largest; points >= kSmallestLabelPoints; points -= 0.5) {
            const QFontMetrics metrics(styledFont(points));
            for (int margin : {kLabelMargin, 0}) {
                const QSize room = m_keySize - QSize(2 * margin, 2 * margin);
                for (Shape shape : {OneLine, NaturalBreaks}) {
                    const QString layout = shape == OneLine ? label : wrapped(label, metrics, room.width());
                    if (layout.isEmpty())
                        continue;
                    const QSize needed = neededSize(metrics, layout);
                    if (needed.width() <= room.width() && needed.height() <= room.height())
                        return layout;
                }
            }
        }
    }
    // Nothing fits (a layout file's own long text): the whole name cut where the key ends, marked
    // so, at the smallest size.
    const QFontMetrics metrics(styledFont(kSmallestLabelPoints));
    const QString last = unescaped(candidates.constFirst());
    QString elided = NameElide::atEnd(metrics, last, m_keySize.width());
    while (NameElide::plain(elided).size() > 1 &&
           metrics.tightBoundingRect(elided).width() > m_keySize.width())
        elided = NameElide::atEnd(metrics, last, metrics.horizontalAdvance(elided) - 1);
    return elided.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString SoftKeyboardButCustom::shortLabelFor(int keyDec) {
    switch (keyDec) {
    case 144:
        //: The Korean/English key's label where "Korean/English" does not fit the small key.
        return QCoreApplication::translate("QObject", "Kor./Eng.");
    case 145:
        //: The Chinese key's label where "Chinese" does not fit the small key.
        return QCoreApplication::translate("QObject", "Chin.");
    case 136:
        // The Japanese kana key, "カタカナ/ひらかな" in the layout file: "かな" as printed on such keys.
        return QString::fromUtf8("かな");
    default:
        return QString();
    }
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
