#include "window/chart/voltage_chart.h"

#include <QPainter>

#include <utility>

VoltageChart::VoltageChart(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void VoltageChart::SetData(ChartData chart)
{
    data_ = std::move(chart);
    update();
}

void VoltageChart::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawVoltageChart(painter, rect(), data_);
}
