#include "DCustomEventTipExplain.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

namespace {
const char* const kFamily = "Microsoft YaHei";

QLabel* makeLabel(const QString& text, const QString& name, const QString& style, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFixedSize(200, 30);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(style);
    return label;
}
} // namespace

DCustomEventTipExplain::DCustomEventTipExplain(QWidget* parent) : QWidget(parent) {
    m_title =
        makeLabel(QStringLiteral("A"), QStringLiteral("label_title"),
                  QStringLiteral("color: rgb(245, 245, 245); font: 75 14pt \"Microsoft YaHei\";"), this);
    m_subtitle =
        makeLabel(tr("Default"), QStringLiteral("label_subtitle"),
                  QStringLiteral("color: rgb(245, 245, 245); font: 75 12pt \"Microsoft YaHei\";"), this);
    m_detail =
        makeLabel(QStringLiteral("ABC666666CFK"), QStringLiteral("label_detail"),
                  QStringLiteral("color: rgb(245, 245, 245); font: 75 14pt \"Microsoft YaHei\";"), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->addWidget(m_title);
    layout->addWidget(m_subtitle);
    layout->addWidget(m_detail);
}

void DCustomEventTipExplain::setHighlighted(bool highlighted) {
    const QString style = QStringLiteral("color: rgb(%2); font: 75 14pt \"%1\";")
                              .arg(QLatin1String(kFamily), highlighted ? QStringLiteral("255,143,31")
                                                                       : QStringLiteral("245,245,245"));
    m_title->setStyleSheet(style);
    m_detail->setStyleSheet(style);
}

void DCustomEventTipExplain::setData(QString title, QString subtitle, QString detail, bool normal) {
    const bool fn =
        title == QLatin1String("fn") || title == QLatin1String("Fn") || title == QLatin1String("FN");
    setHighlighted(fn || !normal);
    m_title->setText(title);
    m_subtitle->setText(subtitle);
    m_detail->setText(fitDetail(detail));
}

QFont DCustomEventTipExplain::detailFont() {
    return QFont(QLatin1String(kFamily), 14);
}

QString DCustomEventTipExplain::fitDetail(const QString& detail) {
    const QFontMetrics metrics(detailFont());
    if (metrics.horizontalAdvance(detail) >= kDetailWidth) {
        // Qt elides only what is wider than the limit; a detail of exactly the limit is elided too.
        return metrics.elidedText(detail, Qt::ElideRight, kDetailWidth - 1);
    }
    return detail;
}
