#include "DDialogShell.h"

#include <QDialog>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "SeeThroughWindow.h"

QPushButton* DDialogShell::setUp(QDialog* dialog, const QSize& size) {
    dialog->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAttribute(Qt::WA_TranslucentBackground);
    dialog->setFixedSize(size);
    QPainterPath panel;
    panel.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), 12, 12);
    SeeThroughWindow::fitToShape(dialog, panel);

    auto* close = new QPushButton(dialog);
    close->setObjectName(QStringLiteral("pushButton_Close"));
    placeClose(close);
    close->setFocusPolicy(Qt::NoFocus);
    close->setStyleSheet(QStringLiteral(
        "QPushButton{border:none; border-image: url(:/images/mainpage/closeWindowDef.png);}"
        "QPushButton:hover, QPushButton:pressed{border-image: url(:/images/mainpage/closeWindowSel.png);}"));
    return close;
}

void DDialogShell::placeClose(QPushButton* close) {
    // Placed by hand, so not mirrored by Qt: at the leading corner's opposite, as the title bars of
    // the language's windows have it (top left in a right-to-left window).
    const QWidget* dialog = close->parentWidget();
    const int x = dialog->isRightToLeft() ? 20 : dialog->width() - 36;
    close->setGeometry(x, 16, 16, 16);
}

void DDialogShell::paintPanel(QWidget* widget) {
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(widget->rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    painter.fillPath(box, QColor(34, 34, 58));
    painter.setPen(QColor(52, 52, 86));
    painter.drawPath(box);
}
