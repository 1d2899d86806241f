#pragma once

#include <QWidget>

class QFrame;
class QLabel;

// One row of the firmware information: the firmware's title (the part after its first "-") over
// its version and build time.
class DFirwareInfoItem : public QWidget {
    Q_OBJECT

public:
    explicit DFirwareInfoItem(QWidget* parent = nullptr);

    void setInfo(const QString& title, const QString& text);

    QLabel* titleLabel() const { return label_HidInfo; }
    QLabel* textLabel() const { return label_DataTimeInfo; }

private:
    QFrame* frame = nullptr;
    QLabel* label_HidInfo = nullptr;
    QLabel* label_DataTimeInfo = nullptr;
};
