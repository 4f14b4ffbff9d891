#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "line/cable/check_format.h"
#include "line/cable/chosen_cable_check.h"
#include "line/diagram/network_diagram.h"

#include "line_input.h"

namespace {

std::unique_ptr<LineState> Loads(int count, std::string_view length = "10", std::string_view current = "0,1")
{
    return EnteredLine("12", "10", std::vector<RowText>(static_cast<std::size_t>(count), {length, current}));
}

// Each drawn node as "label column,row".
std::string Placed(const NetworkDiagram& diagram)
{
    std::string text;
    for (const DiagramNode& node : diagram.Nodes)
        text += (text.empty() ? "" : "; ") + node.Label + " " + std::to_string(node.Column) + "," +
                std::to_string(node.Row);
    return text;
}

// Each link as "from-to length", "/" for a branch, "=" to the second supply,
// "~" for a feeder (with its lane), and a break's row and text.
std::string Linked(const NetworkDiagram& diagram)
{
    std::string text;
    for (const DiagramLink& link : diagram.Links) {
        const char* joint = "-";
        if (link.Kind == LinkKind::Branch)
            joint = "/";
        else if (link.Kind == LinkKind::SecondSupply)
            joint = "=";
        else if (link.Kind == LinkKind::Feeder)
            joint = "~";
        text += (text.empty() ? "" : "; ") + diagram.Nodes[static_cast<std::size_t>(link.From)].Label + joint +
                diagram.Nodes[static_cast<std::size_t>(link.To)].Label + " " + link.Length;
        if (link.Kind == LinkKind::Feeder)
            text += " lane " + std::to_string(link.Lane) + (link.Section.empty() ? "" : " " + link.Section);
        if (link.Hidden > 0)
            text += " [" + std::to_string(link.BreakRow) + ": " + link.HiddenText +
                    (link.HiddenBelow.empty() ? "" : ", " + link.HiddenBelow) + "]";
    }
    return text;
}

WiringPlan WithParents(std::vector<int> parents)
{
    WiringPlan plan;
    plan.Parent = std::move(parents);
    return plan;
}

const DiagramNode& NodeOf(const NetworkDiagram& diagram, const std::string& label)
{
    for (const DiagramNode& node : diagram.Nodes) {
        if (node.Label == label)
            return node;
    }
    throw std::invalid_argument(label);
}

TEST(NetworkDiagramTest, LaysOutBranchesSupplyAndFeedersWithoutCrossings)
{
    const CommaSeparator comma;
    struct Case {
        const char* name;
        int loads;
        WiringPlan plan;
        const char* placed;
        const char* linked;
        int columns;
    };
    WiringPlan second;
    second.SecondSupply = 12;
    second.SecondLength = 20.5;
    WiringPlan fed;
    fed.Feeders = {{4, 50, 4}, {2, 30, {}}, {9, 5, {}}};
    const Case cases[] = {
        {"rows 5 and 6 branch from load 2", 6, WithParents({0, 1, 2, 3, 2, 5}),
         "ИП 0,0; 1 0,1; 2 0,2; 5 1,3; 6 1,4; 3 0,5; 4 0,6",
         "ИП-1 10 м; 1-2 10 м; 2/5 10 м; 5-6 10 м; 2-3 10 м; 3-4 10 м", 2},
        {"branches from the supply and two from one load", 6, WithParents({0, 1, 2, 1, 1, 0}),
         "ИП 0,0; 6 1,1; 1 0,2; 4 1,3; 5 1,4; 2 0,5; 3 0,6",
         "ИП/6 10 м; ИП-1 10 м; 1/4 10 м; 1/5 10 м; 1-2 10 м; 2-3 10 м", 2},
        {"a branch of a branch", 7, WithParents({0, 1, 2, 3, 1, 5, 5}),
         "ИП 0,0; 1 0,1; 5 1,2; 7 2,3; 6 1,4; 2 0,5; 3 0,6; 4 0,7",
         "ИП-1 10 м; 1/5 10 м; 5/7 10 м; 5-6 10 м; 1-2 10 м; 2-3 10 м; 3-4 10 м", 3},
        {"a stub at every pole: the poles are the main run", 6, WithParents({0, 1, 1, 3, 3, 5}),
         "ИП 0,0; 1 0,1; 2 1,2; 3 0,3; 4 1,4; 5 0,5; 6 0,6",
         "ИП-1 10 м; 1/2 10 м; 1-3 10 м; 3/4 10 м; 3-5 10 м; 5-6 10 м", 2},
        {"second supply after the last load", 3, second, "ИП 0,0; 1 0,1; 2 0,2; 3 0,3; ИП2 0,4",
         "ИП-1 10 м; 1-2 10 м; 2-3 10 м; 3=ИП2 20,5 м", 1},
        {"second supply at the end of a branch", 3,
         [&] {
             WiringPlan plan = second;
             plan.Parent = {0, 1, 1};
             return plan;
         }(),
         "ИП 0,0; 1 0,1; 3 1,2; ИП2 1,3; 2 0,4", "ИП-1 10 м; 1/3 10 м; 3=ИП2 20,5 м; 1-2 10 м", 2},
        {"feeders in nested lanes, one to no load", 5, fed, "ИП 0,0; 1 0,1; 2 0,2; 3 0,3; 4 0,4; 5 0,5",
         "ИП-1 10 м; 1-2 10 м; 2-3 10 м; 3-4 10 м; 4-5 10 м; ИП~4 50 м lane 1 4 мм²; ИП~2 30 м lane 0", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto line = Loads(c.loads);
        const NetworkDiagram diagram = DiagramOf(*line, c.plan, nullptr);
        EXPECT_FALSE(diagram.PlainChain);
        EXPECT_EQ(Placed(diagram), c.placed);
        EXPECT_EQ(Linked(diagram), c.linked);
        EXPECT_EQ(diagram.Columns, c.columns);
        EXPECT_EQ(diagram.Rows, static_cast<int>(diagram.Nodes.size()));
    }
}

TEST(NetworkDiagramTest, PlainChainIsTheWiringDiagram)
{
    const auto line = Loads(5);
    EXPECT_TRUE(DiagramOf(*line, {}, nullptr).PlainChain);
    WiringPlan power;
    power.Kind = LoadKind::Power;
    EXPECT_FALSE(DiagramOf(*line, power, nullptr).PlainChain);
}

TEST(NetworkDiagramTest, LongRunsCollapseIntoCountedBreaks)
{
    const CommaSeparator comma;
    const auto line = Loads(100, "1");
    WiringPlan plan;
    plan.Feeders = {{60, 10, {}}};
    plan.Parent.assign(100, -1);
    plan.Parent[89] = 70;  // rows 90 … 100 branch from load 70
    const NetworkDiagram diagram = DiagramOf(*line, plan, nullptr);
    EXPECT_EQ(Placed(diagram), "ИП 0,0; 1 0,1; 60 0,3; 70 0,5; 90 1,6; 100 1,8; 89 0,10");
    EXPECT_EQ(Linked(diagram), "ИП-1 1 м; 1-60 59 м [2: 58 нагрузок]; 60-70 10 м [4: 9 нагрузок]; 70/90 1 м; "
                               "90-100 10 м [7: 9 нагрузок]; 70-89 19 м [9: 18 нагрузок]; ИП~60 10 м lane 0");
}

TEST(NetworkDiagramTest, AThousandLoadsInAnyTreeStayFewColumnsWide)
{
    const auto line = Loads(MaxLoads, "1");
    std::mt19937 random(27);
    WiringPlan stubs;  // a pole, its camera on a stub, the next pole from the pole
    WiringPlan tree;
    for (int n = 1; n <= MaxLoads; ++n) {
        stubs.Parent.push_back(n % 2 == 0 ? n - 1 : std::max(0, n - 2));
        tree.Parent.push_back(std::uniform_int_distribution<int>(0, n - 1)(random));
    }
    // The poles are the main run; the stubs of the poles left out are counted at the break.
    const NetworkDiagram poles = DiagramOf(*line, stubs, nullptr);
    EXPECT_EQ(Placed(poles), "ИП 0,0; 1 0,1; 2 1,2; 1000 0,4");
    EXPECT_EQ(Linked(poles), "ИП-1 1 м; 1/2 1 м; 1-1000 500 м [3: 997 нагрузок]");
    // A branch holds at most half the loads of the run it leaves.
    EXPECT_LE(DiagramOf(*line, tree, nullptr).Columns, 1 + 10);
}

TEST(NetworkDiagramTest, VoltagesAreTheCheckRowsAndBelowMinimumStretchesStayInSight)
{
    const CommaSeparator comma;
    // Fed from both ends on a thin cable: the middle of the line sags below
    // the minimum.
    const auto line = Loads(40, "10", "0,2");
    WiringPlan plan;
    plan.SecondSupply = 12;
    plan.SecondLength = 10;
    CableChoice choice;
    choice.ChooseLine({2.5, ""}, 0);
    const ChosenCableCheck check = CheckChosenCables(*line, choice, {}, plan);
    ASSERT_TRUE(check.Checked());
    const std::vector<int>& below = check.Check.LoadsBelowMinimum;
    ASSERT_GT(below.size(), 4U);
    ASSERT_GT(below.front(), 2);
    ASSERT_LT(below.back(), 39);

    const NetworkDiagram diagram = DiagramOf(*line, plan, &check);
    int lowest = 0;
    for (const DiagramNode& node : diagram.Nodes) {
        if (node.Supply)
            continue;
        const ChainRow& row = check.Check.Rows[static_cast<std::size_t>(std::stoi(node.Label) - 1)];
        EXPECT_EQ(node.Voltage, LoadVoltageText(row.NodeVoltage)) << node.Label;
        EXPECT_EQ(node.BelowMinimum, row.BelowMinimum) << node.Label;
        lowest += node.Lowest ? 1 : 0;
    }
    EXPECT_EQ(lowest, 1);
    EXPECT_TRUE(NodeOf(diagram, std::to_string(below.front())).BelowMinimum);
    EXPECT_TRUE(NodeOf(diagram, std::to_string(below.back())).BelowMinimum);
    // Every load below the minimum is drawn or counted at a break.
    std::size_t counted = 0;
    for (const DiagramNode& node : diagram.Nodes)
        counted += node.BelowMinimum ? 1 : 0;
    for (const DiagramLink& link : diagram.Links) {
        if (!link.HiddenBelow.empty())
            counted += static_cast<std::size_t>(std::stoi(link.HiddenBelow));
    }
    EXPECT_EQ(counted, below.size()) << Placed(diagram) << "\n" << Linked(diagram);
    EXPECT_EQ(diagram.Nodes.back().Label, "ИП2");
    EXPECT_EQ(diagram.Nodes.back().Voltage, "");
}

TEST(NetworkDiagramTest, SupplyTakingCurrentIsMarked)
{
    const CommaSeparator comma;
    const auto line = EnteredLine("12", "10", {{"10", "0,1"}, {"10", "0,1"}});
    CableChoice choice;
    choice.ChooseLine({2.5, ""}, 0);
    for (const double second : {11.0, 12.0, 13.0}) {
        SCOPED_TRACE(second);
        WiringPlan plan;
        plan.SecondSupply = second;
        plan.SecondLength = 5;
        const ChosenCableCheck check = CheckChosenCables(*line, choice, {}, plan);
        const NetworkDiagram diagram = DiagramOf(*line, plan, &check);
        EXPECT_EQ(NodeOf(diagram, "ИП").ReverseCurrent, second > 12.5);
        EXPECT_EQ(NodeOf(diagram, "ИП2").ReverseCurrent, second < 11.5);
    }
}

TEST(NetworkDiagramTest, NoOperatingPointIsNotedWithoutVoltages)
{
    const auto line = EnteredLine("12", "10", {{"100", "5"}});
    WiringPlan plan;
    plan.Kind = LoadKind::Power;
    CableChoice choice;
    choice.ChooseLine({0.5, ""}, 0);
    const ChosenCableCheck check = CheckChosenCables(*line, choice, {}, plan);
    ASSERT_TRUE(check.NoOperatingPoint());
    const NetworkDiagram diagram = DiagramOf(*line, plan, &check);
    EXPECT_EQ(diagram.Note, NoOperatingPointText);
    EXPECT_EQ(Placed(diagram), "ИП 0,0; 1 0,1");
    EXPECT_EQ(NodeOf(diagram, "1").Voltage, "");
}

TEST(NetworkDiagramTest, HiddenLoadsAreCountedInRussian)
{
    const std::pair<int, const char*> cases[] = {
        {2, "2 нагрузки"},     {4, "4 нагрузки"},     {5, "5 нагрузок"},     {11, "11 нагрузок"},
        {14, "14 нагрузок"},   {21, "21 нагрузка"},   {22, "22 нагрузки"},   {111, "111 нагрузок"},
        {112, "112 нагрузок"}, {101, "101 нагрузка"}, {998, "998 нагрузок"},
    };
    for (const auto& [count, text] : cases)
        EXPECT_EQ(HiddenLoadsText(count), text);
}

}  // namespace
