// The wiring diagram of the chain of loads: the source, the two-wire line
// with a break, four nodes with their loads, the load currents and the
// segment lengths, drawn like a technical drawing in black on white.
//
// Everything is drawn as vector work in the diagram's own 180 x 334 logical
// pixels, so that it stays sharp at any device pixel ratio. Axis-aligned
// shapes are filled as whole logical pixels with antialiasing off; a logical
// pixel range x0..x1 is QRect(x0, y, x1 - x0 + 1, h). Slanted strokes (arrow
// heads, break marks) and the discs are antialiased.

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QString>

#include <array>
#include <cmath>

#include "window/pictures/diagram_font.h"
#include "window/pictures/pictures.h"

namespace {

constexpr int DiagramWidth = 180;
constexpr int DiagramHeight = 334;

const QColor Ink(Qt::black);
const QColor Paper(Qt::white);
const QColor TopRow(212, 208, 200);

// Fills pixel columns x0..x1 and rows y0..y1, both included.
void FillPixels(QPainter& painter, int x0, int y0, int x1, int y1, const QColor& colour)
{
    painter.fillRect(QRect(x0, y0, x1 - x0 + 1, y1 - y0 + 1), colour);
}

QFont SansFont(int pixelSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

// A main text with a lowered subscript after it, e.g. "L" with "1".
struct Subscripted {
    QString main;
    QString sub;
};

// The ink rectangle of the text drawn with its baseline origin at (0, 0).
QRectF InkRect(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).tightBoundingRect(text);
}

// Draws the text so that its ink is centred in the box; the baseline origin
// is snapped to whole logical pixels so that hinting keeps the glyphs crisp.
void DrawCentred(QPainter& painter, const QFont& font, const QString& text, const QRectF& box)
{
    const QPointF origin = box.center() - InkRect(font, text).center();
    painter.setFont(font);
    painter.drawText(QPointF(std::round(origin.x()), std::round(origin.y())), text);
}

// Draws a text with its subscript so that the ink of both starts at the
// box's left edge and is centred vertically in the box.
void DrawSubscripted(QPainter& painter, const Subscripted& text, const QRectF& box)
{
    const QFont mainFont = DiagramSerifFont(16);
    const QFont subFont = DiagramSerifFont(11);
    const double subDrop = 3;

    const QRectF mainInk = InkRect(mainFont, text.main);
    const QPointF subOrigin(mainInk.right() + 1 - InkRect(subFont, text.sub).left(), subDrop);
    const QRectF ink = mainInk.united(InkRect(subFont, text.sub).translated(subOrigin));

    const QPointF shift(std::round(box.left() - ink.left()), std::round(box.center().y() - ink.center().y()));
    painter.setFont(mainFont);
    painter.drawText(shift, text.main);
    painter.setFont(subFont);
    painter.drawText(shift + subOrigin, text.sub);
}

// An open arrow head: two strokes from the tip back to either side of the
// shaft. The tip and the direction are in logical pixel coordinates.
void DrawOpenHead(QPainter& painter, QPointF tip, QPointF back, double halfWidth)
{
    const QPointF along = back - tip;
    const double length = std::hypot(along.x(), along.y());
    const QPointF across(-along.y() / length * halfWidth, along.x() / length * halfWidth);
    painter.drawLine(tip, back + across);
    painter.drawLine(tip, back - across);
}

QPen ThinPen()
{
    return QPen(Ink, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
}

// The centre of pixel (x, y), where a 1-pixel antialiased stroke is sharpest.
QPointF PixelCentre(int x, int y)
{
    return {x + 0.5, y + 0.5};
}

// The four nodes from the top: disc centre row, the rows of the two branch
// wires, the load rectangle's rows, the current arrow's row and the labels.
struct Node {
    int centreY;
    int upperBranchTop;
    int upperBranchBottom;
    int lowerBranchTop;
    int lowerBranchBottom;
    int loadTop;
    int loadBottom;
    int arrowY;
    const char* label;
};

constexpr std::array<Node, 4> Nodes{{
    {114, 112, 112, 117, 118, 97, 133, 105, "1"},
    {175, 171, 171, 178, 178, 157, 192, 166, "2"},
    {235, 232, 232, 237, 237, 216, 253, 225, "n-1"},
    {294, 292, 292, 298, 298, 277, 313, 286, "n"},
}};

constexpr int DiscLeft = 60;
constexpr int DiscSize = 22;
constexpr int LoadLeft = 106;
constexpr int LoadRight = 167;
constexpr int DimensionX = 41;
constexpr int ExtensionLeft = 34;
constexpr int SourceBottomLine = 55;

// The break of the line: the upper pair ends under the first wavy stroke,
// the lower pair starts again under the second.
QPainterPath UpperBreakStroke()
{
    QPainterPath path(QPointF(60.5, 203.5));
    path.cubicTo(QPointF(67.5, 198.5), QPointF(73.5, 207.5), QPointF(81.5, 201.5));
    return path;
}

QPainterPath LowerBreakStroke()
{
    QPainterPath path(QPointF(60.5, 213.5));
    path.cubicTo(QPointF(67.5, 207.5), QPointF(73.5, 216.5), QPointF(80.5, 210.5));
    return path;
}

void DrawBackground(QPainter& painter)
{
    FillPixels(painter, 0, 0, DiagramWidth - 1, DiagramHeight - 1, Paper);
    FillPixels(painter, 0, 0, DiagramWidth - 1, 0, TopRow);
}

// The extension lines and the dimension lines with their lengths.
void DrawLengths(QPainter& painter)
{
    FillPixels(painter, ExtensionLeft, SourceBottomLine, 63, SourceBottomLine, Ink);
    for (const Node& node : Nodes)
        FillPixels(painter, ExtensionLeft, node.centreY, DiscLeft, node.centreY, Ink);

    struct Dimension {
        int top;
        int bottom;
        Subscripted label;
        QRectF labelBox;
    };
    const std::array<Dimension, 3> dimensions{{
        {SourceBottomLine, Nodes[0].centreY, {"L", "1"}, QRectF(14, 78, 18, 14)},
        {Nodes[0].centreY, Nodes[1].centreY, {"L", "2"}, QRectF(14, 135, 18, 14)},
        {Nodes[2].centreY, Nodes[3].centreY, {"L", "n"}, QRectF(14, 258, 18, 14)},
    }};
    const double headLength = 11;
    for (const Dimension& dimension : dimensions) {
        FillPixels(painter, DimensionX, dimension.top + 1, DimensionX, dimension.bottom - 1, Ink);
        painter.setRenderHint(QPainter::Antialiasing, true);
        const QPointF top = PixelCentre(DimensionX, dimension.top);
        const QPointF bottom = PixelCentre(DimensionX, dimension.bottom);
        DrawOpenHead(painter, top, top + QPointF(0, headLength), 6);
        DrawOpenHead(painter, bottom, bottom - QPointF(0, headLength), 6);
        DrawSubscripted(painter, dimension.label, dimension.labelBox);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
}

void DrawSource(QPainter& painter)
{
    FillPixels(painter, 40, 11, 102, 56, Ink);
    FillPixels(painter, 44, 15, 98, 52, Paper);
    painter.setRenderHint(QPainter::Antialiasing, true);
    DrawCentred(painter, DiagramSerifFont(20, true), QStringLiteral("ИП"), QRectF(52, 27, 31, 15));
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void DrawLine(QPainter& painter)
{
    const int top = 57;
    const int bottom = Nodes.back().centreY;
    FillPixels(painter, 64, top, 67, bottom, Ink);
    FillPixels(painter, 76, top, 79, bottom, Ink);

    // Cut the pair between the two break strokes, then draw the strokes.
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath gap = UpperBreakStroke();
    gap.lineTo(81.5, 210.5);
    gap.connectPath(LowerBreakStroke().toReversed());
    gap.closeSubpath();
    painter.fillPath(gap, Paper);
    painter.strokePath(UpperBreakStroke(), QPen(Ink, 1.2));
    painter.strokePath(LowerBreakStroke(), QPen(Ink, 1.2));
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void DrawNodesAndLoads(QPainter& painter)
{
    const QFont loadFont = DiagramSerifFont(18);
    for (const Node& node : Nodes) {
        // The branch wires run from under the disc to the load's left edge.
        FillPixels(painter, 76, node.upperBranchTop, LoadLeft - 1, node.upperBranchBottom, Ink);
        FillPixels(painter, 76, node.lowerBranchTop, LoadLeft - 1, node.lowerBranchBottom, Ink);

        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Ink);
        painter.drawEllipse(QRectF(DiscLeft, node.centreY - DiscSize / 2, DiscSize, DiscSize));
        painter.setBrush(Qt::NoBrush);
        painter.setRenderHint(QPainter::Antialiasing, false);

        FillPixels(painter, LoadLeft, node.loadTop, LoadRight, node.loadBottom, Ink);
        FillPixels(painter, LoadLeft + 1, node.loadTop + 1, LoadRight - 1, node.loadBottom - 1, Paper);
        painter.setPen(ThinPen());
        painter.setRenderHint(QPainter::Antialiasing, true);
        DrawCentred(
            painter, loadFont, QString::fromUtf8(node.label),
            QRectF(LoadLeft + 1, node.loadTop + 1, LoadRight - LoadLeft - 1, node.loadBottom - node.loadTop - 1));
        painter.setRenderHint(QPainter::Antialiasing, false);
    }

    painter.setRenderHint(QPainter::Antialiasing, true);
    DrawCentred(painter, SansFont(13), QStringLiteral("Нагрузки"), QRectF(109, 81, 57, 11));
    painter.setRenderHint(QPainter::Antialiasing, false);
}

// The load currents: an arrow towards each load with "I" and its subscript.
void DrawCurrents(QPainter& painter)
{
    const int arrowLeft = 82;
    const int arrowRight = 100;
    for (const Node& node : Nodes) {
        FillPixels(painter, arrowLeft, node.arrowY, arrowRight, node.arrowY, Ink);
        painter.setRenderHint(QPainter::Antialiasing, true);
        const QPointF tip = PixelCentre(arrowRight, node.arrowY);
        DrawOpenHead(painter, tip, tip - QPointF(5, 0), 3);
        DrawSubscripted(painter, {QStringLiteral("I"), QString::fromUtf8(node.label)},
                        QRectF(arrowLeft, node.arrowY - 17, 16, 14));
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
}

}  // namespace

void DrawWiringDiagram(QPainter& painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(ThinPen());
    painter.setBrush(Qt::NoBrush);

    DrawBackground(painter);
    DrawLengths(painter);
    DrawSource(painter);
    DrawLine(painter);
    DrawNodesAndLoads(painter);
    DrawCurrents(painter);

    painter.restore();
}

QPixmap WiringDiagramPixmap(double devicePixelRatio)
{
    QPixmap pixmap(QSize(DiagramWidth, DiagramHeight) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    DrawWiringDiagram(painter);
    return pixmap;
}
