// The banner above the wiring diagram: a two-core cable in cross-section on a
// blue gradient, with the program's purpose beside it. Only the top-left
// 194 x 84 logical pixels are seen, so everything that matters lies there;
// the rest continues the background.

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>

#include <cmath>

#include "window/pictures/cable_core.h"
#include "window/pictures/pictures.h"

namespace {

constexpr int BannerWidth = 213;
constexpr int BannerHeight = 125;

void DrawBackground(QPainter& painter)
{
    QLinearGradient sky(0, 0, BannerWidth, BannerHeight);
    sky.setColorAt(0.0, QColor(18, 48, 96));
    sky.setColorAt(0.55, QColor(32, 92, 150));
    sky.setColorAt(1.0, QColor(70, 150, 190));
    painter.fillRect(QRectF(0, 0, BannerWidth, BannerHeight), sky);

    // A faint voltage-drop curve across the banner: falling from the source
    // towards the far end of the line.
    QPainterPath drop(QPointF(0, 22));
    drop.cubicTo(QPointF(60, 26), QPointF(120, 48), QPointF(BannerWidth, 70));
    painter.strokePath(drop, QPen(QColor(255, 255, 255, 60), 2));
}

const CableCoreLook BannerCore{
    .insulationRadius = 11,
    .rimWidth = 1,
    .rimDarkness = 160,
    .conductorRadius = 6,
    .highlightOffset = 2,
    .shineRadius = 7,
    .copper = {{0.0, QColor(255, 214, 150)}, {0.6, QColor(214, 130, 50)}, {1.0, QColor(150, 80, 30)}},
    .conductorOutline = QPen(QColor(110, 60, 20), 0.8),
};

void DrawCable(QPainter& painter, QPointF centre)
{
    // Soft shadow, sheath, then the two cores side by side.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    painter.drawEllipse(centre + QPointF(2, 3), 29, 29);

    QRadialGradient sheath(centre - QPointF(8, 10), 36);
    sheath.setColorAt(0.0, QColor(245, 245, 245));
    sheath.setColorAt(0.7, QColor(190, 194, 200));
    sheath.setColorAt(1.0, QColor(130, 136, 145));
    painter.setPen(QPen(QColor(80, 85, 95), 1));
    painter.setBrush(sheath);
    painter.drawEllipse(centre, 29, 29);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(225, 225, 220));
    painter.drawEllipse(centre, 25, 25);

    DrawCableCore(painter, centre - QPointF(12, 0), QColor(40, 90, 200), BannerCore);
    DrawCableCore(painter, centre + QPointF(12, 0), QColor(150, 75, 40), BannerCore);
}

void DrawTitle(QPainter& painter)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(17);
    font.setBold(true);
    painter.setFont(font);

    const QRectF box(8, 14, 110, 60);
    painter.setPen(QColor(0, 0, 0, 110));
    painter.drawText(box.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Расчет\nлинии\nпитания"));
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Расчет\nлинии\nпитания"));
}

}  // namespace

QPixmap BannerPixmap(double devicePixelRatio)
{
    QPixmap pixmap(static_cast<int>(std::lround(BannerWidth * devicePixelRatio)),
                   static_cast<int>(std::lround(BannerHeight * devicePixelRatio)));
    pixmap.setDevicePixelRatio(devicePixelRatio);

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    DrawBackground(painter);
    DrawCable(painter, QPointF(150, 43));
    DrawTitle(painter);
    return pixmap;
}
