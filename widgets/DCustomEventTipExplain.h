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
    // The detail's and the subtitle's design sizes, and the smallest a text that is too wide for
    // them is drawn in before it is elided.
    static constexpr int kDetailPointSize = 14;
    static constexpr int kSubtitlePointSize = 12;
    static constexpr int kSmallestPointSize = 8;

    explicit DCustomEventTipExplain(QWidget* parent = nullptr);
    void setData(QString title, QString subtitle, QString detail, bool normal);
    void setHighlighted(bool highlighted);

    // A text as a label of the tip shows it: in the largest size from pointSize down to
    // kSmallestPointSize in which it is narrower than width, so that a language whose words are
    // longer than the design's still reads whole; elided at the right end in the smallest size
    // only when even that is too narrow (a long macro name, a typed text).
    struct Fitted {
        QString text;
        int pointSize;
    };
    static Fitted fitText(const QString& text, int pointSize, int width);
    // The font the detail is measured in, and the detail as it is shown: narrower than
    // kDetailWidth pixels.
    static QFont detailFont(int pointSize = kDetailPointSize);
    static Fitted fitDetail(const QString& detail);

private:
    void applyStyles();

    QLabel* m_title = nullptr;
    QLabel* m_subtitle = nullptr;
    QLabel* m_detail = nullptr;
    bool m_highlighted = false;
    int m_subtitlePointSize = kSubtitlePointSize;
    int m_detailPointSize = kDetailPointSize;
};
