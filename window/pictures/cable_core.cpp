#include "window/pictures/cable_core.h"

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QRadialGradient>

void DrawCableCore(QPainter& painter, QPointF centre, const QColor& insulation, const CableCoreLook& look)
{
    painter.setPen(QPen(insulation.darker(look.rimDarkness), look.rimWidth));
    painter.setBrush(insulation);
    painter.drawEllipse(centre, look.insulationRadius, look.insulationRadius);

    QRadialGradient copper(centre - QPointF(look.highlightOffset, look.highlightOffset), look.shineRadius);
    copper.setStops(look.copper);
    painter.setPen(look.conductorOutline);
    painter.setBrush(copper);
    painter.drawEllipse(centre, look.conductorRadius, look.conductorRadius);
}
