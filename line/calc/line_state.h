#pragma once

#include <array>

inline constexpr int MaxLoads = 1000;

// The values of one line calculation. Rows are numbered 1 to MaxLoads; element 0
// of every array is unused. Every value starts at 0.
struct LineState {
    using Rows = std::array<double, MaxLoads + 1>;

    double SupplyVoltage = 0;
    double MinVoltage = 0;
    double VoltageBudget = 0;
    double LoadCount = 0;
    double TotalLength = 0;
    double TotalCurrent = 0;

    Rows LoopLength{};
    Rows LoadCurrent{};
    Rows NodeVoltage{};
    Rows MetreResistance{};
    Rows Section{};
    Rows Diameter{};
    // Which rows the last CalculateLine computed (a skipped row keeps older
    // results, which this tells apart).
    std::array<bool, MaxLoads + 1> Computed{};

    // Stores value in target when it is above 0; returns whether it was accepted.
    static bool AcceptPositive(double value, double& target);
    // As AcceptPositive, storing 2 x value (the loop) in LoopLength[n], 1 <= n <= MaxLoads.
    // Throws FloatFault (overflow) when the loop is beyond the range of doubles.
    bool AcceptLength(double value, int n);
    // Half the stored loop of row n: the length to show for a rejected entry.
    [[nodiscard]] double StoredLength(int n) const;
    // Sets VoltageBudget; raises a supply not above the minimum to minimum + 2.
    // Returns whether SupplyVoltage changed.
    bool SettleBudget();
    // Makes LoadCount whole by counting (at most MaxLoads) and returns it.
    int WholeLoadCount();
    // The rows a command works on: LoadCount clamped to 0 ... MaxLoads and cut
    // to a whole number (LoadCount itself is whole between commands).
    [[nodiscard]] int RowCount() const;
    // Computes rows 1 to LoadCount. A row is skipped when the remaining length or
    // current is 0; a remaining total counts as 0 once no later row has any,
    // whatever rounding residue the running subtraction left in it.
    // Throws FloatFault on a floating-point fault; values stored before it stay.
    void CalculateLine();

    friend bool operator==(const LineState&, const LineState&) = default;
};
