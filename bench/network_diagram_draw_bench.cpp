// The drawing of a network of 1000 power loads into a pane 300 pixels wide:
// its content and its painting, as the check window repaints it.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "line/cable/chosen_cable_check.h"
#include "line/diagram/network_diagram.h"

#include "window/pictures/network_diagram.h"

#include "thousand_load_network.h"

namespace {

void BM_DrawNetworkDiagram1000(benchmark::State& state)
{
    const auto line = RandomThousandLoadLine();
    const WiringPlan plan = ThousandLoadNetwork();
    const ChosenCableCheck check = CheckChosenCables(*line, {}, {}, plan);
    QImage pane(300, 600, QImage::Format_RGB32);
    for (auto _ : state) {
        const NetworkDiagram diagram = DiagramOf(*line, plan, &check);
        QPainter painter(&pane);
        DrawNetworkDiagram(painter, QRectF(0, 0, 300, 600), diagram);
    }
}
BENCHMARK(BM_DrawNetworkDiagram1000)->Unit(benchmark::kMillisecond);

}  // namespace
