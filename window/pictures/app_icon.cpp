// The application icon: the cross-section of a two-core cable on a blue
// tile, matching the banner. Drawn on a 32-unit grid at every size the desktop
// asks for, so small sizes are not scaled-down bitmaps.

#include <QIcon>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QRadialGradient>

#include <array>
#include <cstdint>

#include "window/pictures/cable_core.h"
#include "window/pictures/drawn_icon_engine.h"
#include "window/pictures/pictures.h"

namespace {

#include "window/pictures/small_icon_pixels.inc"

const CableCoreLook IconCore{
    .insulationRadius = 5.2,
    .rimWidth = 0.6,
    .rimDarkness = 170,
    .conductorRadius = 2.7,
    .highlightOffset = 0.8,
    .shineRadius = 3,
    .copper = {{0.0, QColor(255, 214, 150)}, {1.0, QColor(190, 105, 40)}},
    .conductorOutline = QPen(Qt::NoPen),
};

// Draws the icon on a 32 x 32 unit grid.
void DrawIcon(QPainter& painter)
{
    QLinearGradient tile(0, 0, 32, 32);
    tile.setColorAt(0.0, QColor(24, 60, 116));
    tile.setColorAt(1.0, QColor(54, 128, 178));
    painter.setPen(Qt::NoPen);
    painter.setBrush(tile);
    painter.drawRoundedRect(QRectF(1, 1, 30, 30), 5, 5);

    const QPointF centre(16, 16);
    QRadialGradient sheath(centre - QPointF(4, 4), 16);
    sheath.setColorAt(0.0, QColor(250, 250, 250));
    sheath.setColorAt(1.0, QColor(160, 166, 175));
    painter.setPen(QPen(QColor(40, 45, 55), 0.8));
    painter.setBrush(sheath);
    painter.drawEllipse(centre, 12.5, 12.5);

    DrawCableCore(painter, centre - QPointF(5.6, 0), QColor(40, 90, 200), IconCore);
    DrawCableCore(painter, centre + QPointF(5.6, 0), QColor(150, 75, 40), IconCore);
}

}  // namespace

QPixmap ApplicationIconPixmap(int side, double devicePixelRatio)
{
    QPixmap pixmap(QSize(side, side) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(side / 32.0, side / 32.0);
    DrawIcon(painter);
    return pixmap;
}

QIcon ApplicationIcon()
{
    return QIcon(new DrawnIconEngine(&ApplicationIconPixmap, {16, 24, 32, 48, 64, 128, 256}));
}

// One square size of the icon from its rendered pixels.
template <std::size_t Pixels>
QPixmap RenderedIcon(const std::array<std::uint32_t, Pixels>& pixels, int side)
{
    return QPixmap::fromImage(
        QImage(reinterpret_cast<const uchar*>(pixels.data()), side, side, QImage::Format_ARGB32_Premultiplied));
}

QIcon SmallApplicationIcon()
{
    QIcon icon;
    icon.addPixmap(RenderedIcon(SmallIcon16, 16));
    icon.addPixmap(RenderedIcon(SmallIcon32, 32));
    return icon;
}
