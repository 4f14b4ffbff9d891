#include "window/report/report_sheet.h"

#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "line/report/report_content.h"
#include "line/report/report_title.h"
#include "line/text/bound_units.h"

#include "window/chart/voltage_chart.h"
#include "window/pictures/network_diagram.h"

namespace {

// Installed with fonts-liberation2 on Debian; metrics of a common sans face.
const QString FontFamily = QStringLiteral("Liberation Sans");

constexpr double MarginMm = 15;
constexpr double DiagramWidth = 180;  // the wiring diagram's own logical pixels
constexpr double DiagramHeight = 334;
// A drawing of a network wider than the wiring diagram takes at most this
// share of the page's width.
constexpr double MaxDiagramShare = 0.45;

// Every text of the sheet, with its units bound to their figures.
QString Q(const std::string& text)
{
    return QString::fromStdString(WithUnitsBound(text));
}

QFont SheetFont(double points, bool bold = false)
{
    QFont font(FontFamily);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont BodyFont()
{
    return SheetFont(10);
}

QFont StrongFont()
{
    return SheetFont(10, true);
}

struct Column {
    double WidthMm;
    // The heading's lines, as broken here: never wrapped further, so that no
    // word of a heading ends up alone on a line of its own.
    QString Heading;
};

// The texts of a table row, one per column; a marked row is printed bold.
struct RowCells {
    QStringList Texts;
    bool Marked = false;
};

// The texts of row i of a table.
using RowTexts = std::function<RowCells(std::size_t i)>;

// A labelled value, printed "Label: value".
struct Field {
    QString Label;
    QString Value;
};

// Word-wrapped where the text has spaces; a word wider than the room is
// broken anywhere, so that nothing runs into the next column.
int WrapFlags(const QString& text, const QFontMetricsF& metrics, double room)
{
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) > room)
            return Qt::TextWrapAnywhere;
    }
    return Qt::TextWordWrap;
}

// Whether the text fits in room on one line; a short text is not measured.
bool Fits(const QFontMetricsF& metrics, const QString& text, double room)
{
    return static_cast<double>(text.size()) * metrics.maxWidth() <= room || metrics.horizontalAdvance(text) <= room;
}

double WrappedHeight(const QFontMetricsF& metrics, const QString& text, double room)
{
    return metrics.boundingRect(QRectF(0, 0, room, 1e9), WrapFlags(text, metrics, room), text).height();
}

// text as it is when, wrapped to room, it takes at most maxLines lines; else
// its longest start that does with an ellipsis after it.
QString CutToLines(const QString& text, const QFontMetricsF& metrics, double room, int maxLines)
{
    const double most = maxLines * metrics.lineSpacing();
    if (Fits(metrics, text, room) || WrappedHeight(metrics, text, room) <= most)
        return text;
    const QString ellipsis(QChar(0x2026));
    qsizetype shortest = 0;
    qsizetype longest = text.size();
    while (shortest < longest) {
        const qsizetype middle = (shortest + longest + 1) / 2;
        if (WrappedHeight(metrics, text.left(middle) + ellipsis, room) <= most)
            shortest = middle;
        else
            longest = middle - 1;
    }
    // Never half of a character that takes two UTF-16 units.
    if (shortest > 0 && text[shortest - 1].isHighSurrogate())
        --shortest;
    return text.left(shortest).trimmed() + ellipsis;
}

// The pictures' smallest height, as a share of the wiring diagram's at its full width.
constexpr double MinPicturesScale = 0.3;

// The space between the parts of a sheet that keeps to a page less so.
constexpr double TightSpacing = 0.4;

// A table row's cell never takes more lines than this; beyond, it is cut with
// an ellipsis.
constexpr int MaxCellLines = 12;

// Lays the report out page by page. Without a painter it only counts the
// pages, which the footers of the drawn pass name.
class Sheet {
public:
    // spacing: the share of the usual space between the parts and the
    // fields' rows (TightSpacing for a sheet that would run a page more).
    Sheet(QPagedPaintDevice& device, QPainter* painter, int pageCount, QString printedAt, double spacing = 1)
        : device_(device),
          painter_(painter),
          pageCount_(pageCount),
          printedAt_(std::move(printedAt)),
          spacing_(spacing),
          dpi_(device.logicalDpiY()),
          footerFont_(SheetFont(8)),
          tableFont_(SheetFont(9)),
          tableBoldFont_(SheetFont(9, true)),
          tableHeadingFont_(SheetFont(9, true)),
          tableMetrics_(tableFont_, &device),
          tableBoldMetrics_(tableBoldFont_, &device)
    {
        const QRect paint = device.pageLayout().paintRectPixels(device.logicalDpiX());
        width_ = paint.width();
        bottom_ = paint.height() - LineHeight(footerFont_) * 2;
    }

    [[nodiscard]] int Pages() const { return page_; }
    // The page the pictures were laid on (0 before), and the room below what
    // is laid out on the page now.
    [[nodiscard]] int PicturesPage() const { return picturesPage_; }
    [[nodiscard]] double RoomLeft() const { return bottom_ - y_; }
    // The pictures' height, without caption, at scale.
    [[nodiscard]] double PicturesHeight(double scale) const { return Mm(45) * DiagramHeight / DiagramWidth * scale; }

    [[nodiscard]] double Mm(double mm) const { return mm * dpi_ / 25.4; }

    [[nodiscard]] double LineHeight(const QFont& font) const { return QFontMetricsF(font, &device_).height() * 1.25; }

    // One line of text, cut with an ellipsis where it is wider than the page.
    void Line(const QString& text, const QFont& font = BodyFont())
    {
        const double height = LineHeight(font);
        KeepTogether(height);
        if (painter_ != nullptr) {
            const QFontMetricsF metrics(font, &device_);
            painter_->setFont(font);
            painter_->setPen(Qt::black);
            painter_->drawText(QPointF(0, y_ + metrics.ascent()), metrics.elidedText(text, Qt::ElideRight, width_));
        }
        y_ += height;
    }

    // Text wrapped at word boundaries to the page's width.
    void Paragraph(const QString& text, const QFont& font = BodyFont())
    {
        const QFontMetricsF metrics(font, &device_);
        const int flags = WrapFlags(text, metrics, width_);
        const QRectF box(0, 0, width_, 1e9);
        const double height = metrics.boundingRect(box, flags, text).height() + LineHeight(font) - metrics.height();
        KeepTogether(height);
        if (painter_ != nullptr) {
            painter_->setFont(font);
            painter_->setPen(Qt::black);
            painter_->drawText(QRectF(0, y_, width_, height), flags | Qt::AlignLeft | Qt::AlignTop, text);
        }
        y_ += height;
    }

    // Labelled values side by side in columns, each wrapped within its own;
    // one longer than maxLines lines is cut with an ellipsis.
    void Fields(const std::vector<Field>& fields, int columns = 2, int maxLines = 0)
    {
        const QFont font = SheetFont(9);
        const QFontMetricsF metrics(font, &device_);
        const double gap = Mm(4);
        const double cellWidth = (width_ - gap * (columns - 1)) / columns;
        const double extra = metrics.height() * 0.2 * spacing_;
        for (std::size_t first = 0; first < fields.size(); first += static_cast<std::size_t>(columns)) {
            std::vector<QString> texts;
            double height = 0;
            for (std::size_t i = first; i < fields.size() && i < first + static_cast<std::size_t>(columns); ++i) {
                texts.push_back(fields[i].Label + QStringLiteral(": ") + fields[i].Value);
                if (maxLines > 0)
                    texts.back() = CutToLines(texts.back(), metrics, cellWidth, maxLines);
                const int flags = WrapFlags(texts.back(), metrics, cellWidth);
                height =
                    std::max(height, metrics.boundingRect(QRectF(0, 0, cellWidth, 1e9), flags, texts.back()).height());
            }
            height += extra;
            KeepTogether(height);
            if (painter_ != nullptr) {
                painter_->setFont(font);
                painter_->setPen(Qt::black);
                for (std::size_t c = 0; c < texts.size(); ++c) {
                    const QRectF cell(static_cast<double>(c) * (cellWidth + gap), y_, cellWidth, height);
                    painter_->drawText(cell, WrapFlags(texts[c], metrics, cellWidth) | Qt::AlignLeft | Qt::AlignTop,
                                       texts[c]);
                }
            }
            y_ += height;
        }
    }

    void Space(double mm)
    {
        if (y_ > 0)
            y_ += Mm(mm * spacing_);
    }

    // A section's title, kept on one page with the next keepMm of what follows.
    void Section(const QString& title, double keepMm = 25)
    {
        Space(2.5);
        const QFont font = SheetFont(11, true);
        KeepTogether(LineHeight(font) + Mm(keepMm));
        Line(title, font);
    }

    // A table of count rows below a heading that every page it runs over repeats.
    void Table(const std::vector<Column>& columns, std::size_t count, const RowTexts& rowTexts)
    {
        const double headingHeight = HeadingHeight(columns);
        const double lineHeight = tableMetrics_.height() * 1.15;
        KeepTogether(headingHeight + lineHeight);
        DrawHeading(columns, headingHeight);
        for (std::size_t i = 0; i < count; ++i) {
            const RowCells row = rowTexts(i);
            const double textHeight = RowTextHeight(columns, row);
            const double rowHeight = lineHeight + textHeight - RowMetrics(row).height();
            if (y_ + rowHeight > bottom_) {
                NewPage();
                DrawHeading(columns, headingHeight);
            }
            if (painter_ != nullptr)
                DrawRow(columns, row, rowHeight, textHeight);
            y_ += rowHeight;
        }
        Space(1.5);
    }

    // The verdict in a thick frame, legible without colour: the word, then the
    // cable with what it came to, and each check on a line.
    void VerdictBox(const ReportVerdict& verdict)
    {
        const QFont wordFont = SheetFont(14, true);
        const QFont headlineFont = StrongFont();
        const QFont lineFont = SheetFont(9);
        const double pad = Mm(2.5);
        const double inner = width_ - 2 * pad;
        const QString word = verdict.Fits ? QStringLiteral("ПОДХОДИТ") : QStringLiteral("НЕ ПОДХОДИТ");
        const QFontMetricsF wordMetrics(wordFont, &device_);
        const double wordWidth = wordMetrics.horizontalAdvance(word) + Mm(4);
        const QFontMetricsF headlineMetrics(headlineFont, &device_);
        const QString headline = Q(verdict.Headline);
        const int headlineFlags = WrapFlags(headline, headlineMetrics, inner - wordWidth);
        const double headlineHeight = std::max(
            wordMetrics.height(),
            headlineMetrics.boundingRect(QRectF(0, 0, inner - wordWidth, 1e9), headlineFlags, headline).height());
        const QFontMetricsF lineMetrics(lineFont, &device_);
        std::vector<double> heights;
        double height = 2 * pad + headlineHeight + Mm(1);
        for (const std::string& line : verdict.Lines) {
            const QString text = Q(line);
            heights.push_back(
                lineMetrics.boundingRect(QRectF(0, 0, inner, 1e9), WrapFlags(text, lineMetrics, inner), text).height());
            height += heights.back();
        }
        KeepTogether(height);
        if (painter_ != nullptr) {
            painter_->setPen(QPen(Qt::black, Mm(verdict.Fits ? 0.6 : 1.2)));
            painter_->setBrush(Qt::NoBrush);
            painter_->drawRect(QRectF(Mm(0.6), y_ + Mm(0.6), width_ - Mm(1.2), height - Mm(1.2)));
            painter_->setPen(Qt::black);
            double y = y_ + pad;
            painter_->setFont(wordFont);
            painter_->drawText(QPointF(pad, y + wordMetrics.ascent()), word);
            painter_->setFont(headlineFont);
            // The headline's first line on the word's baseline.
            painter_->drawText(QRectF(pad + wordWidth, y + wordMetrics.ascent() - headlineMetrics.ascent(),
                                      inner - wordWidth, headlineHeight),
                               headlineFlags | Qt::AlignLeft | Qt::AlignTop, headline);
            y += headlineHeight + Mm(1);
            painter_->setFont(lineFont);
            for (std::size_t i = 0; i < verdict.Lines.size(); ++i) {
                const QString text = Q(verdict.Lines[i]);
                painter_->drawText(QRectF(pad, y, inner, heights[i]),
                                   WrapFlags(text, lineMetrics, inner) | Qt::AlignLeft | Qt::AlignTop, text);
                y += heights[i];
            }
        }
        y_ += height;
        Space(1.5);
    }

    // Lines to sign on, two side by side in rows: for each role the name
    // (filled in when known), the signature and the date, with their captions
    // below. The name's line is longer, at the cost of the other two, for a
    // long name; for a name longer still each role has a row of the page's
    // width, and a name too long even for that wraps. Each row is kept on
    // one page.
    void Signatures(const std::vector<std::pair<QString, QString>>& roles)
    {
        std::size_t perRow = 2;
        SignatureColumns columns = SignatureLayout(roles, perRow);
        if (!columns.NamesFit) {
            perRow = 1;
            columns = SignatureLayout(roles, perRow);
        }
        for (std::size_t first = 0; first < roles.size(); first += perRow) {
            Space(first == 0 ? 5 : 1.5);
            const auto end = roles.begin() + static_cast<std::ptrdiff_t>(std::min(first + perRow, roles.size()));
            SignatureRow(std::vector(roles.begin() + static_cast<std::ptrdiff_t>(first), end), columns);
        }
    }

    // The voltage chart beside the drawing of the line (the wiring diagram
    // for a plain chain), both as vector drawing, at scale times the height
    // of the wiring diagram at its full width, or as what is left of the page
    // when that is not much less.
    void Pictures(const ChartData& chart, const NetworkDiagram& network, double scale)
    {
        const double gap = Mm(8);
        const double captionHeight = LineHeight(StrongFont());
        const double fullHeight = PicturesHeight(scale);
        Space(3);
        double height = std::min(fullHeight, bottom_ - y_ - captionHeight);
        if (height < fullHeight * 0.8) {
            NewPage();
            height = fullHeight;
        }
        picturesPage_ = page_;
        // The diagram and its caption keep to the right edge of the page.
        const QString diagramCaption = QStringLiteral("Схема подключения нагрузок");
        const QFontMetricsF metrics(StrongFont(), &device_);
        const double captionWidth = metrics.horizontalAdvance(diagramCaption);
        const QSizeF drawn = NetworkDiagramSize(network);
        const double diagramWidth = std::min(height * drawn.width() / drawn.height(), width_ * MaxDiagramShare);
        const double chartWidth = width_ - std::max(diagramWidth, captionWidth) - gap;
        if (painter_ != nullptr) {
            painter_->setFont(StrongFont());
            painter_->setPen(Qt::black);
            painter_->drawText(QPointF(0, y_ + metrics.ascent()), QStringLiteral("График напряжения"));
            painter_->drawText(QPointF(width_ - captionWidth, y_ + metrics.ascent()), diagramCaption);

            const double top = y_ + captionHeight;
            painter_->setFont(SheetFont(8));
            DrawVoltageChart(*painter_, QRectF(0, top, chartWidth, height), chart);

            const QRectF diagram(width_ - diagramWidth, top, diagramWidth, height);
            DrawNetworkDiagram(*painter_, diagram, network);

            painter_->setPen(QPen(Qt::black, Mm(0.2)));
            painter_->setBrush(Qt::NoBrush);
            painter_->drawRect(QRectF(0, top, chartWidth, height));
            painter_->drawRect(diagram);
        }
        y_ += captionHeight + height;
    }

    // The last page's footer.
    void Finish() { DrawFooter(); }

private:
    // Where a signature row's blanks start and how wide each is, from a
    // group's left edge: the name, the signature and the date.
    struct SignatureColumns {
        double GroupWidth = 0;
        double Gap = 0;
        std::array<double, 3> Left{};
        std::array<double, 3> Width{};
        bool NamesFit = true;  // on one line each
    };

    [[nodiscard]] SignatureColumns SignatureLayout(const std::vector<std::pair<QString, QString>>& roles,
                                                   std::size_t perRow) const
    {
        const QFontMetricsF metrics(BodyFont(), &device_);
        SignatureColumns columns;
        columns.Gap = Mm(6);
        columns.GroupWidth = (width_ - columns.Gap * static_cast<double>(perRow - 1)) / static_cast<double>(perRow);
        const double group = columns.GroupWidth;
        const double blankGap = Mm(2);
        // The label's share, then the name's, the signature's and the date's
        // at least and as drawn without a long name.
        const double label = group * 0.2;
        const double rest = group - label - 3 * blankGap;
        double widest = 0;
        for (const auto& [role, name] : roles)
            widest = std::max(widest, metrics.horizontalAdvance(name) + Mm(1.5));
        const double name = std::clamp(widest, group * 0.4 - blankGap, rest - group * (0.15 + 0.13));
        columns.NamesFit = widest <= name;
        const double signature = (rest - name) * 0.22 / (0.22 + 0.18);
        columns.Width = {name, signature, rest - name - signature};
        double left = label;
        for (std::size_t i = 0; i < columns.Width.size(); ++i) {
            columns.Left[i] = left;
            left += columns.Width[i] + blankGap;
        }
        return columns;
    }

    void SignatureRow(const std::vector<std::pair<QString, QString>>& roles, const SignatureColumns& columns)
    {
        const QFont font = BodyFont();
        const QFont captionFont = SheetFont(7);
        const QFontMetricsF metrics(font, &device_);
        const QFontMetricsF captions(captionFont, &device_);
        const std::array<QString, 3> captionTexts{QStringLiteral("фамилия, инициалы"), QStringLiteral("подпись"),
                                                  QStringLiteral("дата")};
        const double nameRoom = columns.Width[0] - Mm(1);
        double nameHeight = metrics.height();
        for (const auto& [role, name] : roles) {
            if (!name.isEmpty() && !Fits(metrics, name, nameRoom))
                nameHeight = std::max(nameHeight, WrappedHeight(metrics, name, nameRoom));
        }
        const double rowHeight = LineHeight(font) * 1.3 + nameHeight - metrics.height();
        KeepTogether(rowHeight + LineHeight(captionFont));
        if (painter_ != nullptr) {
            const double lineY = y_ + rowHeight;
            const double baseline = lineY - metrics.descent() - Mm(1);
            double x = 0;
            for (const auto& [role, name] : roles) {
                painter_->setFont(font);
                painter_->setPen(Qt::black);
                painter_->drawText(QPointF(x, baseline), role);
                if (!name.isEmpty()) {
                    // The name's last line on the line's baseline.
                    painter_->drawText(
                        QRectF(x + columns.Left[0] + Mm(0.5), lineY - Mm(1) - nameHeight, nameRoom, nameHeight),
                        WrapFlags(name, metrics, nameRoom) | Qt::AlignLeft | Qt::AlignBottom, name);
                }
                for (std::size_t i = 0; i < captionTexts.size(); ++i) {
                    const double left = x + columns.Left[i];
                    const double blank = columns.Width[i];
                    painter_->setPen(QPen(Qt::black, Mm(0.2)));
                    painter_->drawLine(QPointF(left, lineY), QPointF(left + blank, lineY));
                    painter_->setPen(Qt::black);
                    painter_->setFont(captionFont);
                    painter_->drawText(QPointF(left + (blank - captions.horizontalAdvance(captionTexts[i])) / 2,
                                               lineY + captions.ascent()),
                                       captionTexts[i]);
                }
                x += columns.GroupWidth + columns.Gap;
            }
        }
        y_ += rowHeight + LineHeight(captionFont);
    }

    void KeepTogether(double height)
    {
        if (y_ > 0 && y_ + height > bottom_)
            NewPage();
    }

    void NewPage()
    {
        DrawFooter();
        if (painter_ != nullptr && !device_.newPage())
            throw std::runtime_error("Не удалось начать новую страницу");
        ++page_;
        y_ = 0;
    }

    void DrawFooter()
    {
        if (painter_ == nullptr)
            return;
        const QFontMetricsF metrics(footerFont_, &device_);
        QString text = QString::fromUtf8(SheetHeading);
        if (!printedAt_.isEmpty())
            text += QStringLiteral(" — напечатано ") + printedAt_;
        text += QStringLiteral(" — страница %1 из %2").arg(page_).arg(pageCount_);
        painter_->setFont(footerFont_);
        painter_->setPen(Qt::black);
        painter_->drawText(QPointF((width_ - metrics.horizontalAdvance(text)) / 2,
                                   bottom_ + LineHeight(footerFont_) + metrics.ascent()),
                           text);
    }

    [[nodiscard]] double HeadingHeight(const std::vector<Column>& columns) const
    {
        const QFontMetricsF metrics(tableHeadingFont_, &device_);
        double lines = 1;
        for (const Column& column : columns)
            lines = std::max(lines, static_cast<double>(column.Heading.count(QLatin1Char('\n')) + 1));
        return lines * metrics.height() + Mm(2);
    }

    void DrawHeading(const std::vector<Column>& columns, double height)
    {
        if (painter_ != nullptr) {
            painter_->setFont(tableHeadingFont_);
            painter_->setPen(Qt::black);
            double x = 0;
            for (const Column& column : columns) {
                painter_->drawText(QRectF(x, y_, Mm(column.WidthMm - 1.5), height - Mm(1)),
                                   Qt::AlignLeft | Qt::AlignBottom, column.Heading);
                x += Mm(column.WidthMm);
            }
            painter_->setPen(QPen(Qt::black, Mm(0.25)));
            painter_->drawLine(QPointF(0, y_ + height), QPointF(x, y_ + height));
        }
        y_ += height;
    }

    [[nodiscard]] const QFontMetricsF& RowMetrics(const RowCells& row) const
    {
        return row.Marked ? tableBoldMetrics_ : tableMetrics_;
    }

    // The height of the row's tallest text wrapped in its column (one line's
    // when all fit), at most MaxCellLines lines.
    [[nodiscard]] double RowTextHeight(const std::vector<Column>& columns, const RowCells& row) const
    {
        const QFontMetricsF& metrics = RowMetrics(row);
        double height = metrics.height();
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const QString text = row.Texts.value(static_cast<qsizetype>(c));
            const double room = Mm(columns[c].WidthMm - 1.5);
            if (!Fits(metrics, text, room))
                height = std::max(height, WrappedHeight(metrics, text, room));
        }
        return std::min(height, MaxCellLines * metrics.lineSpacing());
    }

    void DrawRow(const std::vector<Column>& columns, const RowCells& row, double height, double textHeight)
    {
        const QFontMetricsF& metrics = RowMetrics(row);
        const double top = y_ + (tableMetrics_.height() * 1.15 - metrics.height()) / 2;
        painter_->setFont(row.Marked ? tableBoldFont_ : tableFont_);
        painter_->setPen(Qt::black);
        double x = 0;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const double room = Mm(columns[c].WidthMm - 1.5);
            const QString text = row.Texts.value(static_cast<qsizetype>(c));
            if (Fits(metrics, text, room)) {
                painter_->drawText(QPointF(x, top + metrics.ascent()), text);
            } else {
                const QRectF box(x, top, room, textHeight);
                // Past MaxCellLines the cell's end is cut: its start stays readable.
                const QString shown = CutToLines(text, metrics, room, MaxCellLines);
                painter_->drawText(box, WrapFlags(shown, metrics, room) | Qt::AlignLeft | Qt::AlignTop, shown);
            }
            x += Mm(columns[c].WidthMm);
        }
        painter_->setPen(QPen(QColor(190, 190, 190), Mm(0.1)));
        painter_->drawLine(QPointF(0, y_ + height), QPointF(x, y_ + height));
    }

    QPagedPaintDevice& device_;
    QPainter* painter_;
    int pageCount_;
    QString printedAt_;
    double spacing_;
    double dpi_;
    QFont footerFont_;
    QFont tableFont_;
    QFont tableBoldFont_;
    QFont tableHeadingFont_;
    QFontMetricsF tableMetrics_;
    QFontMetricsF tableBoldMetrics_;
    double width_ = 0;
    double bottom_ = 0;
    double y_ = 0;
    int page_ = 1;
    int picturesPage_ = 0;
};

const std::vector<Column> TableColumns{
    {10, QStringLiteral("N")},
    {22, QStringLiteral("Длина Ln, м")},
    {24, QStringLiteral("Ток\nнагрузки, А")},
    {28, QStringLiteral("Напряжение\nв узле, В")},
    {40, QStringLiteral("Удельное\nсопротивление, Ом/м")},
    {28, QStringLiteral("Сечение, мм²")},
    {28, QStringLiteral("Диаметр, мм")},
};

// As the cable check's table: the marks last, with room for them.
const std::vector<Column> LoadColumns{
    {9, QStringLiteral("N")},
    {16, QStringLiteral("Длина,\nм")},
    {19, QStringLiteral("Ток\nучастка, А")},
    {19, QStringLiteral("Сечение,\nмм²")},
    {15, QStringLiteral("Iz, А")},
    {22, QStringLiteral("Напряжение,\nВ")},
    {18, QStringLiteral("Падение,\nВ")},
    {18, QStringLiteral("Потери,\nВт")},
    {44, QStringLiteral("Примечание")},
};

QString NumberList(const std::vector<int>& numbers)
{
    QStringList texts;
    for (const int n : numbers)
        texts << QString::number(n);
    return texts.join(QStringLiteral(", "));
}

std::vector<Field> Fields(const std::vector<ReportField>& fields)
{
    std::vector<Field> result;
    result.reserve(fields.size());
    for (const ReportField& field : fields)
        result.push_back({Q(field.Label), Q(field.Value)});
    return result;
}

void LayHeading(Sheet& sheet, const ReportContent& c)
{
    sheet.Line(QString::fromUtf8(SheetHeading), SheetFont(15, true));
    std::vector<Field> fields = Fields(TitleFields(c.Title, c.PrintedAt));
    if (!c.JobFileName.empty())
        fields.push_back({QStringLiteral("Файл задания"), Q(c.JobFileName)});
    // A title block of three lines a field at most, whatever was typed.
    sheet.Fields(fields, 2, 3);
    if (!c.CalculationFault.empty())
        sheet.Paragraph(QStringLiteral("Последний расчет остановлен ошибкой: ") + Q(c.CalculationFault), StrongFont());
    else if (c.ChangedAfterCalculation)
        sheet.Line(QStringLiteral("Данные изменены после расчета"), StrongFont());
}

void LayInputs(Sheet& sheet, const ReportContent& c)
{
    sheet.Section(QStringLiteral("Исходные данные и условия расчета"));
    std::vector<Field> fields{
        {QStringLiteral("Выходное напряжение источника питания"), Q(c.SupplyVoltage + " В")},
        {QStringLiteral("Минимальное напряжение питания последней нагрузки"), Q(c.MinVoltage + " В")},
        {QStringLiteral("Количество нагрузок питания"), Q(c.LoadCount)}};
    for (const Field& field : Fields(c.Assumptions))
        fields.push_back(field);
    sheet.Fields(fields);
}

void LayRejectedTexts(Sheet& sheet, const ReportContent& c)
{
    if (c.RejectedTexts.empty())
        return;
    sheet.Section(QStringLiteral("Не принятые значения файла задания"));
    sheet.Paragraph(QStringLiteral("Эти значения не положительные числа; вместо них взяты действующие значения:"));
    for (const std::string& text : c.RejectedTexts)
        sheet.Paragraph(Q(text));
}

void LayTable(Sheet& sheet, const ReportContent& c)
{
    sheet.Section(QStringLiteral("Таблица"));
    if (c.Rows.empty()) {
        sheet.Line(QStringLiteral("Строк нет"));
    } else {
        sheet.Table(TableColumns, c.Rows.size(), [&c](std::size_t i) {
            const ReportTableRow& row = c.Rows[i];
            RowCells cells{{QString::number(row.Number)}};
            for (const std::string& cell : row.Cells)
                cells.Texts << Q(cell);
            return cells;
        });
    }
    if (!c.RowsNote.empty())
        sheet.Paragraph(Q(c.RowsNote));
    if (c.CalculationFault.empty()) {
        sheet.Paragraph(QStringLiteral("Сечения по методу таблицы: падение на участке n считается по току нагрузки n; "
                                       "для выбора кабеля см. ниже"),
                        SheetFont(9));
    }
}

void LayCable(Sheet& sheet, const ReportContent& c)
{
    sheet.Section(QStringLiteral("Один кабель на всю линию"), 40);
    if (c.Verdict)
        sheet.VerdictBox(*c.Verdict);
    std::vector<Field> sizes{{QStringLiteral("Требуемое сечение"), Q(c.RequiredSection)},
                             {QStringLiteral("Кабель"), c.Cable.empty() ? QStringLiteral("не выбран") : Q(c.Cable)}};
    if (!c.SmallestIec.empty()) {
        sizes.push_back({QStringLiteral("Наименьшее сечение по IEC 60228"), Q(c.SmallestIec)});
        sizes.push_back({QStringLiteral("Наименьший размер AWG"), Q(c.SmallestAwg)});
    }
    sheet.Fields(sizes);
    if (!c.CableNote.empty())
        sheet.Paragraph(Q(c.CableNote), StrongFont());
    if (!c.Loads.empty()) {
        sheet.Space(1);
        // The feed segments' rows after the loads'.
        sheet.Table(LoadColumns, c.Loads.size() + c.Feeds.size(), [&c](std::size_t i) {
            const ReportLoad& load = i < c.Loads.size() ? c.Loads[i] : c.Feeds[i - c.Loads.size()];
            return RowCells{{load.Name.empty() ? QString::number(load.Number) : Q(load.Name), Q(load.Length),
                             Q(load.SegmentCurrent), Q(load.Section), Q(load.Capacity), Q(load.NodeVoltage),
                             Q(load.Drop), Q(load.Loss), Q(load.Note)},
                            !load.Note.empty()};
        });
        if (!c.LoadsBelowMinimum.empty())
            sheet.Paragraph(QStringLiteral("Нагрузки ниже минимума: ") + NumberList(c.LoadsBelowMinimum));
    }
    std::vector<Field> totals{
        {QStringLiteral("Длина линии в одну сторону"), Q(c.OneWayLength + " м")},
        {QStringLiteral("Общий ток нагрузок"), Q(c.TotalCurrent + " А")},
    };
    if (!c.LastVoltage.empty()) {
        totals.push_back({QStringLiteral("Напряжение на последней нагрузке"), Q(c.LastVoltage + " В")});
        totals.push_back(
            {QStringLiteral("Потери в кабеле"), Q(c.TotalLoss + " Вт, " + c.LossShare + " % мощности источника")});
    }
    sheet.Fields(totals);
    sheet.Fields(Fields(c.CableFacts), 1);
}

void Lay(Sheet& sheet, const ReportContent& content, double picturesScale)
{
    LayHeading(sheet, content);
    LayInputs(sheet, content);
    LayRejectedTexts(sheet, content);
    LayTable(sheet, content);
    // A calculation stopped by a fault has no results to draw.
    if (content.CalculationFault.empty()) {
        sheet.Pictures(content.Chart, content.Diagram, picturesScale);
        LayCable(sheet, content);
    }
    sheet.Signatures({{QStringLiteral("Составил"), Q(content.Title.DrawnUpBy)},
                      {QStringLiteral("Проверил"), {}},
                      {QStringLiteral("Заказчик"), Q(content.Title.Customer)}});
}

}  // namespace

void SetUpReportPage(QPagedPaintDevice& device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm), QPageLayout::Millimeter));
}

void PrintReport(QPagedPaintDevice& device, const ReportContent& content)
{
    // The pictures as large as they may be without a page more than at their
    // smallest, so that a short job keeps to one page: the room left at the
    // end of the sheet goes to them when they are on its last page. A sheet
    // that runs a page more even so is laid out tighter when that saves it.
    const QString printedAt = Q(content.PrintedAt);
    double spacing = 1;
    auto smallest = std::make_unique<Sheet>(device, nullptr, 0, printedAt, spacing);
    Lay(*smallest, content, MinPicturesScale);
    if (smallest->Pages() > 1) {
        auto tight = std::make_unique<Sheet>(device, nullptr, 0, printedAt, TightSpacing);
        Lay(*tight, content, MinPicturesScale);
        if (tight->Pages() < smallest->Pages()) {
            spacing = TightSpacing;
            smallest = std::move(tight);
        }
    }
    const int pages = smallest->Pages();
    double scale = MinPicturesScale;
    if (smallest->PicturesPage() == pages) {
        const double wider = std::min(1.0, MinPicturesScale + smallest->RoomLeft() / smallest->PicturesHeight(1.0));
        Sheet counting(device, nullptr, 0, printedAt, spacing);
        Lay(counting, content, wider);
        if (counting.Pages() == pages)
            scale = wider;
    } else {
        Sheet full(device, nullptr, 0, printedAt, spacing);
        Lay(full, content, 1.0);
        if (full.Pages() == pages)
            scale = 1.0;
    }

    QPainter painter;
    if (!painter.begin(&device))
        throw std::runtime_error("Не удалось начать печать");
    Sheet sheet(device, &painter, pages, printedAt, spacing);
    Lay(sheet, content, scale);
    sheet.Finish();
}

std::string PrintedAtText(const QDateTime& time)
{
    return time.toString(QStringLiteral("dd.MM.yyyy HH:mm")).toStdString();
}
