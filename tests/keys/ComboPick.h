// Choosing in a combo box as the user does, for the key-assignment tests.
#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

namespace keytest {

// The user's pick: the list opened, the pointer over an entry (the one already shown as well) and
// Enter pressed. (A click in the list right after it opened is taken as the end of the press that
// opened it.)
inline void pick(QComboBox* combo, int row) {
    ASSERT_NE(combo, nullptr);
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(view->isVisible());
    view->setCurrentIndex(combo->model()->index(row, 0));
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_FALSE(view->isVisible());
    ASSERT_EQ(combo->currentIndex(), row);
}

} // namespace keytest
