#include "picture_box.h"

#include <QPainter>

#include <utility>

TImage::TImage(Renderer renderer, QWidget* parent) : QWidget(parent), renderer_(std::move(renderer))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TImage::paintEvent(QPaintEvent*)
{
    const double ratio = devicePixelRatioF();
    if (picture_.isNull() || picture_.devicePixelRatio() != ratio)
        picture_ = renderer_(ratio);
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}
