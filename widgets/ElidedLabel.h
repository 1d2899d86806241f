#pragma once
#include <QLabel>

// A one-line label for a name a user or a keyboard gave (a macro, a custom light, a keyboard model):
// a name wider than the label ends in an ellipsis and is whole in the label's tip; one that fits
// is shown as it is, with no tip. Its size hint is the whole name's, its minimum a few letters, so
// a layout gives it the room there is rather than the room the name would like.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void setFullText(const QString& text);
    QString fullText() const { return m_full; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void elide();

    QString m_full;
};
