#pragma once

#include <QSizeF>
#include <QWidget>

#include "line/diagram/network_diagram.h"

class QPainter;
class QRectF;

// The drawing of the line's network in the wiring diagram's style, its size in
// its own logical pixels (the wiring diagram's 180 x 334 for a plain chain).
QSizeF NetworkDiagramSize(const NetworkDiagram& diagram);

// Draws the diagram scaled to fit area, its proportions kept, centred.
void DrawNetworkDiagram(QPainter& painter, const QRectF& area, const NetworkDiagram& diagram);

// A widget that shows the diagram at its own size, or scaled down to fit.
class NetworkDiagramView : public QWidget {
    Q_OBJECT

public:
    explicit NetworkDiagramView(QWidget* parent = nullptr);

    void SetDiagram(NetworkDiagram diagram);
    [[nodiscard]] const NetworkDiagram& Diagram() const { return diagram_; }

    [[nodiscard]] QSize sizeHint() const override;
    // Never drawn smaller than its own size: a scroll area shows the rest.
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    NetworkDiagram diagram_;
};
