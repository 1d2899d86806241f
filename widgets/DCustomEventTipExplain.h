#pragma once
#include <QFont>
#include <QWidget>

class QLabel;

// Three centred lines (title, subtitle, detail): the tip over a hovered key. Fn keys and keys that
// cannot be reassigned are shown in the orange highlight.
class DCustomEventTipExplain : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDetailWidth = 190;

    explicit DCustomEventTipExplain(QWidget* parent = nullptr);
    void setData(QString title, QString subtitle, QString detail, bool normal);
    void setHighlighted(bool highlighted);

    // The font the detail is measured in, and the detail as it is shown: elided at the right end
    // when it is kDetailWidth pixels or wider.
    static QFont detailFont();
    static QString fitDetail(const QString& detail);

private:
    QLabel* m_title = nullptr;
    QLabel* m_subtitle = nullptr;
    QLabel* m_detail = nullptr;
};
