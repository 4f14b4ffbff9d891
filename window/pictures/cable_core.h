#pragma once

#include <QGradientStops>
#include <QPen>
#include <QPointF>

class QColor;
class QPainter;

// How one insulated core of a cable in cross-section looks at the scale of a
// picture: coloured insulation with a darker rim around a copper conductor
// lit from the upper left.
struct CableCoreLook {
    double insulationRadius;
    double rimWidth;
    int rimDarkness;  // QColor::darker factor of the rim
    double conductorRadius;
    double highlightOffset;  // the copper's light spot, up and left of the centre
    double shineRadius;      // reach of the copper's gradient from that spot
    QGradientStops copper;
    QPen conductorOutline;
};

void DrawCableCore(QPainter& painter, QPointF centre, const QColor& insulation, const CableCoreLook& look);
