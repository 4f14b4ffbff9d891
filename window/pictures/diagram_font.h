#pragma once

#include <QFont>

// The serif the wiring diagrams letter their parts in, pixelSize logical
// pixels high.
QFont DiagramSerifFont(int pixelSize, bool bold = false);
