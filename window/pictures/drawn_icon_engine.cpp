#include "window/pictures/drawn_icon_engine.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <utility>

DrawnIconEngine::DrawnIconEngine(Drawing drawing, QList<int> sides) : drawing_(drawing), sides_(std::move(sides)) {}

QPixmap DrawnIconEngine::Drawn(int side)
{
    auto found = drawn_.constFind(side);
    if (found == drawn_.constEnd())
        found = drawn_.insert(side, drawing_(side, 1.0));
    return *found;
}

void DrawnIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State)
{
    const int side = std::min(rect.width(), rect.height());
    const double ratio = painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1.0;
    const QPixmap picture = Drawn(qRound(side * ratio));
    painter->drawPixmap(QRectF(rect.topLeft(), QSizeF(side, side)), picture, QRectF(picture.rect()));
}

QSize DrawnIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    const int side = std::min(size.width(), size.height());
    return {side, side};
}

// At a device pixel ratio above 1 the icon asks for the size in device pixels.
QPixmap DrawnIconEngine::pixmap(const QSize& size, QIcon::Mode, QIcon::State)
{
    const int side = std::min(size.width(), size.height());
    return side > 0 ? Drawn(side) : QPixmap();
}

QList<QSize> DrawnIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    sizes.reserve(sides_.size());
    for (const int side : sides_)
        sizes.append(QSize(side, side));
    return sizes;
}

QString DrawnIconEngine::key() const
{
    return QStringLiteral("DrawnIconEngine");
}

QIconEngine* DrawnIconEngine::clone() const
{
    return new DrawnIconEngine(*this);
}
