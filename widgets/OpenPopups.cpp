#include "OpenPopups.h"

#include "ArrowWidget.h"

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace {

// A pop-up is a window of its own: the owner is found up the parent chain, not the window's.
bool ownedBy(const QObject* object, const QObject* owner) {
    for (const QObject* o = object; o != nullptr; o = o->parent())
        if (o == owner)
            return true;
    return false;
}

QList<QPointer<QDialog>> shownDialogs(const QWidget* owner) {
    QList<QPointer<QDialog>> out;
    for (QDialog* dialog : owner->findChildren<QDialog*>())
        if (dialog->isVisible())
            out.append(dialog);
    return out;
}

} // namespace

namespace OpenPopups {

int closeUnder(QWidget* owner) {
    if (owner == nullptr)
        return 0;
    int closed = 0;
    // Lists and menus stand on top of everything else and hold the mouse: they go first, the
    // topmost before the one it came from.
    while (QWidget* popup = QApplication::activePopupWidget()) {
        if (!ownedBy(popup, owner))
            break;
        popup->close();
        ++closed;
        if (QApplication::activePopupWidget() == popup)
            break; // refused to close: never loop on it
    }
    // The newest dialog first: one opened from another is answered before the one under it. One
    // may close another on its way (an arrow pop-up hides itself when it loses the activation).
    const QList<QPointer<QDialog>> dialogs = shownDialogs(owner);
    for (auto it = dialogs.crbegin(); it != dialogs.crend(); ++it) {
        QDialog* dialog = *it;
        if (dialog == nullptr || !dialog->isVisible())
            continue;
        if (auto* arrow = qobject_cast<ArrowWidget*>(dialog))
            arrow->dismiss();
        else
            dialog->reject();
    }
    for (const QPointer<QDialog>& dialog : dialogs)
        if (dialog == nullptr || !dialog->isVisible())
            ++closed;
    return closed;
}

bool anyUnder(const QWidget* owner) {
    if (owner == nullptr)
        return false;
    QWidget* popup = QApplication::activePopupWidget();
    return (popup != nullptr && ownedBy(popup, owner)) || !shownDialogs(owner).isEmpty();
}

} // namespace OpenPopups
