#include "window/pictures/diagram_font.h"

#include <QString>

QFont DiagramSerifFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}
