#pragma once

#include <QStringList>

#include "window/report/print_module.h"

class QWidget;
struct ReportContent;

// Qt's print dialog for the report, set to A4 portrait to begin with: the
// user prints it or, through the dialog, writes a PDF file, which gets the
// same document information as WriteReportPdf gives. The heading's time is
// the time of printing. Returns the PDF file written, else empty. Throws
// std::runtime_error when printing cannot start.
QString PrintReportWithDialog(QWidget* parent, ReportContent content);

// Qt's print preview of the report, dated when it opens, from which the user
// may print it too. Throws std::runtime_error when it cannot start or the
// sheet cannot be drawn.
void PreviewReportWithDialog(QWidget* parent, ReportContent content);

// Where the print module is looked for: beside the program, then where it is
// installed, relative to the program.
QStringList PrintModuleDirectories();

struct PrintModule {
    NewReportPrinter NewPrinter = nullptr;
    AskPrintDialog AskDialog = nullptr;
    ShowPrintPreview ShowPreview = nullptr;
    PrintedToPdfFile PdfFile = nullptr;
};

// The print module's functions, from the first of the directories that holds
// it. Throws std::runtime_error when none does.
PrintModule LoadPrintModule(const QStringList& directories);
