#pragma once

class QIcon;
class QPainter;
class QPixmap;

// The wiring diagram, drawn in its own 180 x 334 logical pixels as vector
// work, onto a window, an image or a printed page.
void DrawWiringDiagram(QPainter& painter);

// The wiring diagram, 180 x 334 logical pixels, at the given device pixel ratio.
QPixmap WiringDiagramPixmap(double devicePixelRatio);

// The banner, 213 x 125 logical pixels, at the given device pixel ratio.
QPixmap BannerPixmap(double devicePixelRatio);

// The application icon, side x side logical pixels, at the given device pixel
// ratio, on a transparent background.
QPixmap ApplicationIconPixmap(int side, double devicePixelRatio);

// The application icon in the sizes 16 to 256; each size is drawn when it is
// first asked for.
QIcon ApplicationIcon();

// The same icon in the sizes a title bar and a taskbar show, 16 and 32, from
// pixels rendered from the drawing by scripts/icons.sh: a window that appears
// takes every size its icon offers first, and drawing them costs more.
QIcon SmallApplicationIcon();
