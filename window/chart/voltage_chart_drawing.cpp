// The voltage chart as vector drawing: plot, axes, ticks, series and legend.

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <vector>

#include "line/report/nice_ticks.h"
#include "line/text/number_to_text.h"

#include "window/chart/voltage_chart.h"

namespace {

const QColor Ink(Qt::black);
const QColor Paper(Qt::white);
const QColor GridColour(215, 215, 215);
const QColor TableColour(0, 70, 160);
const QColor CableColour(200, 80, 0);
const QColor MinimumColour(190, 0, 0);
const QColor BranchColour(120, 40, 160);
const QColor FeederColour(0, 120, 60);

const QString VoltageAxisTitle = QStringLiteral("U, В");
const QString DistanceAxisTitle = QStringLiteral("L, м");

enum class Marker { None, Circle, Square, Diamond, Ring, Triangle };

// How a series or line is drawn; the dash pattern is in pen widths, empty for solid.
struct LineStyle {
    QColor Colour;
    QVector<qreal> Dashes;
    Marker Mark = Marker::None;
};

const LineStyle TableStyle{TableColour, {}, Marker::Circle};
const LineStyle CableStyle{CableColour, {7, 2.5, 1.5, 2.5}, Marker::Square};
const LineStyle MinimumStyle{MinimumColour, {5, 3}, Marker::None};
const LineStyle SourceStyle{Ink, {}, Marker::Diamond};
const LineStyle BranchStyle{BranchColour, {3, 2}, Marker::Ring};
const LineStyle FeederStyle{FeederColour, {}, Marker::Triangle};

QString Text(double value)
{
    return QString::fromStdString(NumberToText(value));
}

struct LegendEntry {
    QString Text;
    LineStyle Style;
};

// The sizes of one drawing, all from the font's line height.
struct Sizes {
    explicit Sizes(const QFontMetricsF& metrics)
        : Em(metrics.height()),
          Pad(Em * 0.5),
          Line(std::max(1.0, Em / 9)),
          Thin(std::max(1.0, Em / 16)),
          Tick(Em * 0.3),
          SampleLength(Em * 2.4)
    {
    }
    double Em, Pad, Line, Thin, Tick, SampleLength;
};

QPen Pen(const LineStyle& style, double width)
{
    QPen pen(style.Colour, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    if (!style.Dashes.isEmpty())
        pen.setDashPattern(style.Dashes);
    return pen;
}

void DrawMarker(QPainter& painter, QPointF centre, double radius, const LineStyle& style, double penWidth)
{
    switch (style.Mark) {
    case Marker::None:
        return;
    case Marker::Circle:
        painter.setPen(Qt::NoPen);
        painter.setBrush(style.Colour);
        painter.drawEllipse(centre, radius, radius);
        return;
    case Marker::Square:
        painter.setPen(QPen(style.Colour, penWidth));
        painter.setBrush(Paper);
        painter.drawRect(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius));
        return;
    case Marker::Diamond:
        painter.setPen(Qt::NoPen);
        painter.setBrush(style.Colour);
        painter.drawPolygon(QPolygonF({centre + QPointF(0, -radius), centre + QPointF(radius, 0),
                                       centre + QPointF(0, radius), centre + QPointF(-radius, 0)}));
        return;
    case Marker::Ring:
        painter.setPen(QPen(style.Colour, penWidth));
        painter.setBrush(Paper);
        painter.drawEllipse(centre, radius, radius);
        return;
    case Marker::Triangle:
        painter.setPen(Qt::NoPen);
        painter.setBrush(style.Colour);
        painter.drawPolygon(QPolygonF({centre + QPointF(0, -radius * 1.2), centre + QPointF(radius, radius * 0.6),
                                       centre + QPointF(-radius, radius * 0.6)}));
        return;
    }
}

// The smallest and largest distance and voltage to show.
struct Extent {
    double MaxDistance = 0;
    double MinVoltage = 0;
    double MaxVoltage = 0;
};

// The table's, the cable's and each branch's series.
std::vector<const ChartSeries*> AllSeries(const ChartData& data)
{
    std::vector<const ChartSeries*> all{&data.Table, &data.Cable};
    for (const ChartSeries& branch : data.Branches)
        all.push_back(&branch);
    return all;
}

Extent ExtentOf(const ChartData& data)
{
    Extent extent{0, std::min(data.MinVoltage, data.SupplyVoltage), std::max(data.MinVoltage, data.SupplyVoltage)};
    for (const ChartSeries* series : AllSeries(data)) {
        for (const ChartPoint& point : series->Points) {
            extent.MaxDistance = std::max(extent.MaxDistance, point.Distance);
            extent.MinVoltage = std::min(extent.MinVoltage, point.Voltage);
            extent.MaxVoltage = std::max(extent.MaxVoltage, point.Voltage);
        }
    }
    return extent;
}

// The series drawn, every branch under one entry, and the minimum's line.
std::vector<LegendEntry> LegendEntries(const ChartData& data)
{
    std::vector<LegendEntry> entries;
    if (!data.Table.Points.empty())
        entries.push_back({QString::fromUtf8(data.Table.Name), TableStyle});
    if (!data.Cable.Points.empty())
        entries.push_back({QString::fromUtf8(data.Cable.Name), CableStyle});
    if (!data.Branches.empty())
        entries.push_back({QString::fromUtf8(data.BranchesName), BranchStyle});
    entries.push_back({QString::fromUtf8(MinimumLineName), MinimumStyle});
    return entries;
}

// Legend entries laid out in rows that fit width; each entry is its sample
// line and its text.
std::vector<std::vector<LegendEntry>> LegendRows(const std::vector<LegendEntry>& entries, const QFontMetricsF& metrics,
                                                 const Sizes& sizes, double width)
{
    std::vector<std::vector<LegendEntry>> rows(1);
    double used = 0;
    for (const LegendEntry& entry : entries) {
        const double wanted = sizes.SampleLength + sizes.Pad + metrics.horizontalAdvance(entry.Text);
        const double gap = rows.back().empty() ? 0 : sizes.Em * 1.5;
        if (!rows.back().empty() && used + gap + wanted > width) {
            rows.emplace_back();
            used = 0;
        } else {
            used += gap;
        }
        rows.back().push_back(entry);
        used += wanted;
    }
    return rows;
}

double WidestText(const QFontMetricsF& metrics, const std::vector<double>& ticks)
{
    double widest = 0;
    for (const double tick : ticks)
        widest = std::max(widest, metrics.horizontalAdvance(Text(tick)));
    return widest;
}

// Distance ticks whose labels leave at least an em between them.
std::vector<double> DistanceTicks(const QFontMetricsF& metrics, const Sizes& sizes, double maxDistance,
                                  double plotWidth)
{
    int count = std::max(3, static_cast<int>(plotWidth / (sizes.Em * 3)));
    std::vector<double> ticks = NiceTicks(0, maxDistance, count);
    while (count > 3 && !ticks.empty() &&
           (WidestText(metrics, ticks) + sizes.Em) * static_cast<double>(ticks.size() - 1) > plotWidth) {
        count = std::min(count - 1, static_cast<int>(ticks.size()) - 1);
        ticks = NiceTicks(0, maxDistance, count);
    }
    return ticks;
}

class ChartPainter {
public:
    ChartPainter(QPainter& painter, const QRectF& area, const ChartData& data)
        : painter_(painter), area_(area), data_(data), metrics_(painter.font(), painter.device()), sizes_(metrics_)
    {
    }

    void Draw()
    {
        painter_.fillRect(area_, Paper);
        if (!Lay())
            return;
        DrawGrid();
        DrawMinimum();
        for (const ChartSeries& branch : data_.Branches)
            DrawSeries(branch, BranchStyle);
        DrawSeries(data_.Cable, CableStyle);
        DrawSeries(data_.Table, TableStyle);
        DrawAxes();
        DrawMarker(painter_, At(0, data_.SupplyVoltage), sizes_.Em * 0.4, SourceStyle, sizes_.Thin);
        DrawMarks();
        DrawLegend();
    }

private:
    // Places the plot, the axes' ticks and the legend; false when the area is
    // too small for a plot.
    bool Lay()
    {
        legend_ = LegendRows(LegendEntries(data_), metrics_, sizes_, area_.width() - 2 * sizes_.Pad);

        const double em = sizes_.Em;
        const double legendHeight = static_cast<double>(legend_.size()) * em * 1.3;
        const double top = area_.top() + sizes_.Pad + em * 1.4;
        const double bottom = area_.bottom() - sizes_.Pad - legendHeight - em * 0.6 - em - sizes_.Tick;
        const double right = area_.right() - sizes_.Pad - metrics_.horizontalAdvance(DistanceAxisTitle) - em * 0.6;
        if (bottom - top < em * 2)
            return false;

        // Room under the lowest voltage, so that the minimum's line never
        // hides in the distance axis.
        const Extent extent = ExtentOf(data_);
        const double below = (extent.MaxVoltage - extent.MinVoltage) * 0.05;
        voltageTicks_ = NiceTicks(extent.MinVoltage - below, extent.MaxVoltage,
                                  std::max(3, static_cast<int>((bottom - top) / (em * 1.8))));
        if (voltageTicks_.empty())
            return false;
        const double left = area_.left() + sizes_.Pad + WidestText(metrics_, voltageTicks_) + sizes_.Tick + em * 0.3;
        if (right - left < em * 3)
            return false;
        plot_ = QRectF(QPointF(left, top), QPointF(right, bottom));

        distanceTicks_ = DistanceTicks(metrics_, sizes_, extent.MaxDistance, plot_.width());
        return !distanceTicks_.empty();
    }

    [[nodiscard]] QPointF At(double distance, double voltage) const
    {
        const double x0 = distanceTicks_.front();
        const double x1 = distanceTicks_.back();
        const double y0 = voltageTicks_.front();
        const double y1 = voltageTicks_.back();
        return {plot_.left() + (distance - x0) / (x1 - x0) * plot_.width(),
                plot_.bottom() - (voltage - y0) / (y1 - y0) * plot_.height()};
    }

    void DrawGrid()
    {
        painter_.setPen(QPen(GridColour, sizes_.Thin));
        for (const double tick : voltageTicks_) {
            const double y = At(0, tick).y();
            painter_.drawLine(QPointF(plot_.left(), y), QPointF(plot_.right(), y));
        }
        for (const double tick : distanceTicks_) {
            const double x = At(tick, 0).x();
            painter_.drawLine(QPointF(x, plot_.top()), QPointF(x, plot_.bottom()));
        }
    }

    void DrawMinimum()
    {
        const double y = At(0, data_.MinVoltage).y();
        painter_.setPen(Pen(MinimumStyle, sizes_.Line));
        painter_.drawLine(QPointF(plot_.left(), y), QPointF(plot_.right(), y));
    }

    // Marker radius: small enough that the loads of a long chain stay apart
    // where they can, never so small that a marker vanishes.
    [[nodiscard]] double MarkerRadius(const ChartSeries& series) const
    {
        const double spacing = plot_.width() / static_cast<double>(std::max<std::size_t>(series.Points.size(), 1));
        return std::clamp(spacing / 2.5, sizes_.Em * 0.1, sizes_.Em * 0.28);
    }

    void DrawSeries(const ChartSeries& series, const LineStyle& style)
    {
        if (series.Points.empty())
            return;
        QPolygonF line;
        line.reserve(static_cast<qsizetype>(series.Points.size()));
        for (const ChartPoint& point : series.Points)
            line << At(point.Distance, point.Voltage);
        painter_.setPen(Pen(style, sizes_.Line));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawPolyline(line);

        // The first point is the source or the node a branch leaves, the
        // last may be the second supply: neither is a load of the series.
        const double radius = MarkerRadius(series);
        const qsizetype loads = line.size() - (series.EndsAtSecondSupply ? 1 : 0);
        for (qsizetype i = 1; i < loads; ++i)
            DrawMarker(painter_, line[i], radius, style, sizes_.Thin);
    }

    // The second supply and the feeders' nodes: a marker and its label above it.
    void DrawMarks()
    {
        const double em = sizes_.Em;
        for (const ChartMark& mark : data_.Marks) {
            const bool supply = mark.What == ChartMark::Kind::SecondSupply;
            const double radius = em * (supply ? 0.4 : 0.32);
            const QPointF centre = At(mark.At.Distance, mark.At.Voltage);
            DrawMarker(painter_, centre, radius, supply ? SourceStyle : FeederStyle, sizes_.Thin);
            painter_.setPen(supply ? Ink : FeederColour);
            painter_.drawText(QRectF(centre.x() - em * 3, centre.y() - radius * 1.3 - em, em * 6, em),
                              Qt::AlignHCenter | Qt::AlignBottom, QString::fromUtf8(mark.Label));
        }
    }

    void DrawAxes()
    {
        painter_.setPen(QPen(Ink, sizes_.Thin));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawLine(plot_.bottomLeft(), plot_.topLeft());
        painter_.drawLine(plot_.bottomLeft(), plot_.bottomRight());

        const double em = sizes_.Em;
        for (const double tick : voltageTicks_) {
            const double y = At(0, tick).y();
            painter_.drawLine(QPointF(plot_.left() - sizes_.Tick, y), QPointF(plot_.left(), y));
            const QRectF box(area_.left(), y - em / 2, plot_.left() - sizes_.Tick - em * 0.2 - area_.left(), em);
            painter_.drawText(box, Qt::AlignRight | Qt::AlignVCenter, Text(tick));
        }
        for (const double tick : distanceTicks_) {
            const double x = At(tick, 0).x();
            painter_.drawLine(QPointF(x, plot_.bottom()), QPointF(x, plot_.bottom() + sizes_.Tick));
            const QRectF box(x - em * 4, plot_.bottom() + sizes_.Tick, em * 8, em);
            painter_.drawText(box, Qt::AlignHCenter | Qt::AlignTop, Text(tick));
        }
        painter_.drawText(QRectF(plot_.left() - em * 4, area_.top() + sizes_.Pad, em * 8, em),
                          Qt::AlignHCenter | Qt::AlignTop, VoltageAxisTitle);
        painter_.drawText(QRectF(plot_.right() + em * 0.6, plot_.bottom() - em / 2, area_.right() - plot_.right(), em),
                          Qt::AlignLeft | Qt::AlignVCenter, DistanceAxisTitle);
    }

    void DrawLegend()
    {
        const double em = sizes_.Em;
        double y = area_.bottom() - sizes_.Pad - static_cast<double>(legend_.size()) * em * 1.3 + em * 0.15;
        for (const std::vector<LegendEntry>& row : legend_) {
            double x = area_.left() + sizes_.Pad;
            for (const LegendEntry& entry : row) {
                const double middle = y + em / 2;
                painter_.setPen(Pen(entry.Style, sizes_.Line));
                painter_.drawLine(QPointF(x, middle), QPointF(x + sizes_.SampleLength, middle));
                DrawMarker(painter_, QPointF(x + sizes_.SampleLength / 2, middle), em * 0.28, entry.Style, sizes_.Thin);
                x += sizes_.SampleLength + sizes_.Pad;
                painter_.setPen(Ink);
                const double width = metrics_.horizontalAdvance(entry.Text);
                painter_.drawText(QRectF(x, y, width + em, em), Qt::AlignLeft | Qt::AlignVCenter, entry.Text);
                x += width + em * 1.5;
            }
            y += em * 1.3;
        }
    }

    QPainter& painter_;
    QRectF area_;
    const ChartData& data_;
    QFontMetricsF metrics_;
    Sizes sizes_;
    QRectF plot_;
    std::vector<double> voltageTicks_;
    std::vector<double> distanceTicks_;
    std::vector<std::vector<LegendEntry>> legend_;
};

}  // namespace

QStringList VoltageChartLegend(const ChartData& data)
{
    QStringList texts;
    for (const LegendEntry& entry : LegendEntries(data))
        texts << entry.Text;
    return texts;
}

void DrawVoltageChart(QPainter& painter, const QRectF& area, const ChartData& data)
{
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    ChartPainter(painter, area, data).Draw();
    painter.restore();
}
