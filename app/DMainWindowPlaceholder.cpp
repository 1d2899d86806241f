#include "DMainWindowPlaceholder.h"

#include <QCoreApplication>

DMainWindowPlaceholder::DMainWindowPlaceholder(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QCoreApplication::applicationName());
    resize(1280, 715);
}
