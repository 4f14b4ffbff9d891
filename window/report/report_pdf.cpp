#include "window/report/report_pdf.h"

#include <QCoreApplication>
#include <QPdfWriter>
#include <QSaveFile>

#include <exception>

#include "window/report/report_sheet.h"

QString WriteReportPdf(const QString& path, const ReportContent& content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    try {
        QPdfWriter writer(&file);
        SetUpReportPage(writer);
        writer.setTitle(QStringLiteral("Расчет линии питания"));
        writer.setCreator(QCoreApplication::applicationName());
        PrintReport(writer, content);
    } catch (const std::exception& error) {
        file.cancelWriting();
        return QString::fromUtf8(error.what());
    }
    if (!file.commit())
        return file.errorString();
    return {};
}
