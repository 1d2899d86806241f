#include "DLoginWidget.h"

#include "ui_DLoginWidget.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QIcon>
#include <QPropertyAnimation>

DLoginWidget::DLoginWidget(QWidget* parent) : QWidget(parent), ui(new Ui::DLoginWidget) {
    ui->setupUi(this);
    setFixedSize(300, 400);
    setWindowIcon(QIcon(QStringLiteral(":/images/dravikLogo.png")));
    setWindowOpacity(0);
}

DLoginWidget::~DLoginWidget() {
    delete ui;
}

void DLoginWidget::fadeOut() {
    auto* effect = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(effect);
    auto* animation = new QPropertyAnimation(effect, "opacity", this);
    animation->setDuration(100);
    animation->setStartValue(1.0);
    animation->setEndValue(0.0);
    animation->setEasingCurve(QEasingCurve::OutBack);
    connect(animation, &QPropertyAnimation::finished, this, &QWidget::hide);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void DLoginWidget::on_pushButton_Login_clicked() {
    emit sigLoginFinished(true);
}
