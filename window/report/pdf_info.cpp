#include "window/report/pdf_info.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "line/report/pdf_document_info.h"

QString SheetCreator()
{
    return QStringLiteral("line " LINE_VERSION);
}

QByteArray WithPdfAuthor(const QByteArray& pdf, const QString& author)
{
    return WithPdfInfo(pdf, {}, author);
}

QByteArray WithPdfInfo(const QByteArray& pdf, const QString& title, const QString& author)
{
    std::vector<PdfInfoEntry> entries;
    if (!title.isEmpty())
        entries.emplace_back("Title", title.toStdString());
    if (!author.isEmpty())
        entries.emplace_back("Author", author.toStdString());
    if (entries.empty())
        return pdf;
    const std::optional<std::string> updated =
        WithDocumentInfo(std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())), entries);
    return updated.has_value() ? QByteArray::fromStdString(*updated) : pdf;
}
