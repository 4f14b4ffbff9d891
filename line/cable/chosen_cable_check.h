#pragma once

#include <optional>
#include <string>
#include <vector>

#include "line/cable/cable_check.h"
#include "line/cable/cable_check_installation.h"
#include "line/cable/cable_choice.h"
#include "line/cable/check_values.h"
#include "line/cable/default_size.h"
#include "line/cable/installation.h"
#include "line/cable/kept_cables.h"
#include "line/cable/network_cable_check.h"
#include "line/cable/standard_sizes.h"
#include "line/calc/line_state.h"
#include "line/network/wired_line.h"

// The cable check of a job, computed once: the line, how its cable is laid and
// protected, and the cables chosen by hand give one result, as values. The
// check window, the printed sheet and "--check" only write it out.

// Why the line's cable follows the size it does.
enum class SizeReason {
    ByHand,   // chosen in the check window or on the command line
    Default,  // the default size; Default.SetBy says which requirement set it
};

struct ChosenCableCheck {
    // What stops the check (CheckProblem); when set, nothing below is.
    std::string Stop;
    double SupplyVoltage = 0;  // V, the lowest the tolerance allows: the check runs from it

    // By voltage drop: RequiredSection on the supplied chain with the table's
    // resistivity, mm²; with IEC 60228 stated, the smallest IEC size by drop
    // (its resistance is not proportional to the section). Loads are marked
    // below the minimum only BelowMinimumMargin under it.
    double ExactByDrop = 0;
    // The larger of ExactByDrop and the section by current; 0: no current
    // flows over a length (NoSection says why) and nothing is checked.
    double Required = 0;
    std::string NoSection;
    SectionRequirement Requirement;  // ByDrop, ByCurrent, Required
    // The smallest sizes that keep every load at the minimum, as the window
    // and the sheet list them.
    std::optional<double> SmallestIec;
    std::optional<CableSize> SmallestAwg;

    // The default size and why; DefaultSection is its area (0 when there is none).
    DefaultSize Default;
    double DefaultSection = 0;
    double MinimumSection = 0;  // mm², Table 52.2

    // The line's cable and why it is that one; empty when nothing is chosen by
    // hand and no default exists (Default.Missing says why).
    std::optional<CableSize> Line;
    SizeReason Reason = SizeReason::Default;
    std::vector<CableSize> RowCables;  // index 0 = row 1, one per row of Check
    std::vector<bool> OwnRowCables;    // whether the row has a section of its own

    ChainCheck Check;          // no rows when nothing is checked
    InstalledCheck Installed;  // each row's current against its capacity, and the protection
    double LossPercent = 0;    // Check.LossShare in percent

    CheckVerdict Verdict;                // with rows checked
    std::optional<ShortCircuit> Fault;   // at the far end, with rows checked
    std::optional<::Purchase> Purchase;  // only when the verdict passes

    // How the line is fed and what its supplies and feeders carry, when it is
    // not a chain of fixed currents fed from its start alone.
    std::optional<NetworkFigures> Network;

    // On the chosen cables the loads draw more than the line can deliver:
    // the verdict says so and there are no row figures.
    [[nodiscard]] bool NoOperatingPoint() const { return Network && Network->NoOperatingPoint; }
    [[nodiscard]] bool Checked() const { return !Check.Rows.empty() || NoOperatingPoint(); }
};

// Throws FloatFault as RequiredSection and CheckCable do.
// The plan says how the loads behave and where the line is fed; the default
// plan is the chain fed from its start with the currents as typed.
ChosenCableCheck CheckChosenCables(const LineState& line, const CableChoice& choice,
                                   const Installation& installation = {}, const WiringPlan& plan = {});

// The section the default line cable follows (CableChoice's `required`): the
// default size, 0 when no current is drawn, no size may be installed or the
// check cannot run.
double DefaultCableSection(const LineState& line, const Installation& installation = {}, const WiringPlan& plan = {});

// Why the chosen cables cannot be checked on the line with the installation
// ("" when they can), the one list every view shows: what InstallationProblem
// refuses, a tolerance that takes the supply down to or below the minimum
// ("с допуском напряжение источника 9,6 В не выше минимального"), or a chosen
// cable whose resistance the installation's conductor does not give.
std::string CheckProblem(const LineState& line, const CableChoice& choice, const Installation& installation);

// The line's cable and the rows' own sections in force (rows 1 to the line's
// count) for the line laid as installation: what a sheet prints. Without a
// default size (no current drawn, or none may be laid) only a cable chosen by
// hand is. Throws FloatFault as DefaultCableSection does.
KeptCables CablesInForce(const LineState& line, const CableChoice& choice, const Installation& installation,
                         const WiringPlan& plan = {});
