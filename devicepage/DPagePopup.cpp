#include "DPagePopup.h"

#include "ArrowWidget.h"
#include "DToolTipExplain.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

DPagePopup::DPagePopup(QWidget* page, const QList<QWidget*>& tabButtons)
    : QObject(page), m_page(page), m_tabButtons(tabButtons) {
    for (QWidget* button : m_tabButtons)
        button->installEventFilter(this);
}

bool DPagePopup::eventFilter(QObject* watched, QEvent* event) {
    // Compared as objects, never cast: the filter also hears a button whose destruction is under way.
    int index = -1;
    for (int i = 0; i < m_tabButtons.size() && index < 0; ++i)
        if (m_tabButtons.at(i) == watched)
            index = i;
    if (index >= 0) {
        if (event->type() == QEvent::Enter)
            showTabTip(index);
        else if (event->type() == QEvent::Leave)
            hide();
    }
    return QObject::eventFilter(watched, event);
}

ArrowWidget* DPagePopup::replace(QWidget* content, int width, int height, int arrowPos) {
    if (m_popup)
        m_popup->deleteLater();
    auto* popup = new ArrowWidget(1, m_page);
    popup->setWidgetSize(width, height);
    popup->setArrowPos(arrowPos);
    popup->setContentWidget(content);
    m_popup = popup;
    return popup;
}

void DPagePopup::showTabTip(int index) {
    // The texts belong to the device page in the catalogues.
    static const char* const texts[] = {
        QT_TRANSLATE_NOOP("DDevicePage", "Key Custom"), QT_TRANSLATE_NOOP("DDevicePage", "Light Setting"),
        QT_TRANSLATE_NOOP("DDevicePage", "Macro"), QT_TRANSLATE_NOOP("DDevicePage", "Performance")};
    if (index < 0 || index >= m_tabButtons.size())
        return;
    auto* text = new DToolTipExplain;
    const int width = 230;
    const int arrowPos = mirrored(width, 30);
    ArrowWidget* popup = replace(text, width, 70, arrowPos);
    QWidget* button = m_tabButtons.at(index);
    const QPoint bottomCentre = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
    popup->move(bottomCentre - QPoint(arrowPos + kArrowBase / 2 + 1, button->height() + 74));
    text->setText(QCoreApplication::translate("DDevicePage", texts[index]));
    popup->show();
}

void DPagePopup::showProfileMenu(QWidget* menu, QWidget* button) {
    const int width = 160;
    const int arrowPos = mirrored(width, 120);
    ArrowWidget* popup = replace(menu, width, 180, arrowPos);
    const QPoint bottomCentre = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
    popup->move(bottomCentre - QPoint(arrowPos + kArrowBase / 2, 206));
    popup->show();
    popup->activateWindow();
}

int DPagePopup::mirrored(int popupWidth, int arrowPos) const {
    // A pop-up reaches from its control towards the middle of the page; in a right-to-left page the
    // controls sit mirrored, so the pop-up reaches the other way.
    return m_page->isRightToLeft() ? popupWidth - arrowPos - kArrowBase : arrowPos;
}

void DPagePopup::hide() {
    if (m_popup)
        m_popup->hide();
}
