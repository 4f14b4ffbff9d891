#include "pictures.h"

#include <QPainter>

void DrawWiringDiagram(QPainter&) {}
