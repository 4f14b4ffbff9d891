#pragma once

#include <QString>

class QWidget;

// Qt's file dialogs for job files, showing CSV files (when saving, *.line.csv
// first), and for the sheet's PDF. Each returns the path chosen, or empty when
// the user cancelled.

// Starts in folder.
QString AskJobFileToOpen(QWidget* parent, const QString& folder);

// Starts at start (a folder, or a file to suggest). A name typed without
// ".csv" gets ".line.csv", the job files' own; a name ending in ".csv" is
// kept. An existing file is replaced only when the user agrees.
QString AskJobFileToSave(QWidget* parent, const QString& start);

// The dialog for the sheet's PDF, starting at start (a file to suggest); a
// name typed without a suffix gets ".pdf".
QString AskPdfFileToSave(QWidget* parent, const QString& start);
