#pragma once

#include <QWidget>

namespace Ui {
class DLoginWidget;
}

// The start-up logo step. It is never shown: the login finishes at once and the main window follows.
class DLoginWidget : public QWidget {
    Q_OBJECT

public:
    explicit DLoginWidget(QWidget* parent = nullptr);
    ~DLoginWidget() override;

    // Fades the (invisible) widget out over 100 ms, then hides it.
    void fadeOut();

signals:
    void sigLoginFinished(bool ok);

public slots:
    void on_pushButton_Login_clicked();

private:
    Ui::DLoginWidget* ui;
};
