#include <gtest/gtest.h>

#include <limits>

#include "fault_message.h"
#include "line_input.h"

namespace {

constexpr double Largest = std::numeric_limits<double>::max();
constexpr double Smallest = std::numeric_limits<double>::denorm_min();

// Results of an earlier calculation, to see which of them a fault leaves alone.
void MarkRows(LineState& s)
{
    for (std::size_t n = 1; n <= 2; ++n) {
        s.NodeVoltage[n] = 7;
        s.MetreResistance[n] = 7;
        s.Section[n] = 7;
        s.Diameter[n] = 7;
    }
}

const std::vector<RowText> TwoRows = {{"10", "1"}, {"10", "1"}};

TEST(LineFault, BudgetUsedUpBeforeTheStartDividesTheSectionByZero)
{
    // A minimum so large that minimum + 2 is the minimum: the budget is 0.
    auto s = EnteredLine("12", "10", TwoRows);
    s->MinVoltage = Largest;
    EXPECT_TRUE(s->SettleBudget());
    EXPECT_EQ(s->VoltageBudget, 0);
    MarkRows(*s);

    EXPECT_EQ(FaultMessage([&] { s->CalculateLine(); }), DivisionByZeroMessage);
    EXPECT_EQ(s->MetreResistance[1], 0);
    EXPECT_EQ(s->NodeVoltage[1], Largest);
    EXPECT_EQ(s->Section[1], 7);
    EXPECT_EQ(s->Diameter[1], 7);
    EXPECT_EQ(s->NodeVoltage[2], 7);
}

TEST(LineFault, ResistancePerMetreUnderflowingToZeroDividesTheSectionByZero)
{
    auto s = EnteredLine("12", "10", {{"1" + std::string(300, '0'), "1" + std::string(300, '0')}});
    MarkRows(*s);

    EXPECT_EQ(FaultMessage([&] { s->CalculateLine(); }), DivisionByZeroMessage);
    EXPECT_EQ(s->MetreResistance[1], 0);
    EXPECT_EQ(s->Section[1], 7);
}

TEST(LineFault, NegativeBudgetMakesTheDiameterInvalid)
{
    auto s = EnteredLine("12", "10", TwoRows);
    s->VoltageBudget = -1;
    MarkRows(*s);

    EXPECT_EQ(FaultMessage([&] { s->CalculateLine(); }), InvalidOperationMessage);
    EXPECT_LT(s->MetreResistance[1], 0);
    EXPECT_EQ(s->Section[1], 0.01855 / s->MetreResistance[1]);
    EXPECT_EQ(s->Diameter[1], 7);
    EXPECT_EQ(s->NodeVoltage[2], 7);
}

TEST(LineFault, ResistancePerMetreBeyondDoublesOverflows)
{
    auto s = EnteredLine("12", "10", {});
    s->LoopLength[1] = Smallest;
    s->LoadCurrent[1] = Smallest;
    s->LoadCount = 1;
    MarkRows(*s);

    EXPECT_EQ(FaultMessage([&] { s->CalculateLine(); }), OverflowMessage);
    EXPECT_EQ(s->TotalLength, Smallest);
    EXPECT_EQ(s->MetreResistance[1], 7);
    EXPECT_EQ(s->VoltageBudget, 2);
}

}  // namespace
