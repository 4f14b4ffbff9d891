#include "line_state.h"

// Placeholder bodies; the calculation is being written.
bool LineState::AcceptPositive(double value, double& target)
{
    if (value > 0) { target = value; return true; }
    return false;
}
bool LineState::AcceptLength(double, int) { return false; }
double LineState::StoredLength(int n) const { return LoopLength[static_cast<std::size_t>(n)] / 2; }
bool LineState::SettleBudget() { return false; }
int LineState::WholeLoadCount(const std::function<void(int)>&) { return 0; }
void LineState::CalculateLine() {}
