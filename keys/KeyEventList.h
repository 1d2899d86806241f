// The scrolling list of a radio-button page: its buttons in a grid of as many columns as their texts
// leave room for beside the scroll bar, in a view a whole number of rows high that scrolls a row at a
// time, so that no text runs under the bar and no row is ever shown cut.
#pragma once

#include <QVector>
#include <QWidget>

class QGridLayout;
class QScrollArea;

class KeyEventList : public QWidget {
    Q_OBJECT
public:
    explicit KeyEventList(QWidget* parent = nullptr);

    // What the buttons are children of.
    QWidget* contents() const { return m_contents; }
    QScrollArea* scrollArea() const { return m_area; }
    QGridLayout* grid() const { return m_grid; }
    // A button at its place in the page's design; where the texts are too wide for the design's
    // columns, the shown buttons follow one another in its order in fewer columns.
    void addButton(QWidget* button, int row, int column);
    // Lays the buttons out again for their present texts and the present writing direction.
    void arrange();

    int columns() const { return m_columns; }
    // Height of a row and the space below it.
    int rowPitch() const { return m_pitch; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Placed {
        QWidget* button;
        int row;
        int column;
    };
    // The cell of every shown button for the number of columns, {-1, -1} for a hidden one.
    QVector<QPoint> cells(int columns) const;
    int widthFor(int columns) const;
    int rowCount(int columns) const;
    // The tallest shown button and the spacing below it, in the buttons' own style.
    int measuredPitch() const;
    int designColumns() const;
    int barWidth() const;
    int textGap() const;
    // The view's height: the rows that fit in this widget's height, all of them when they do.
    void fitView();
    // Keeps the top of the view on the top of a row.
    void snapToRow(int value);

    QScrollArea* m_area = nullptr;
    QWidget* m_contents = nullptr;
    QGridLayout* m_grid = nullptr;
    QVector<Placed> m_placed;
    QVector<QPoint> m_cells;
    int m_columns = 0;
    int m_rows = 0;
    int m_pitch = 1;
};
