#include "line/diagram/network_diagram.h"

NetworkDiagram DiagramOf(const LineState& line, const WiringPlan& plan, const ChosenCableCheck* /*check*/)
{
    NetworkDiagram diagram;
    diagram.PlainChain = IsPlainChain(plan, line.RowCount());
    return diagram;
}
