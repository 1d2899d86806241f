// What a page has opened over itself: arrow pop-ups, drop-down lists and menus, dialogs. A page
// whose subject goes away (another keyboard, profile or layer shown, or none) closes them together,
// so no answer given in them afterwards reaches what is shown then.
#pragma once

class QWidget;

namespace OpenPopups {

// Closes every shown pop-up window and dialog whose parent chain leads to `owner`: an arrow pop-up
// as a click elsewhere closes it (its owner is told), a list or menu as a click outside closes it,
// a dialog as cancelled (a modal one returns from its loop). Returns how many were closed.
int closeUnder(QWidget* owner);

// Whether any such window is shown.
bool anyUnder(const QWidget* owner);

} // namespace OpenPopups
