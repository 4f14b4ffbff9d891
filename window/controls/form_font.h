#pragma once

#include <QFont>
#include <QString>

// A regular font of the given face whose character height (the em size) is the
// given number of pixels.
inline QFont FormFont(const QString& family, int pixels)
{
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}
