#pragma once

#include <optional>
#include <string>
#include <vector>

#include "line/cable/check_values.h"
#include "line/cable/conductor_resistance.h"
#include "line/cable/default_size.h"
#include "line/cable/installation.h"
#include "line/cable/standard_sizes.h"
#include "line/calc/line_state.h"
#include "line/network/network_solver.h"
#include "line/network/wired_line.h"

// The cable check of a line that is not a chain of fixed currents fed from
// its start: loads of constant power or resistance, branches, a second
// supply and feeders, solved as a network at its operating point.

inline constexpr const char* NoOperatingPointText = "нет рабочей точки";
inline constexpr const char* ReverseCurrentText = "обратный ток";

// The second supply's segment or a feeder: a cable of the network that is
// no row's.
struct FeedSegment {
    bool SecondSupply = false;  // else a feeder
    int Node = 0;               // the load it joins
    double Length = 0;          // m, one way
    CableSize Cable;
    bool OwnCable = false;  // a feeder's section of its own
    // A, positive while the supply at its end sends current into the line.
    double Current = 0;
    double Drop = 0;  // V, from its supply to its node
    double Loss = 0;  // W
    std::optional<double> Capacity;
    bool Overloaded = false;
    bool Reverse = false;              // its supply takes current (ReverseCurrentText)
    std::optional<double> Protection;  // A, its own device at the supply; empty: none fits
};

struct NetworkFigures {
    bool NoOperatingPoint = false;
    double SupplyCurrent = 0;  // A, from the supply into the line's rows, feeders apart
    // A, I_z of the thinnest row leaving the supply, and the device on it.
    std::optional<double> SupplyCapacity;
    std::optional<double> SupplyProtection;
    std::vector<std::optional<double>> RowCapacity;  // A, per row
    std::vector<FeedSegment> Feeds;                  // the second supply's first, then each feeder of the line
    // A, the rated currents of every device that feeds the network; empty
    // when one of them has none that fits.
    std::optional<double> ProtectionSum;
};

// The typed line as the network sees it: lengths one way, both supplies
// lowered by the installation's tolerance.
TypedLine TypedLineOf(const LineState& line, const Installation& installation);

// The resistance of loop metres of a section as the installation states it.
LoopResistance LoopResistanceOf(const LineResistance& resistance);

// "подпитка в узле 6", "второй источник".
std::string FeedName(const FeedSegment& feed);
// "ИП2", "Ф 6": its short label in a table's row or on a drawing.
std::string FeedLabel(const FeedSegment& feed);

// The labels of the network's figures, as --check writes them and the check
// window shows them.
inline constexpr const char* SupplyCurrentLabel = "Ток источника (А)";
// "Ток второго источника (А)", "Ток подпитки в узле 6 (А)".
std::string FeedCurrentLabel(const FeedSegment& feed);

// The line's default cable on the network: the smallest IEC size that keeps
// every load at the minimum at its operating point, rates every segment on
// the line's cable for its current there, and lets every supply and feeder
// have its own device, with every conductor rated for them all together
// (IEC 60364-4-43, 433.1). ByDrop without a tabulated resistivity is the
// smallest size that holds.

// The smallest AWG size of one cable for the network that keeps every load
// at the minimum; empty when none does.
std::optional<CableSize> SmallestAwgHolding(const TypedLine& typed, const WiringPlan& plan, double minimum,
                                            const LineResistance& resistance, std::optional<double> exact = {});

// The network's figures on its cables (rows, the line's cable for the rest),
// solved to its operating point; currents, capacities and each device.
struct NetworkSolved {
    NetworkSolution Solution;
    Network Wired;
    NetworkFigures Figures;
};
// solution: the operating point already solved on these cables, if any.
NetworkSolved SolveWiredLine(const TypedLine& typed, const WiringPlan& plan, const WiredSections& sections,
                             const Installation& installation, std::optional<NetworkSolution> solution = {});

// exact: the exact section with the table's resistivity, when known, where
// the search for the smallest size starts. atSize, if given, receives the
// network solved on one cable of the default size.
DefaultSize ChooseNetworkDefaultSize(const TypedLine& typed, const WiringPlan& plan, double minimum,
                                     const Installation& installation, std::optional<double> exact = {},
                                     NetworkSolved* atSize = nullptr);

// The feed segment's notes as RowNote writes a row's, then
// ReverseCurrentText when its supply takes current.
std::string FeedNote(const FeedSegment& feed);

// Whether the supply or the second supply takes current from the other
// (ReverseCurrentText on the second supply's segment).
bool SupplyTakesCurrent(const NetworkFigures& figures);

// The first failing requirement of the network's cables beyond the loads'
// voltage: a supply that takes current, a segment without a rating or over
// it, a device that does not fit, a conductor below the devices' sum. Empty
// when they all hold.
std::optional<CheckVerdict> NetworkCurrentProblem(const NetworkSolved& solved, const WiredSections& sections,
                                                  const Installation& installation);

inline constexpr const char* UnlimitedText = "не ограничено";

// How far the line can grow on one cable of a section, as asked.
struct GrowthAnswers {
    bool LengthAsked = false;
    // m, the largest length of the last row's segment; empty: UnlimitedText.
    std::optional<double> LastLength;
    bool LoadsAsked = false;
    // The largest number of loads in all, copies of the last row appended
    // (at most MaxLoads); 0 when the line as it stands fails; empty:
    // UnlimitedText, the last row draws nothing.
    std::optional<int> Loads;
};

GrowthAnswers AnswerGrowth(const LineState& line, const Installation& installation, const WiringPlan& plan,
                           double section, bool length, bool loads);
