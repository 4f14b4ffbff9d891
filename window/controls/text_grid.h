#pragma once

#include <QPointer>
#include <QString>
#include <QTableView>

class GridTexts;
class QLineEdit;

// A table of text cells addressed as (column, row). It keeps the text of every
// cell ever written, also of rows cut off by a lower row count.
//
// Seven columns; column 0 and row 0 are fixed (never edited, never scrolled)
// until the row count is set to 1 or less, which leaves one ordinary row and
// no fixed row for good. While the grid has the focus an in-place editor is
// open on the current cell; Tab and Shift+Tab leave the grid.
class TextGrid : public QTableView {
    Q_OBJECT

public:
    explicit TextGrid(QWidget* parent = nullptr);

    [[nodiscard]] QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);

    // Many writes in a row: the grid redraws once, when the last block ends.
    class UpdateBlock {
    public:
        explicit UpdateBlock(TextGrid& grid);
        ~UpdateBlock();
        UpdateBlock(const UpdateBlock&) = delete;
        UpdateBlock& operator=(const UpdateBlock&) = delete;

    private:
        GridTexts& texts_;
    };

    [[nodiscard]] int RowCount() const;
    void SetRowCount(int rows);
    [[nodiscard]] int FixedRows() const;


    // The current cell; only an ordinary (not fixed) cell can be made current.
    [[nodiscard]] int CurrentCol() const;
    [[nodiscard]] int CurrentRow() const;
    void SetCurrentCell(int col, int row);

    // Moves the text of an open in-place editor into its cell.
    void CommitEditor();

    // Names the columns 0 to 6 for screen readers.
    void SetColumnNames(const QStringList& names);

    // The open in-place editor, or null.
    [[nodiscard]] QLineEdit* Editor() const { return editor_; }

    static constexpr int ColWidths[] = {40, 57, 70, 78, 93, 67, 61};
    static constexpr int FixedRowHeight = 3;
    static constexpr int DefaultRowHeight = 24;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void ApplyFixedRows();
    void SyncEditor();
    [[nodiscard]] bool FocusInside() const;

    GridTexts* texts_;
    QPointer<QLineEdit> editor_;
    QWidget* corner_ = nullptr;
    bool leaving_ = false;
    bool mouseSelecting_ = false;
};
