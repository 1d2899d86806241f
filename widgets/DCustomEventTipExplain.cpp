#include "DCustomEventTipExplain.h"
#include "NameElide.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

namespace {
const char* const kFamily = "Microsoft YaHei";

QLabel* makeLabel(const QString& text, const QString& name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFixedSize(200, 30);
    label->setAlignment(Qt::AlignCenter);
    return label;
}
} // namespace

DCustomEventTipExplain::DCustomEventTipExplain(QWidget* parent) : QWidget(parent) {
    m_title = makeLabel(QStringLiteral("A"), QStringLiteral("label_title"), this);
    m_subtitle = makeLabel(tr("Default"), QStringLiteral("label_subtitle"), this);
    m_detail = makeLabel(QStringLiteral("ABC666666CFK"), QStringLiteral("label_detail"), this);
    applyStyles();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->addWidget(m_title);
    layout->addWidget(m_subtitle);
    layout->addWidget(m_detail);
}

void DCustomEventTipExplain::applyStyles() {
    const QString style = QStringLiteral("color: rgb(%1); font: 75 %2pt \"%3\";");
    const QString colour = m_highlighted ? QStringLiteral("255,143,31") : QStringLiteral("245,245,245");
    const QString family = QLatin1String(kFamily);
    m_title->setStyleSheet(style.arg(colour).arg(kDetailPointSize).arg(family));
    m_detail->setStyleSheet(style.arg(colour).arg(m_detailPointSize).arg(family));
    // The subtitle keeps its own colour.
    m_subtitle->setStyleSheet(
        style.arg(QStringLiteral("245, 245, 245")).arg(m_subtitlePointSize).arg(family));
}

void DCustomEventTipExplain::setHighlighted(bool highlighted) {
    m_highlighted = highlighted;
    applyStyles();
}

void DCustomEventTipExplain::setData(QString title, QString subtitle, QString detail, bool normal) {
    const bool fn =
        title == QLatin1String("fn") || title == QLatin1String("Fn") || title == QLatin1String("FN");
    const Fitted shownSubtitle = fitText(subtitle, kSubtitlePointSize, m_subtitle->width());
    const Fitted shownDetail = fitDetail(detail);
    m_subtitlePointSize = shownSubtitle.pointSize;
    m_detailPointSize = shownDetail.pointSize;
    setHighlighted(fn || !normal);
    m_title->setText(title);
    m_subtitle->setText(shownSubtitle.text);
    m_detail->setText(shownDetail.text);
}

QFont DCustomEventTipExplain::detailFont(int pointSize) {
    return QFont(QLatin1String(kFamily), pointSize);
}

DCustomEventTipExplain::Fitted DCustomEventTipExplain::fitText(const QString& text, int pointSize,
                                                               int width) {
    for (int size = pointSize; size >= kSmallestPointSize; --size) {
        if (QFontMetrics(detailFont(size)).horizontalAdvance(text) < width) {
            return {text, size};
        }
    }
    // Qt elides only what is wider than the limit; a text of exactly the limit is elided too.
    const QFontMetrics smallest(detailFont(kSmallestPointSize));
    return {NameElide::atEnd(smallest, text, width - 1), kSmallestPointSize};
}

DCustomEventTipExplain::Fitted DCustomEventTipExplain::fitDetail(const QString& detail) {
    return fitText(detail, kDetailPointSize, kDetailWidth);
}
