#include "window/report/print_dialog.h"

#include <QDateTime>
#include <QPrintDialog>
#include <QPrinter>

#include "line/report_content.h"

#include "window/report/report_sheet.h"

void PrintReportWithDialog(QWidget* parent, ReportContent content)
{
    QPrinter printer(QPrinter::HighResolution);
    SetUpReportPage(printer);
    printer.setDocName(QStringLiteral("Расчет линии питания"));

    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Печать"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    content.PrintedAt = PrintedAtText(QDateTime::currentDateTime());
    PrintReport(printer, content);
}
