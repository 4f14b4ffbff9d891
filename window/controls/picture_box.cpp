#include "window/controls/picture_box.h"

#include <QPainter>

#include <utility>

PictureBox::PictureBox(Renderer renderer, QWidget* parent) : QWidget(parent), renderer_(std::move(renderer))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    const double ratio = devicePixelRatioF();
    if (picture_.isNull() || picture_.devicePixelRatio() != ratio)
        picture_ = renderer_(ratio);
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}
