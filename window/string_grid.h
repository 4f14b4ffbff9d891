#pragma once

#include <QString>
#include <QTableView>

// A table of text cells addressed as (column, row). It keeps the text of every
// cell ever written, also of rows cut off by a lower row count.
class TStringGrid : public QTableView {
    Q_OBJECT

public:
    explicit TStringGrid(QWidget* parent = nullptr);

    [[nodiscard]] QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);

    [[nodiscard]] int RowCount() const;
    void SetRowCount(int rows);

    // Moves the text of an open in-place editor into its cell.
    void CommitEditor();
};
