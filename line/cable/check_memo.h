#pragma once

#include <memory>

#include "line/cable/cable_choice.h"
#include "line/cable/chosen_cable_check.h"
#include "line/cable/installation.h"
#include "line/calc/line_state.h"
#include "line/network/wired_line.h"

// The last cable check asked, kept with the values it was asked of: the views
// that follow one change (the answer line, the check window) ask the same
// check, which a network of a thousand power loads makes worth sharing.
class CheckMemo {
public:
    // CheckChosenCables of the values, or the check kept when asked of the
    // same ones. Throws FloatFault as CheckChosenCables does, keeping nothing.
    const ChosenCableCheck& Check(const LineState& line, const CableChoice& choice, const Installation& installation,
                                  const WiringPlan& plan);

private:
    struct Asked {
        LineState Line;
        CableChoice Choice;
        Installation Laid;
        WiringPlan Plan;
    };
    std::unique_ptr<Asked> asked_;  // a line state is large: kept once, on the heap
    ChosenCableCheck check_;
};
