#pragma once

#include <QStringList>

#include "window/report/print_module.h"

class QWidget;
struct ReportContent;

// Qt's print dialog for the report, set to A4 portrait to begin with: the
// user prints it or, through the dialog, writes a PDF file. The heading's time
// is the time of printing. Throws std::runtime_error when printing cannot start.
void PrintReportWithDialog(QWidget* parent, ReportContent content);

// Where the print module is looked for: beside the program, then where it is
// installed, relative to the program.
QStringList PrintModuleDirectories();

struct PrintModule {
    NewReportPrinter NewPrinter = nullptr;
    AskPrintDialog AskDialog = nullptr;
};

// The print module's functions, from the first of the directories that holds
// it. Throws std::runtime_error when none does.
PrintModule LoadPrintModule(const QStringList& directories);
