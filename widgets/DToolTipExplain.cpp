#include "DToolTipExplain.h"

#include <QLabel>
#include <QVBoxLayout>

DToolTipExplain::DToolTipExplain(QWidget* parent) : QWidget(parent) {
    m_label = new QLabel(QStringLiteral("ABC66666666666"), this);
    m_label->setObjectName(QStringLiteral("label_tip"));
    m_label->setMinimumHeight(40);
    m_label->setStyleSheet(QStringLiteral(
        "border: 0px solid rgb(46, 47, 80); color: rgb(245, 245, 245); font: 75 14pt \"Microsoft YaHei\";"
        " padding: 0px 10px;"));
    m_label->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);
}

void DToolTipExplain::setText(QString text) {
    m_label->setText(text);
}

QString DToolTipExplain::text() const {
    return m_label->text();
}
