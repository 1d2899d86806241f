#pragma once

#include <QWidget>

// Stands where the main window goes until it exists: the window a later start brings forward.
class DMainWindowPlaceholder : public QWidget {
    Q_OBJECT

public:
    explicit DMainWindowPlaceholder(QWidget* parent = nullptr);
};
