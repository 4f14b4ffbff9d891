#pragma once

#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTableView>

#include <functional>

#include "window/controls/text_grid_model.h"

class QAction;
class QLineEdit;

// A table of text cells addressed as (column, row). It keeps the text of every
// cell ever written, also of rows cut off by a lower row count.
//
// Seven columns; column 0 and row 0 are fixed (never edited, never scrolled)
// until the row count is set to 1 or less, which leaves one ordinary row and
// no fixed row for good. While the grid has the focus an in-place editor is
// open on the current cell; Tab and Shift+Tab leave the grid. The copy and
// paste keys pressed in the editor go to the shortcuts of the grid and its
// window first (the editor copies and pastes itself when none takes them).
class TextGrid : public QTableView {
    Q_OBJECT

public:
    explicit TextGrid(QWidget* parent = nullptr);

    [[nodiscard]] QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);
    // UTF-8 texts, as TextGridModel::CellUtf8 and SetCellUtf8.
    [[nodiscard]] std::string CellUtf8(int col, int row) const;
    void SetCellUtf8(int col, int row, std::string_view text);
    [[nodiscard]] TextGridModel::Rows AllTexts() const;

    // Many writes in a row: the grid redraws once, when the last block ends.
    class UpdateBlock {
    public:
        explicit UpdateBlock(TextGrid& grid);
        ~UpdateBlock();
        UpdateBlock(const UpdateBlock&) = delete;
        UpdateBlock& operator=(const UpdateBlock&) = delete;

    private:
        TextGridModel& texts_;
    };

    [[nodiscard]] int RowCount() const;
    void SetRowCount(int rows);
    [[nodiscard]] int FixedRows() const;
    // The highest row any cell was written in (0 when none).
    [[nodiscard]] int RowsHeld() const;

    // Empties every cell and sets the row count as on a new grid: the fixed
    // row is back, the current cell is the first ordinary cell.
    void Reset(int rows);

    // The current cell; only an ordinary (not fixed) cell can be made current.
    [[nodiscard]] int CurrentCol() const;
    [[nodiscard]] int CurrentRow() const;
    void SetCurrentCell(int col, int row);

    // Moves the text of an open in-place editor into its cell.
    void CommitEditor();
    // A cell's text as entered: what its open in-place editor holds, else the
    // cell's own text.
    [[nodiscard]] QString EnteredCell(int col, int row) const;

    // The selected cells' rectangle in (column, row), null when none is selected.
    [[nodiscard]] QRect SelectedCells() const;
    // More than one cell is selected.
    [[nodiscard]] bool HasBlock() const;

    // The entries of the context menu over the cells, asked for each time it
    // opens; over the in-place editor they follow its own, in "Команды".
    void SetMenuActions(std::function<QList<QAction*>()> actions);

    // Where an ordinary column (1 to 6) begins in the viewport; column 0 is
    // the vertical header.
    [[nodiscard]] int ColumnViewportLeft(int col) const { return columnViewportPosition(col - 1); }

    // Names the columns 0 to 6 for screen readers.
    void SetColumnNames(const QStringList& names);

    // The open in-place editor, or null.
    [[nodiscard]] QLineEdit* Editor() const { return editor_; }

    static constexpr int ColWidths[] = {40, 57, 70, 78, 93, 67, 61};
    static constexpr int FixedRowHeight = 3;
    static constexpr int DefaultRowHeight = 24;

signals:
    // An in-place editor was opened.
    void EditorOpened(QLineEdit* editor);
    // The text of the open in-place editor changed.
    void EditorTextChanged();
    // Cell texts were written or cleared, in shown or hidden rows.
    void CellsChanged();

protected:
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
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
    void TakeEditor(QLineEdit* editor);
    bool ShowEditorMenu(QLineEdit* editor, const QPoint& globalPos);

    TextGridModel* texts_;
    QPointer<QLineEdit> editor_;
    QWidget* corner_ = nullptr;
    bool leaving_ = false;
    bool mouseSelecting_ = false;
    std::function<QList<QAction*>()> menuActions_;
};
