#pragma once

class QWidget;
struct ReportContent;

// Qt's print dialog for the report, set to A4 portrait to begin with: the
// user prints it or, through the dialog, writes a PDF file. The heading's time
// is the time of printing. Throws std::runtime_error when printing cannot start.
void PrintReportWithDialog(QWidget* parent, ReportContent content);
