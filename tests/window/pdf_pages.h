#pragma once

// A PDF file as the poppler tools read it: its text, the boxes of its words and
// its pages rendered as pictures.

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>

struct PdfWord {
    QString Text;
    int Page = 0;  // 0-based
    QRectF Box;    // in points from the page's top-left corner
};

inline QByteArray RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

// The text, page by page (pages end with a form feed); -layout keeps the
// columns of a line on one line.
inline QString PdfText(const QString& path, bool layout = false)
{
    QStringList arguments;
    if (layout)
        arguments << QStringLiteral("-layout");
    arguments << path << QStringLiteral("-");
    return QString::fromUtf8(RunTool(QStringLiteral("pdftotext"), arguments));
}

// The PDF's document information as pdfinfo prints it: "Title", "Pages", …
inline QString PdfInfo(const QString& pdf, const QString& key)
{
    const QStringList lines = QString::fromUtf8(RunTool(QStringLiteral("pdfinfo"), {pdf})).split(u'\n');
    for (const QString& line : lines) {
        if (line.startsWith(key + u':'))
            return line.mid(key.size() + 1).trimmed();
    }
    return {};
}

// What "qpdf --check" finds wrong with the file: empty when it finds it sound.
inline QString QpdfProblems(const QString& pdf)
{
    QProcess check;
    check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
    if (!check.waitForFinished(60000))
        return QStringLiteral("qpdf did not finish");
    return check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0
               ? QString()
               : QString::fromUtf8(check.readAllStandardOutput() + check.readAllStandardError());
}

// Every run of white space as one space, so that wrapped text reads as one line.
inline QString Simplified(const QString& text)
{
    return text.simplified();
}

inline QList<PdfWord> PdfWords(const QString& path)
{
    const QString html =
        QString::fromUtf8(RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")}));
    static const QRegularExpression tag(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<PdfWord> words;
    int page = -1;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        words.append({m.captured(5), page,
                      QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                             QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return words;
}

// Every page rendered at dpi into dir.
inline QList<QImage> PdfPageImages(const QString& path, int dpi, const QDir& dir)
{
    const QString prefix = dir.filePath(QStringLiteral("page"));
    RunTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), path, prefix});
    QList<QImage> pages;
    const QStringList files = dir.entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        pages.append(QImage(dir.filePath(file)).convertToFormat(QImage::Format_RGB32));
    return pages;
}

// How many pixels of the image's rectangle satisfy the test.
template <typename Test>
int CountPixels(const QImage& image, const QRect& rect, Test test)
{
    int count = 0;
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += test(QColor(image.pixel(x, y))) ? 1 : 0;
    }
    return count;
}
