#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "line/network/network.h"

// A job's line as a network: node 0 the supply, node n load n, whose segment
// runs from its parent node (n - 1 unless the plan says otherwise), then a
// second supply joined to the last load, if any, and feeders from the supply
// to chosen loads.

inline constexpr int MaxFeeders = 16;

// A feeder: a cable of its own from the supply to load Node (1 … the count).
struct Feeder {
    int Node = 0;
    double Length = 0;              // m, one way
    std::optional<double> Section;  // mm²; empty: the line's cable

    friend bool operator==(const Feeder&, const Feeder&) = default;
};

// How the loads behave and where the line is fed; the defaults are a chain of
// constant currents fed from its start.
struct WiringPlan {
    LoadKind Kind = LoadKind::Current;
    // The voltage at which a load draws its typed current; empty: the supply's
    // nominal voltage (before any tolerance).
    std::optional<double> NominalVoltage;
    std::optional<double> SecondSupply;  // V, nominal, joined to the last load
    double SecondLength = 0;             // m, one way, from the last load to it
    std::vector<Feeder> Feeders;
    // Per row (index 0 = row 1): its parent node, 0 … row - 1; a missing or
    // other entry stands for row - 1.
    std::vector<int> Parent;
    // Per row: the row's own kind of load; missing or empty: Kind.
    std::vector<std::optional<LoadKind>> RowKind;

    friend bool operator==(const WiringPlan&, const WiringPlan&) = default;
};

// The line as typed: one entry per row (index 0 = row 1).
struct TypedLine {
    double Supply = 0;            // V, nominal
    double SupplyFactor = 1;      // 1 - the tolerance: both supplies at most this share of nominal
    std::vector<double> Length;   // m, one way
    std::vector<double> Current;  // A at the nominal voltage of the loads
};

// The resistance, Ohm, of loopMetres of conductor of a section (mm²).
using LoopResistance = std::function<long double(long double loopMetres, double section)>;

// 0,01855 Ohm mm²/m.
long double TableLoopResistance(long double loopMetres, double section);

// The word for a kind of load in job files and on the command line:
// "current", "power", "resistance"; and the kind a word names.
const char* LoadKindWord(LoadKind kind);
std::optional<LoadKind> LoadKindOfWord(std::string_view word);

// The kind of load in the window's and the sheet's words: "постоянный ток",
// "постоянная мощность", "постоянное сопротивление".
const char* LoadKindText(LoadKind kind);

// The node of the second supply, and of nothing when there is none.
int SecondSupplyNode(const TypedLine& line);

// The parent of row n as the plan gives it (n - 1 for a missing or invalid one).
int ParentOf(const WiringPlan& plan, int row);

// The kind of load of row n: its own, else the plan's.
LoadKind KindOf(const WiringPlan& plan, int row);

// Whether a feeder has a section of its own, so that not every cable grows
// with the line's.
bool HasOwnFeederSections(const WiringPlan& plan);

// Whether the plan leaves the line a chain of fixed currents fed from its
// start alone, for the line's rows.
bool IsPlainChain(const WiringPlan& plan, int rows);

// The network on one cable of section mm² for every segment, the second
// supply's and the feeders' without a section of their own.
Network WireLine(const TypedLine& line, const WiringPlan& plan, double section,
                 const LoopResistance& resistance = TableLoopResistance);

// The cables of a network whose rows may have sections of their own.
struct WiredSections {
    std::vector<double> Rows;  // mm², index 0 = row 1
    double Line = 0;           // mm², the second supply's segment and the feeders without their own
};

// As above, each row's segment on its own section.
Network WireLine(const TypedLine& line, const WiringPlan& plan, const WiredSections& sections,
                 const LoopResistance& resistance = TableLoopResistance);

// The index in WireLine's segments of each feeder of the plan (-1 for one
// left out: its node is not a row of the line), and of the second supply's
// segment (-1 without one).
std::vector<int> FeederSegments(const TypedLine& line, const WiringPlan& plan);
int SecondSupplySegment(const TypedLine& line, const WiringPlan& plan);
