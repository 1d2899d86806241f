#include "DPageNotice.h"

#include "CbNotice.h"

#include <utility>

DPageNotice::DPageNotice(CbNotice* notice, std::function<QPoint()> position)
    : m_notice(notice), m_position(std::move(position)) {}

void DPageNotice::reshowNotice() {
    if (m_notice)
        m_notice->reshowNotice();
}

void DPageNotice::showNotice(QString text) {
    showNoticeAt(text, QPoint());
}

void DPageNotice::showNoticeAt(QString text, QPoint centre) {
    if (!m_notice)
        return;
    m_notice->showNoticeAt(text, centre.isNull() && m_position ? m_position() : centre);
}
