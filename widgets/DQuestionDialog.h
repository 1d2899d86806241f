#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// A yes-or-no question over a window of the program, in the look of its dialogs (DDialogShell): a
// title, the question, an agreeing and a refusing button. Only the agreeing button says yes: the
// refusing one, Escape and the close button say no.
class DQuestionDialog : public QDialog {
    Q_OBJECT
public:
    DQuestionDialog(const QString& title, const QString& question, const QString& yesText,
                    const QString& noText, QWidget* parent);

    // Whether Enter presses the agreeing button rather than the refusing one (the default).
    void setYesDefault(bool yes);
    // Shows the question until it is answered; true when the user agreed.
    bool ask();

    QLabel* questionLabel() const { return m_question; }
    QPushButton* yesButton() const { return m_yes; }
    QPushButton* noButton() const { return m_no; }
    QPushButton* closeButton() const { return m_close; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void placeClose();

    QLabel* m_title = nullptr;
    QLabel* m_question = nullptr;
    QPushButton* m_yes = nullptr;
    QPushButton* m_no = nullptr;
    QPushButton* m_close = nullptr;
};
