#pragma once

class QPainter;
class QRect;

// A sunken border 2 pixels wide: outer shadow and highlight, inner dark shadow
// and light, as edit boxes and the grid show it.
void DrawSunkenBorder(QPainter& painter, const QRect& rect);

// A raised edge 1 pixel wide inside the rectangle: highlight at the top and
// left, shadow at the bottom and right, as the grid's fixed cells show it.
void DrawRaisedEdge(QPainter& painter, const QRect& rect);
