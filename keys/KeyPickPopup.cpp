#include "KeyPickPopup.h"

#include "ArrowWidget.h"
#include "DDataManager.h"
#include "DVirtualKeyboardTool.h"
#include "SoftKeyboardLayout.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

constexpr int kArrowPos = 350;
constexpr int kLeftOfField = kArrowPos + 7; // the arrow's tip
constexpr int kAboveField = 375;
// The arrow stays on the straight part of the body's bottom edge.
constexpr int kArrowMin = 25;
constexpr int kArrowMax = KeyPickPopup::width - 45;

} // namespace

KeyPickPopup::KeyPickPopup(int mode, QWidget* page) : QObject(page), m_mode(mode) {
    // The pages name the keys and capture them by the tables a built keyboard publishes; until one
    // is built, the shipped layout's stand (the keyboards build from that same file).
    DDataManager* data = DDataManager::getInstance();
    if (data->getVkToHidMap().isEmpty())
        SoftKeyboardLayout::publishShipped(data);
    m_popup = new ArrowWidget(1, page);
    connect(m_popup, &ArrowWidget::sigArrowWidgetHide, this, &KeyPickPopup::sigHidden);
    m_popup->setWindowOpacity(1.0);
    m_popup->setWidgetSize(width, height);
    m_popup->setArrowPos(kArrowPos);
}

DVirtualKeyboardTool* KeyPickPopup::keyboard() {
    // Built when first needed: its hundred-odd keys, each with a style of its own, hold about a
    // megabyte that a user who never remaps a key never needs.
    if (m_keyboard == nullptr) {
        m_keyboard = new DVirtualKeyboardTool(m_mode, m_popup->parentWidget());
        m_keyboard->setWindowOpacity(1.0);
        connect(m_keyboard, &DVirtualKeyboardTool::sigSoftKeyboardClicked_VirtualKB, this,
                &KeyPickPopup::keyClicked);
        m_popup->setContentWidget(m_keyboard);
    }
    return m_keyboard;
}

bool KeyPickPopup::isShown() const {
    return m_popup->getShowStatus();
}

void KeyPickPopup::setShown(bool shown) {
    m_popup->setShowStatus(shown);
}

KeyPickPopup::Placement KeyPickPopup::place(const QPoint& fieldBottomMiddle, const QRect& available,
                                            Qt::LayoutDirection direction) {
    // A right-to-left page has its field mirrored, so the pop-up reaches the other way from it.
    const int leftOfField = direction == Qt::RightToLeft ? width - kLeftOfField : kLeftOfField;
    QPoint topLeft = fieldBottomMiddle - QPoint(leftOfField, kAboveField);
    if (available.isValid()) {
        // Right and bottom edges first, so a screen smaller than the pop-up keeps its top left.
        topLeft.setX(qMin(topLeft.x(), available.right() + 1 - width));
        topLeft.setY(qMin(topLeft.y(), available.bottom() + 1 - height));
        topLeft.setX(qMax(topLeft.x(), available.left()));
        topLeft.setY(qMax(topLeft.y(), available.top()));
    }
    const int arrowPos = qBound(kArrowMin, fieldBottomMiddle.x() - topLeft.x() - 7, kArrowMax);
    return {topLeft, arrowPos};
}

void KeyPickPopup::openAbove(QWidget* field) {
    const QPoint anchor = field->mapToGlobal(QPoint(field->width() / 2, field->height()));
    QScreen* screen = QGuiApplication::screenAt(anchor);
    if (screen == nullptr)
        screen = field->screen();
    QRect available = screen ? screen->availableGeometry() : QRect();
    // Inside the program's window where it is wide enough, so the pop-up hangs past none of its edges.
    const QRect window = field->window()->frameGeometry();
    if (window.width() >= width && (!available.isValid() || available.intersects(window)))
        available = available.isValid() ? available.intersected(window) : window;
    const Placement p = place(anchor, available, field->layoutDirection());
    if (p.arrowPos != m_popup->arrowPos())
        m_popup->setArrowPos(p.arrowPos);
    keyboard();
    m_popup->move(p.topLeft);
    m_popup->show();
    m_popup->activateWindow();
}

void KeyPickPopup::hide() {
    m_popup->setShowStatus(false);
    m_popup->hide();
}
