#pragma once

#include <QString>

struct ReportContent;

// Writes the report as an A4 PDF file. The PDF goes to a temporary file beside
// path, which takes path's place only once it is whole: on failure no PDF is
// left and a file already at path stays as it was. Returns the reason of a
// failure, or an empty text.
QString WriteReportPdf(const QString& path, const ReportContent& content);
