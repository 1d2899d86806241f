// The device page's arrow pop-up, one at a time: the tab buttons' tool-tips (below the button the
// mouse enters, gone when it leaves) and the profile menu.
#pragma once

#include "ArrowWidget.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

class DPagePopup : public QObject {
    Q_OBJECT
public:
    // The tab buttons in tab order (Key Custom, Light Setting, Macro, Performance); the pop-ups are
    // children of `page`.
    DPagePopup(QWidget* page, const QList<QWidget*>& tabButtons);

    ArrowWidget* popup() const { return m_popup; }
    // A new pop-up around `content` in place of the one shown; the caller places and shows it.
    ArrowWidget* replace(QWidget* content, int width, int height, int arrowPos);
    void showTabTip(int index);
    // The profile menu, its arrow pointing at the button that opened it.
    void showProfileMenu(QWidget* menu, QWidget* button);
    void hide();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Width of the arrow's base on the pop-up's edge.
    static constexpr int kArrowBase = 15;
    // Where the arrow sits on a pop-up of that width: as given, or mirrored in a right-to-left page.
    int mirrored(int popupWidth, int arrowPos) const;
    QWidget* m_page;
    QList<QWidget*> m_tabButtons;
    QPointer<ArrowWidget> m_popup;
};
