#include "window/report/print_module.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

extern "C" LINE_PRINT_MODULE_EXPORT QPagedPaintDevice* LineNewReportPrinter(const QString& documentName,
                                                                            const QString& creator)
{
    auto* printer = new QPrinter(QPrinter::HighResolution);
    printer->setDocName(documentName);
    printer->setCreator(creator);
    return printer;
}

extern "C" LINE_PRINT_MODULE_EXPORT bool LineAskPrintDialog(QPagedPaintDevice& printer, QWidget* parent,
                                                            const QString& caption)
{
    QPrintDialog dialog(&static_cast<QPrinter&>(printer), parent);
    dialog.setWindowTitle(caption);
    return dialog.exec() == QDialog::Accepted;
}

extern "C" LINE_PRINT_MODULE_EXPORT void LineShowPrintPreview(QPagedPaintDevice& printer, QWidget* parent,
                                                              const QString& caption, PaintPages paint, void* context)
{
    QPrintPreviewDialog dialog(&static_cast<QPrinter&>(printer), parent);
    dialog.setWindowTitle(caption);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                     [paint, context](QPrinter* pages) { paint(*pages, context); });
    dialog.exec();
}

extern "C" LINE_PRINT_MODULE_EXPORT bool LinePrintedToPdfFile(QPagedPaintDevice& printer, QString& file)
{
    const auto& printed = static_cast<const QPrinter&>(printer);
    if (printed.outputFormat() != QPrinter::PdfFormat || printed.outputFileName().isEmpty())
        return false;
    file = printed.outputFileName();
    return true;
}
