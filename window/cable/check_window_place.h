#pragma once

#include <QRect>
#include <QSize>

// Where the cable check window opens, every rectangle a window's frame on the
// screen's available area. Beside the main window, on its right or else on
// its left, where the screen has room for the wanted size; otherwise over
// the main window's left part (the pictures and the inputs), its right edge
// before resultsLeft, where the table's result columns begin, and as wide as
// that leaves, down to minimum. Always on the screen, and never taller than
// it, so that the bottom line, the verdict, stays in sight.
QRect CheckWindowPlace(const QRect& screen, const QRect& mainWindow, int resultsLeft, QSize wanted, QSize minimum);
