#include "window/pictures/network_diagram.h"

#include <QPainter>

#include <algorithm>

#include "window/pictures/pictures.h"

QSizeF NetworkDiagramSize(const NetworkDiagram& /*diagram*/)
{
    return {180, 334};
}

void DrawNetworkDiagram(QPainter& painter, const QRectF& area, const NetworkDiagram& diagram)
{
    const QSizeF size = NetworkDiagramSize(diagram);
    const double scale = std::min(area.width() / size.width(), area.height() / size.height());
    painter.save();
    painter.translate(area.center() - QPointF(size.width() * scale / 2, size.height() * scale / 2));
    painter.scale(scale, scale);
    DrawWiringDiagram(painter);
    painter.restore();
}

NetworkDiagramView::NetworkDiagramView(QWidget* parent) : QWidget(parent) {}

void NetworkDiagramView::SetDiagram(NetworkDiagram diagram)
{
    diagram_ = std::move(diagram);
    updateGeometry();
    update();
}

QSize NetworkDiagramView::sizeHint() const
{
    return NetworkDiagramSize(diagram_).toSize();
}

void NetworkDiagramView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    DrawNetworkDiagram(painter, rect(), diagram_);
}
