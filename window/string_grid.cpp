#include "string_grid.h"

TStringGrid::TStringGrid(QWidget* parent) : QTableView(parent) {}
QString TStringGrid::Cell(int, int) const { return {}; }
void TStringGrid::SetCell(int, int, const QString&) {}
int TStringGrid::RowCount() const { return 0; }
void TStringGrid::SetRowCount(int) {}
void TStringGrid::CommitEditor() {}
