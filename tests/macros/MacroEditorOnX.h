#pragma once
#include "DMacroPage.h"

#include <QByteArray>
#include <QPoint>
#include <QTest>

// The editor on its own on the private X server, at a place on the screen, on a macro file; kept
// when it closes, for the test to look at. False when it was never exposed.
inline bool showEditorOnX(DMacroPage& page, const QByteArray& file, QPoint at = QPoint(40, 40)) {
    page.setAttribute(Qt::WA_DeleteOnClose, false);
    page.setMacroFilePath(file.constData());
    page.move(at);
    page.show();
    return QTest::qWaitForWindowExposed(&page, 20000);
}
