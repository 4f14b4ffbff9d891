#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "line/line_state.h"
#include "line/number_text.h"

// One table row as typed: length of the segment and current of the load.
struct RowText {
    std::string_view length;
    std::string_view current;
};

// A line state filled the way the window fills it before "Расчет": rows
// first, then supply, minimum, budget and count. Held on the heap, as the
// arrays are large.
inline std::unique_ptr<LineState> EnteredLine(std::string_view supply, std::string_view minimum,
                                              const std::vector<RowText>& rows)
{
    auto state = std::make_unique<LineState>();
    int n = 1;
    for (const RowText& row : rows) {
        state->AcceptLength(ParseNumber(row.length), n);
        LineState::AcceptPositive(ParseNumber(row.current), state->LoadCurrent[static_cast<std::size_t>(n)]);
        ++n;
    }
    LineState::AcceptPositive(ParseNumber(supply), state->SupplyVoltage);
    LineState::AcceptPositive(ParseNumber(minimum), state->MinVoltage);
    state->SettleBudget();
    state->LoadCount = static_cast<double>(rows.size());
    state->WholeLoadCount();
    return state;
}

// Sets "," as the shown decimal separator for the length of a test, then puts
// back the separator that was set before.
class CommaSeparator {
public:
    CommaSeparator() { SetRegionalDecimalSeparator(","); }
    ~CommaSeparator() { SetRegionalDecimalSeparator(std::string_view(&previous_, 1)); }
    CommaSeparator(const CommaSeparator&) = delete;
    CommaSeparator& operator=(const CommaSeparator&) = delete;

private:
    const char previous_ = RegionalDecimalSeparator();
};
