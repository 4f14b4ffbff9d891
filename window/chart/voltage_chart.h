#pragma once

#include <QStringList>
#include <QWidget>

#include "line/report/report_content.h"

class QPainter;
class QRectF;

// Draws the voltage chart into area: node voltage over the distance from the
// source for the table and for the chosen cable (its main run and each
// branch), each load marked, the second supply and the feeders' nodes marked
// and labelled, and the minimum voltage as a dashed line, with axes, tick
// labels and a legend (one entry for all branches).
// Text, lines and markers are sized from the painter's font, in the painter's
// untransformed device units, so the same drawing suits a window and paper.
// The series differ in colour, line style and marker, so that the chart also
// reads in black and white.
void DrawVoltageChart(QPainter& painter, const QRectF& area, const ChartData& data);

// The legend's texts in order, as DrawVoltageChart writes them.
QStringList VoltageChartLegend(const ChartData& data);

// A widget that shows the chart in all of its area.
class VoltageChart : public QWidget {
    Q_OBJECT

public:
    explicit VoltageChart(QWidget* parent = nullptr);

    void SetData(ChartData chart);
    [[nodiscard]] const ChartData& Data() const { return data_; }

    [[nodiscard]] QSize sizeHint() const override { return {640, 440}; }
    [[nodiscard]] QSize minimumSizeHint() const override { return {240, 180}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChartData data_;
};
