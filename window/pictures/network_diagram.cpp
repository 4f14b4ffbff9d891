// The network drawn in the wiring diagram's style: the source box, two-wire
// lines (two 4-pixel wires 8 pixels apart), discs at the nodes, the loads'
// rectangles, lengths beside the segments and a break mark where loads are
// left out, serif labels, black on white; marks in red.
//
// Each pair of wires is one polyline stroked 16 pixels wide in ink and then
// 8 pixels wide in paper, so that corners and the joints of a branch keep
// both wires. A feeder that passes over another cable is cleared around
// first, so that it reads as passing, not joined.

#include "window/pictures/network_diagram.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "window/pictures/diagram_font.h"
#include "window/pictures/pictures.h"

namespace {

constexpr QSizeF WiringDiagramSize(180, 334);

const QColor Ink(Qt::black);
const QColor Paper(Qt::white);
const QColor Mark(200, 0, 0);

constexpr double Margin = 8;
constexpr double RowPitch = 64;
constexpr double HalfRow = RowPitch / 2;
constexpr double LaneWidth = 30;   // a feeder's pair and its label
constexpr double LengthArea = 64;  // left of a column's line: its lengths
constexpr double ColumnWidth = 150;
constexpr double BoxWidth = 62;
constexpr double SupplyBoxHeight = 46;  // the first supply's grows with its feeders
constexpr double PairWidth = 16;
constexpr double GapWidth = 8;
constexpr double DiscRadius = 11;
constexpr double LoadLeft = 24;  // from the line
constexpr double LoadWidth = 72;
constexpr double LoadTop = -24;  // from the node
constexpr double LoadHeight = 36;
constexpr double FeederSpacing = 24;
constexpr double MarkGap = 6;  // between a line or a box and the text beside it

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// The lengths, and the marks and counts beside a supply or a break.
QFont LengthFont()
{
    return DiagramSerifFont(14);
}

QFont MarkFont()
{
    return DiagramSerifFont(13);
}

double TextWidth(const QFont& font, const std::string& text)
{
    return QFontMetricsF(font).horizontalAdvance(Text(text));
}

// The marks right of a supply's box: its reverse current, and the note of
// the whole drawing beside the first supply.
std::vector<std::string> SupplyMarks(const DiagramNode& node, const std::string& note)
{
    std::vector<std::string> marks;
    if (node.ReverseCurrent)
        marks.emplace_back(ReverseCurrentText);
    if (node.Node == 0 && !note.empty())
        marks.push_back(note);
    return marks;
}

// Where each part of the grid lands in the drawing's logical pixels.
class Geometry {
public:
    explicit Geometry(const NetworkDiagram& diagram)
        : diagram_(diagram), boxHeight_(std::max(SupplyBoxHeight, FeederSpacing * diagram.Lanes + 14))
    {
    }

    [[nodiscard]] QSizeF Size() const
    {
        const int rows = std::max(diagram_.Rows, 1);
        return {Right() + Margin, RowY(rows - 1) + HalfRow + Margin};
    }

    // The right edge of whatever is drawn right of the lines.
    [[nodiscard]] double Right() const
    {
        double right = LineX(0) + BoxWidth / 2;
        for (const DiagramNode& node : diagram_.Nodes) {
            const double x = LineX(node.Column);
            if (!node.Supply) {
                right = std::max(right, x + LoadLeft + LoadWidth);
                continue;
            }
            for (const std::string& mark : SupplyMarks(node, diagram_.Note))
                right = std::max(right, x + BoxWidth / 2 + MarkGap + TextWidth(MarkFont(), mark));
        }
        for (const DiagramLink& link : diagram_.Links) {
            if (link.Hidden == 0)
                continue;
            const double x = LineX(diagram_.Nodes[static_cast<std::size_t>(link.To)].Column) + PairWidth / 2 + MarkGap;
            right = std::max(
                {right, x + TextWidth(MarkFont(), link.HiddenText), x + TextWidth(MarkFont(), link.HiddenBelow)});
        }
        return std::ceil(right);
    }

    [[nodiscard]] double LineX(int column) const
    {
        return Margin + diagram_.Lanes * LaneWidth + LengthArea + column * ColumnWidth;
    }

    [[nodiscard]] double RowY(int row) const
    {
        if (row == 0)
            return Margin + boxHeight_ / 2;
        return Margin + boxHeight_ + 4 + (row - 1) * RowPitch + HalfRow;
    }

    [[nodiscard]] QPointF At(const DiagramNode& node) const { return {LineX(node.Column), RowY(node.Row)}; }
    [[nodiscard]] QPointF At(int index) const { return At(diagram_.Nodes[static_cast<std::size_t>(index)]); }

    [[nodiscard]] double LaneX(int lane) const
    {
        return Margin + (diagram_.Lanes - lane) * LaneWidth - PairWidth / 2 - 2;
    }

    // The level at which a feeder leaves the source box: the outer lanes higher.
    [[nodiscard]] double LaneStartY(int lane) const { return RowY(0) + boxHeight_ / 2 - 15 - lane * FeederSpacing; }

    [[nodiscard]] double BoxHeight() const { return boxHeight_; }

private:
    const NetworkDiagram& diagram_;
    double boxHeight_;
};

QPainterPath Polyline(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    for (const QPointF& point : points) {
        if (path.elementCount() == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    return path;
}

QPen PairPen(const QColor& colour, double width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

// The path of a link's cable; a feeder's ends beside its node's disc.
QPainterPath LinkPath(const Geometry& geometry, const DiagramLink& link)
{
    const QPointF from = geometry.At(link.From);
    const QPointF to = geometry.At(link.To);
    switch (link.Kind) {
    case LinkKind::Run:
    case LinkKind::SecondSupply:
        return Polyline({from, to});
    case LinkKind::Branch: {
        // Down and to the right off the disc, along under the node's load,
        // over to the branch's column and down to its first node.
        const double knee = to.y() - HalfRow;
        const double slant = std::min(HalfRow, knee - from.y());
        return Polyline(
            {from, from + QPointF(slant, slant), QPointF(from.x() + slant, knee), QPointF(to.x(), knee), to});
    }
    case LinkKind::Feeder: {
        const double lane = geometry.LaneX(link.Lane);
        const double start = geometry.LaneStartY(link.Lane);
        return Polyline({QPointF(from.x(), start), QPointF(lane, start), QPointF(lane, to.y()), to});
    }
    }
    return {};
}

void StrokePairs(QPainter& painter, const std::vector<QPainterPath>& paths)
{
    for (const QPainterPath& path : paths)
        painter.strokePath(path, PairPen(Ink, PairWidth));
    for (const QPainterPath& path : paths)
        painter.strokePath(path, PairPen(Paper, GapWidth));
}

// The feeders over everything they cross, cleared around up to their node's line.
void DrawFeeders(QPainter& painter, const Geometry& geometry, const NetworkDiagram& diagram)
{
    for (const DiagramLink& link : diagram.Links) {
        if (link.Kind != LinkKind::Feeder)
            continue;
        const QPainterPath path = LinkPath(geometry, link);
        QPainterPath cleared = path;
        cleared.setElementPositionAt(cleared.elementCount() - 1, geometry.At(link.To).x() - PairWidth,
                                     geometry.At(link.To).y());
        painter.strokePath(cleared, PairPen(Paper, PairWidth + 8));
        StrokePairs(painter, {path});
    }
}

// The break of a pair at (x, y): the wires cut between two wavy strokes.
void DrawBreak(QPainter& painter, QPointF centre)
{
    QPainterPath upper(centre + QPointF(-11.5, -3.5));
    upper.cubicTo(centre + QPointF(-4.5, -8.5), centre + QPointF(1.5, 0.5), centre + QPointF(9.5, -5.5));
    QPainterPath lower(centre + QPointF(-11.5, 6.5));
    lower.cubicTo(centre + QPointF(-4.5, 0.5), centre + QPointF(1.5, 9.5), centre + QPointF(8.5, 3.5));
    QPainterPath gap = upper;
    gap.lineTo(centre + QPointF(9.5, 3.5));
    gap.connectPath(lower.toReversed());
    gap.closeSubpath();
    painter.fillPath(gap, Paper);
    painter.strokePath(upper, QPen(Ink, 1.2));
    painter.strokePath(lower, QPen(Ink, 1.2));
}

// Draws the text with its ink's left or right edge at x and its ink centred on y.
void DrawAt(QPainter& painter, const QFont& font, const QString& text, double x, double y, Qt::Alignment side,
            const QColor& colour = Ink)
{
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
    const double left = side == Qt::AlignRight ? x - ink.right() : x - ink.left();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QPointF(left, y - ink.center().y()), text);
}

void DrawCentred(QPainter& painter, const QFont& font, const QString& text, QPointF centre, const QColor& colour)
{
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(centre - ink.center(), text);
}

// A feeder's length, its own section and its reverse current along its lane,
// left of it, reading upwards: centred on the lane where it fits, else from
// just below the lane's corner down, where only the lane's own label runs.
void DrawFeederLabel(QPainter& painter, const Geometry& geometry, const DiagramLink& link)
{
    const QFont font = LengthFont();
    const QFontMetricsF metrics(font);
    QString label = Text(link.Length);
    if (!link.Section.empty())
        label += QStringLiteral(", ") + Text(link.Section);
    const QString reverse = link.ReverseCurrent ? QStringLiteral(", ") + Text(ReverseCurrentText) : QString();
    const double width = metrics.horizontalAdvance(label + reverse);
    const double top = geometry.LaneStartY(link.Lane) + PairWidth;
    const double bottom = geometry.At(link.To).y() - PairWidth;
    const double start = std::max(top + width, (top + bottom + width) / 2);

    painter.save();
    painter.translate(geometry.LaneX(link.Lane) - PairWidth / 2 - 4, start);
    painter.rotate(-90);
    painter.setFont(font);
    painter.setPen(Ink);
    painter.drawText(QPointF(0, 0), label);
    painter.setPen(Mark);
    painter.drawText(QPointF(metrics.horizontalAdvance(label), 0), reverse);
    painter.restore();
}

// The level of a cable's length beside it: beside the break, else between
// the node it leaves and the next row, where no feeder passes (they join
// their nodes level), and clear of the boxes of the supplies.
double LengthY(const Geometry& geometry, const NetworkDiagram& diagram, const DiagramLink& link)
{
    const DiagramNode& from = diagram.Nodes[static_cast<std::size_t>(link.From)];
    const DiagramNode& to = diagram.Nodes[static_cast<std::size_t>(link.To)];
    if (link.Hidden > 0)
        return geometry.RowY(link.BreakRow);
    if (link.Kind == LinkKind::Branch)
        return geometry.RowY(to.Row) - HalfRow / 2;
    const double top = geometry.RowY(from.Row) + (from.Supply ? geometry.BoxHeight() / 2 : DiscRadius);
    const double bottom = geometry.RowY(from.Row + 1) - (to.Supply ? SupplyBoxHeight / 2 : DiscRadius);
    return (top + bottom) / 2;
}

void DrawLengths(QPainter& painter, const Geometry& geometry, const NetworkDiagram& diagram)
{
    const QFont font = LengthFont();
    for (const DiagramLink& link : diagram.Links) {
        const QPointF to = geometry.At(link.To);
        if (link.Kind == LinkKind::Feeder) {
            DrawFeederLabel(painter, geometry, link);
            continue;
        }
        DrawAt(painter, font, Text(link.Length), to.x() - PairWidth / 2 - 5, LengthY(geometry, diagram, link),
               Qt::AlignRight);
        if (link.Hidden > 0) {
            const double breakY = geometry.RowY(link.BreakRow);
            DrawBreak(painter, QPointF(to.x(), breakY));
            const QFont small = MarkFont();
            const double textX = to.x() + PairWidth / 2 + MarkGap;
            if (link.HiddenBelow.empty()) {
                DrawAt(painter, small, Text(link.HiddenText), textX, breakY, Qt::AlignLeft);
            } else {
                DrawAt(painter, small, Text(link.HiddenText), textX, breakY - 8, Qt::AlignLeft);
                DrawAt(painter, small, Text(link.HiddenBelow), textX, breakY + 9, Qt::AlignLeft, Mark);
            }
        }
    }
}

void DrawSupply(QPainter& painter, const Geometry& geometry, const DiagramNode& node, const std::string& note)
{
    const QPointF centre = geometry.At(node);
    const double height = node.Node == 0 ? geometry.BoxHeight() : SupplyBoxHeight;
    const QRectF box(centre.x() - BoxWidth / 2, centre.y() - height / 2, BoxWidth, height);
    painter.fillRect(box, Ink);
    painter.fillRect(box.adjusted(4, 4, -4, -4), Paper);
    DrawCentred(painter, DiagramSerifFont(20, true), Text(node.Label), centre, Ink);
    const std::vector<std::string> marks = SupplyMarks(node, note);
    double y = centre.y() - 8.5 * static_cast<double>(marks.size() - 1);
    for (const std::string& mark : marks) {
        DrawAt(painter, MarkFont(), Text(mark), box.right() + MarkGap, y, Qt::AlignLeft, Mark);
        y += 17;
    }
}

void DrawLoad(QPainter& painter, const Geometry& geometry, const DiagramNode& node)
{
    const QPointF centre = geometry.At(node);
    const double x = centre.x();
    const double y = centre.y();
    painter.fillRect(QRectF(x, y - 4, LoadLeft, 2), Ink);
    painter.fillRect(QRectF(x, y + 2, LoadLeft, 2), Ink);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink);
    painter.drawEllipse(centre, DiscRadius, DiscRadius);
    painter.setBrush(Qt::NoBrush);

    const QRectF box(x + LoadLeft, y + LoadTop, LoadWidth, LoadHeight);
    const QColor edge = node.BelowMinimum ? Mark : Ink;
    const double border = node.BelowMinimum ? 2 : 1;
    painter.fillRect(box, edge);
    painter.fillRect(box.adjusted(border, border, -border, -border), Paper);
    if (node.Voltage.empty()) {
        DrawCentred(painter, DiagramSerifFont(18), Text(node.Label), box.center(), Ink);
        return;
    }
    DrawCentred(painter, DiagramSerifFont(14, true), Text(node.Label), QPointF(box.center().x(), box.top() + 10), Ink);
    DrawCentred(painter, DiagramSerifFont(14, node.Lowest), Text(node.Voltage),
                QPointF(box.center().x(), box.bottom() - 10), node.BelowMinimum ? Mark : Ink);
}

void DrawNetwork(QPainter& painter, const NetworkDiagram& diagram)
{
    const Geometry geometry(diagram);
    painter.fillRect(QRectF(QPointF(0, 0), geometry.Size()), Paper);

    std::vector<QPainterPath> cables;
    for (const DiagramLink& link : diagram.Links) {
        if (link.Kind != LinkKind::Feeder)
            cables.push_back(LinkPath(geometry, link));
    }
    StrokePairs(painter, cables);
    DrawFeeders(painter, geometry, diagram);
    DrawLengths(painter, geometry, diagram);
    for (const DiagramNode& node : diagram.Nodes) {
        if (node.Supply)
            DrawSupply(painter, geometry, node, diagram.Note);
        else
            DrawLoad(painter, geometry, node);
    }
}

}  // namespace

QSizeF NetworkDiagramSize(const NetworkDiagram& diagram)
{
    if (diagram.PlainChain)
        return WiringDiagramSize;
    return Geometry(diagram).Size();
}

void DrawNetworkDiagram(QPainter& painter, const QRectF& area, const NetworkDiagram& diagram)
{
    if (area.isEmpty())
        return;
    const QSizeF size = NetworkDiagramSize(diagram);
    const double scale = std::min(area.width() / size.width(), area.height() / size.height());
    painter.save();
    painter.translate(area.center() - QPointF(size.width() * scale / 2, size.height() * scale / 2));
    painter.scale(scale, scale);
    if (diagram.PlainChain) {
        DrawWiringDiagram(painter);
    } else {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        DrawNetwork(painter, diagram);
    }
    painter.restore();
}

NetworkDiagramView::NetworkDiagramView(QWidget* parent) : QWidget(parent) {}

void NetworkDiagramView::SetDiagram(NetworkDiagram diagram)
{
    diagram_ = std::move(diagram);
    updateGeometry();
    update();
}

QSize NetworkDiagramView::sizeHint() const
{
    return NetworkDiagramSize(diagram_).toSize();
}

void NetworkDiagramView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    DrawNetworkDiagram(painter, rect(), diagram_);
}
