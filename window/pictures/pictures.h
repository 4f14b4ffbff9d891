#pragma once

class QIcon;
class QPainter;
class QPixmap;

// The wiring diagram, drawn in its own 180 x 334 logical pixels.
void DrawWiringDiagram(QPainter& painter);

// The banner, 213 x 125 logical pixels, at the given device pixel ratio.
QPixmap BannerPixmap(double devicePixelRatio);

// The application icon (32 x 32 and larger sizes).
QIcon ApplicationIcon();
