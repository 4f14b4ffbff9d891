#pragma once

// The interface of the print module: the one part of the program that needs
// Qt PrintSupport, built as a library of its own and loaded the first time
// the user prints, so that starting the program does not load PrintSupport.

class QPagedPaintDevice;
class QString;
class QWidget;

#if defined(_WIN32)
#define LINE_PRINT_MODULE_EXPORT __declspec(dllexport)
#else
#define LINE_PRINT_MODULE_EXPORT __attribute__((visibility("default")))
#endif

// A new high-resolution printer for a document of the given name and
// creator (the program, in a PDF file's information), which the caller deletes.
using NewReportPrinter = QPagedPaintDevice* (*)(const QString& documentName, const QString& creator);
#define LINE_NEW_REPORT_PRINTER "LineNewReportPrinter"

// Qt's print dialog with the given caption for a printer from
// NewReportPrinter; true once the user accepts it.
using AskPrintDialog = bool (*)(QPagedPaintDevice& printer, QWidget* parent, const QString& caption);
#define LINE_ASK_PRINT_DIALOG "LineAskPrintDialog"

// Draws the pages on device; context is the caller's own.
using PaintPages = void (*)(QPagedPaintDevice& device, void* context);

// Qt's print preview with the given caption for a printer from
// NewReportPrinter: paint draws the pages whenever the preview or its
// printing asks for them. Returns once the user closes it.
using ShowPrintPreview = void (*)(QPagedPaintDevice& printer, QWidget* parent, const QString& caption, PaintPages paint,
                                  void* context);
#define LINE_SHOW_PRINT_PREVIEW "LineShowPrintPreview"

// Whether the printer printed to a PDF file (the print dialog's "print to
// file"), then named in file.
using PrintedToPdfFile = bool (*)(QPagedPaintDevice& printer, QString& file);
#define LINE_PRINTED_TO_PDF_FILE "LinePrintedToPdfFile"
