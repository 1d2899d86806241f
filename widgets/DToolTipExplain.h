#pragma once
#include <QWidget>

class QLabel;

// One centred line of light text: the usual content of an arrow pop-up tool-tip.
class DToolTipExplain : public QWidget {
    Q_OBJECT
public:
    explicit DToolTipExplain(QWidget* parent = nullptr);
    void setText(QString text);
    QString text() const;

private:
    QLabel* m_label = nullptr;
};
