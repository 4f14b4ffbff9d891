#include "window/report/print_dialog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QPagedPaintDevice>

#include <memory>
#include <stdexcept>
#include <string>

#include "line/report/report_content.h"
#include "line/report/report_title.h"
#include "line/text/file_name_from_title.h"

#include "window/file_io.h"
#include "window/report/pdf_info.h"
#include "window/report/report_sheet.h"

QStringList PrintModuleDirectories()
{
    const QDir program(QCoreApplication::applicationDirPath());
    QStringList directories{program.path()};
#ifdef LINE_PRINT_MODULE_PATH
    directories.append(QDir::cleanPath(program.filePath(QStringLiteral(LINE_PRINT_MODULE_PATH))));
#endif
    return directories;
}

PrintModule LoadPrintModule(const QStringList& directories)
{
    QString error = QStringLiteral("не найден");
    for (const QString& directory : directories) {
        // A loaded library stays loaded when its QLibrary goes.
        QLibrary library(QDir(directory).filePath(QStringLiteral("lineprint")));
        if (!library.load()) {
            if (QDir(directory).exists())
                error = library.errorString();
            continue;
        }
        const PrintModule module{
            reinterpret_cast<NewReportPrinter>(library.resolve(LINE_NEW_REPORT_PRINTER)),
            reinterpret_cast<AskPrintDialog>(library.resolve(LINE_ASK_PRINT_DIALOG)),
            reinterpret_cast<ShowPrintPreview>(library.resolve(LINE_SHOW_PRINT_PREVIEW)),
            reinterpret_cast<PrintedToPdfFile>(library.resolve(LINE_PRINTED_TO_PDF_FILE)),
        };
        if (module.NewPrinter != nullptr && module.AskDialog != nullptr && module.ShowPreview != nullptr &&
            module.PdfFile != nullptr)
            return module;
        error = library.errorString();
    }
    throw std::runtime_error(QStringLiteral("Печать недоступна: модуль печати %1.").arg(error).toStdString());
}

namespace {

// A printer for content, named so that the file Qt's dialog proposes to print
// to is a file's name, and set up for the sheet.
std::unique_ptr<QPagedPaintDevice> NewSheetPrinter(const PrintModule& module, const ReportContent& content)
{
    std::unique_ptr<QPagedPaintDevice> printer(
        module.NewPrinter(QString::fromStdString(FileNameFromTitle(DocumentTitle(content))), SheetCreator()));
    SetUpReportPage(*printer);
    return printer;
}

// The document information a PDF of content carries, as WriteReportPdf
// gives it, in the file Qt's printer wrote.
void AddDocumentInfo(const QString& file, const ReportContent& content)
{
    QFile printed(file);
    if (!printed.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Не удалось прочитать «%1».").arg(file).toStdString());
    const QByteArray pdf = printed.readAll();
    printed.close();
    const QByteArray informed = WithPdfInfo(pdf, QString::fromStdString(DocumentTitle(content)),
                                            QString::fromStdString(content.Title.DrawnUpBy).trimmed());
    if (informed == pdf)
        return;
    const QString error = WriteOutputFile(file, informed);
    if (!error.isEmpty())
        throw std::runtime_error(error.toStdString());
}

struct PreviewPainting {
    const ReportContent* Content = nullptr;
    std::string Error;
};

}  // namespace

QString PrintReportWithDialog(QWidget* parent, ReportContent content)
{
    const PrintModule module = LoadPrintModule(PrintModuleDirectories());
    const std::unique_ptr<QPagedPaintDevice> printer = NewSheetPrinter(module, content);
    if (!module.AskDialog(*printer, parent, QStringLiteral("Печать")))
        return {};
    content.PrintedAt = PrintedAtText(QDateTime::currentDateTime());
    PrintReport(*printer, content);
    QString file;
    if (!module.PdfFile(*printer, file))
        return {};
    AddDocumentInfo(file, content);
    return QFileInfo(file).absoluteFilePath();
}

void PreviewReportWithDialog(QWidget* parent, ReportContent content)
{
    const PrintModule module = LoadPrintModule(PrintModuleDirectories());
    const std::unique_ptr<QPagedPaintDevice> printer = NewSheetPrinter(module, content);
    content.PrintedAt = PrintedAtText(QDateTime::currentDateTime());
    PreviewPainting painting{&content, {}};
    // Drawn within Qt's signal: a failure is kept and thrown once the preview is closed.
    module.ShowPreview(
        *printer, parent, QStringLiteral("Предварительный просмотр"),
        [](QPagedPaintDevice& device, void* context) {
            auto& pages = *static_cast<PreviewPainting*>(context);
            try {
                PrintReport(device, *pages.Content);
            } catch (const std::exception& error) {
                pages.Error = error.what();
            }
        },
        &painting);
    if (!painting.Error.empty())
        throw std::runtime_error(painting.Error);
}
