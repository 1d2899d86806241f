#include "KeyEventList.h"

#include "KeyPageStyles.h"

#include <QEvent>
#include <QGridLayout>
#include <QMap>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int kSpacing = 6;

} // namespace

KeyEventList::KeyEventList(QWidget* parent) : QWidget(parent) {
    // Set before the scroll area is made: set later, it did not reach the area's bar.
    setStyleSheet(KeyPageStyles::scrollBar());
    // The view is placed by hand at a whole number of rows; no layout of this widget would allow that.
    m_area = new QScrollArea(this);
    m_area->setObjectName(QStringLiteral("scrollArea"));
    m_area->setFrameShape(QFrame::NoFrame);
    m_area->setWidgetResizable(true);
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_contents = new QWidget;
    m_contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    m_contents->setStyleSheet(
        QStringLiteral("#scrollAreaWidgetContents{background-color: rgb(26, 27, 49);}"));
    m_grid = new QGridLayout(m_contents);
    m_grid->setSpacing(kSpacing);
    m_area->setWidget(m_contents);
    // Dragging the bar lands on a row as well as the arrows and the wheel do.
    connect(m_area->verticalScrollBar(), &QScrollBar::valueChanged, this, &KeyEventList::snapToRow);
}

void KeyEventList::addButton(QWidget* button, int row, int column) {
    m_placed.append({button, row, column});
    m_columns = 0;
}

int KeyEventList::designColumns() const {
    int n = 1;
    for (const Placed& p : m_placed)
        n = std::max(n, p.column + 1);
    return n;
}

QVector<QPoint> KeyEventList::cells(int columns) const {
    QVector<QPoint> out;
    const bool asDesigned = columns >= designColumns();
    // A designed row whose buttons are all hidden takes no place: the rows below move up, so the
    // list's rows stay one pitch apart.
    QMap<int, int> rowOf;
    for (const Placed& p : m_placed)
        if (!p.button->isHidden())
            rowOf.insert(p.row, 0);
    int shownRow = 0;
    for (auto it = rowOf.begin(); it != rowOf.end(); ++it)
        it.value() = shownRow++;
    int next = 0;
    for (const Placed& p : m_placed) {
        if (p.button->isHidden()) {
            out.append(QPoint(-1, -1));
        } else if (asDesigned) {
            out.append(QPoint(p.column, rowOf.value(p.row)));
        } else {
            out.append(QPoint(next % columns, next / columns));
            ++next;
        }
    }
    return out;
}

int KeyEventList::widthFor(int columns) const {
    const QVector<QPoint> at = cells(columns);
    QVector<int> widths(columns, 0);
    for (int i = 0; i < m_placed.size(); ++i)
        if (at[i].x() >= 0)
            widths[at[i].x()] = std::max(widths[at[i].x()], m_placed[i].button->sizeHint().width());
    int total = 0, used = 0;
    for (int w : widths) {
        total += w;
        used += w > 0;
    }
    return total + kSpacing * std::max(0, used - 1) + textGap();
}

int KeyEventList::rowCount(int columns) const {
    int rows = 0;
    for (const QPoint& c : cells(columns))
        rows = std::max(rows, c.y() + 1);
    return rows;
}

int KeyEventList::barWidth() const {
    return m_area->verticalScrollBar()->sizeHint().width();
}

int KeyEventList::textGap() const {
    return kSpacing;
}

int KeyEventList::measuredPitch() const {
    int rowHeight = 1;
    for (const Placed& p : m_placed) {
        p.button->ensurePolished();
        if (!p.button->isHidden())
            rowHeight = std::max(rowHeight, p.button->sizeHint().height());
    }
    return rowHeight + kSpacing;
}

void KeyEventList::arrange() {
    m_pitch = measuredPitch();
    // The bar's side of the texts keeps a gap: the left when the writing runs right to left.
    const bool rightToLeft = isRightToLeft();
    m_grid->setContentsMargins(rightToLeft ? textGap() : 0, 0, rightToLeft ? 0 : textGap(), 0);
    // Measured against the room beside the bar, shown or not, so that the columns do not change as
    // the list is made taller or shorter.
    const int room = width() - barWidth();
    int columns = designColumns();
    while (columns > 1 && widthFor(columns) > room)
        --columns;
    const QVector<QPoint> at = cells(columns);
    if (columns != m_columns || at != m_cells) {
        for (const Placed& p : m_placed)
            m_grid->removeWidget(p.button);
        for (int i = 0; i < m_placed.size(); ++i)
            if (at[i].x() >= 0)
                m_grid->addWidget(m_placed[i].button, at[i].y(), at[i].x());
        m_columns = columns;
        m_cells = at;
        updateGeometry();
    }
    m_rows = rowCount(columns);
    m_area->verticalScrollBar()->setSingleStep(m_pitch);
    fitView();
}

void KeyEventList::fitView() {
    const int all = m_rows * m_pitch - kSpacing;
    // Rows as tall as their texts: the view would otherwise squeeze them to their style's minimum
    // before it scrolls, cutting the texts and making the rows shorter than the steps.
    m_contents->setMinimumHeight(all);
    const int shown = std::clamp((height() + kSpacing) / m_pitch, 1, std::max(1, m_rows));
    m_area->setGeometry(0, 0, width(), shown >= m_rows ? all : shown * m_pitch - kSpacing);
    snapToRow(m_area->verticalScrollBar()->value());
}

void KeyEventList::snapToRow(int value) {
    QScrollBar* bar = m_area->verticalScrollBar();
    const int row = (value + m_pitch / 2) / m_pitch * m_pitch;
    const int snapped = std::min(row, bar->maximum());
    if (snapped != value)
        bar->setValue(snapped);
}

QSize KeyEventList::sizeHint() const {
    const int columns = m_columns > 0 ? m_columns : designColumns();
    return QSize(widthFor(columns) + barWidth(), rowCount(columns) * measuredPitch() - kSpacing);
}

QSize KeyEventList::minimumSizeHint() const {
    return QSize(0, 2 * measuredPitch() - kSpacing);
}

void KeyEventList::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange();
}

void KeyEventList::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    arrange();
}

void KeyEventList::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange || event->type() == QEvent::FontChange)
        arrange();
}
