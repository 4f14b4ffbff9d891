#include "window/controls/panel_edges.h"

#include <QPainter>
#include <QRect>

#include "window/controls/system_colours.h"

namespace {

void Line(QPainter& painter, NamedColour colour, int x1, int y1, int x2, int y2)
{
    painter.setPen(ColourOf(colour));
    painter.drawLine(x1, y1, x2, y2);
}

}  // namespace

void DrawSunkenBorder(QPainter& painter, const QRect& rect)
{
    const int left = rect.left();
    const int top = rect.top();
    const int right = rect.right();
    const int bottom = rect.bottom();
    painter.save();
    Line(painter, NamedColour::clBtnShadow, left, top, right - 1, top);
    Line(painter, NamedColour::clBtnShadow, left, top, left, bottom - 1);
    Line(painter, NamedColour::clBtnHighlight, left, bottom, right, bottom);
    Line(painter, NamedColour::clBtnHighlight, right, top, right, bottom);
    Line(painter, NamedColour::cl3DDkShadow, left + 1, top + 1, right - 2, top + 1);
    Line(painter, NamedColour::cl3DDkShadow, left + 1, top + 1, left + 1, bottom - 2);
    Line(painter, NamedColour::cl3DLight, left + 1, bottom - 1, right - 1, bottom - 1);
    Line(painter, NamedColour::cl3DLight, right - 1, top + 1, right - 1, bottom - 1);
    painter.restore();
}

void DrawRaisedEdge(QPainter& painter, const QRect& rect)
{
    const int left = rect.left();
    const int top = rect.top();
    const int right = rect.right();
    const int bottom = rect.bottom();
    painter.save();
    Line(painter, NamedColour::clBtnShadow, left, bottom, right, bottom);
    Line(painter, NamedColour::clBtnShadow, right, top, right, bottom);
    Line(painter, NamedColour::clBtnHighlight, left, top, right - 1, top);
    Line(painter, NamedColour::clBtnHighlight, left, top, left, bottom - 1);
    painter.restore();
}
