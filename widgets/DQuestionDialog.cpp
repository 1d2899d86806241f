#include "DQuestionDialog.h"

#include "DDialogShell.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kWidth = 420;
constexpr int kSideMargin = 24;
const QChar kBreak(0x200B); // zero-width space: a place a line may break, drawn as nothing

// A word wraps only at spaces, so a path or a long file name with none would run past the dialog's
// edge and be cut. Such a word gets places to break: after each '/' first, and where a part between
// them is still too wide, between any two characters (never inside one a user sees as a letter).
QString breakable(const QString& text, const QFontMetrics& metrics, int width) {
    QString out;
    out.reserve(text.size() + text.size() / 4);
    int wordStart = 0;
    const auto takeWord = [&](int end) {
        const QString word = text.mid(wordStart, end - wordStart);
        if (metrics.horizontalAdvance(word) <= width) {
            out += word;
            return;
        }
        int partStart = 0;
        while (partStart < word.size()) {
            int partEnd = word.indexOf(QLatin1Char('/'), partStart);
            partEnd = partEnd < 0 ? word.size() : partEnd + 1;
            const QString part = word.mid(partStart, partEnd - partStart);
            if (metrics.horizontalAdvance(part) <= width) {
                out += part;
            } else {
                QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, part);
                int from = 0;
                for (int at = letters.toNextBoundary(); at > 0; at = letters.toNextBoundary()) {
                    if (from > 0)
                        out += kBreak;
                    out += part.mid(from, at - from);
                    from = at;
                }
            }
            if (partEnd < word.size())
                out += kBreak;
            partStart = partEnd;
        }
    };
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i).isSpace()) {
            takeWord(i);
            out += text.at(i);
            wordStart = i + 1;
        }
    }
    takeWord(text.size());
    return out;
}

} // namespace

DQuestionDialog::DQuestionDialog(const QString& title, const QString& question, const QString& yesText,
                                 const QString& noText, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("DQuestionDialog"));
    setWindowTitle(title);
    setStyleSheet(QString::fromUtf8(
        "QLabel#label_Title{color: rgb(255, 143, 31); font: 75 13pt \"微软雅黑\";}"
        "QLabel#label_Question{color: rgb(175, 175, 175); font: 75 10pt \"微软雅黑\";}"
        "QPushButton#pushButton_Yes, QPushButton#pushButton_No{color: rgb(175, 175, 175);"
        " font: 75 10pt \"微软雅黑\"; background: transparent; border: 2px solid rgb(52, 52, 86);"
        " border-radius: 8px; padding: 0px 16px; min-height: 30px;}"
        "QPushButton#pushButton_Yes{color: rgb(255, 143, 31);}"
        "QPushButton#pushButton_Yes:hover, QPushButton#pushButton_No:hover,"
        " QPushButton#pushButton_Yes:focus, QPushButton#pushButton_No:focus"
        "{border-color: rgb(255, 143, 31);}"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kSideMargin, 16, kSideMargin, 20);
    column->setSpacing(14);
    m_title = new QLabel(title, this);
    m_title->setObjectName(QStringLiteral("label_Title"));
    column->addWidget(m_title);
    m_question = new QLabel(this);
    m_question->setObjectName(QStringLiteral("label_Question"));
    m_question->setWordWrap(true);
    // A file path in the question is shown as it is, never read as markup.
    m_question->setTextFormat(Qt::PlainText);
    m_question->ensurePolished();
    m_question->setText(breakable(question, m_question->fontMetrics(), kWidth - 2 * kSideMargin));
    m_question->setAccessibleName(question);
    column->addWidget(m_question);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch(1);
    m_yes = new QPushButton(yesText, this);
    m_yes->setObjectName(QStringLiteral("pushButton_Yes"));
    m_no = new QPushButton(noText, this);
    m_no->setObjectName(QStringLiteral("pushButton_No"));
    buttons->addWidget(m_yes);
    buttons->addWidget(m_no);
    column->addLayout(buttons);
    connect(m_yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_no, &QPushButton::clicked, this, &QDialog::reject);
    setYesDefault(false);

    // As tall as the question needs at the dialog's width.
    ensurePolished();
    const int height = column->totalHeightForWidth(kWidth);
    m_close = DDialogShell::setUp(this, QSize(kWidth, std::max(height, 150)));
    // Answered and read by whoever asked: the dialog lives as long as they keep it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowModality(Qt::WindowModal);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    placeClose();
}

void DQuestionDialog::placeClose() {
    DDialogShell::placeClose(m_close);
    // The title keeps clear of the close button at its end.
    m_title->setContentsMargins(isRightToLeft() ? 24 : 0, 0, isRightToLeft() ? 0 : 24, 0);
}

void DQuestionDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange && m_close != nullptr)
        placeClose();
}

void DQuestionDialog::setYesDefault(bool yes) {
    m_yes->setAutoDefault(false);
    m_no->setAutoDefault(false);
    m_yes->setDefault(yes);
    m_no->setDefault(!yes);
    (yes ? m_yes : m_no)->setFocus();
}

bool DQuestionDialog::ask() {
    return exec() == QDialog::Accepted;
}

void DQuestionDialog::paintEvent(QPaintEvent*) {
    DDialogShell::paintPanel(this);
}
