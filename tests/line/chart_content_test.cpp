// The voltage chart's data of a line that branches, is fed from both ends or
// has feeders: its traces, their distances and voltages, and its marks.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "line/cable/chosen_cable_check.h"
#include "line/jobs/job_file.h"
#include "line/jobs/job_run.h"
#include "line/report/report_content.h"

#include "case_name.h"
#include "line_input.h"

namespace {

struct Row {
    int Length;           // m, one way
    std::string Current;  // A, as typed
    int Parent;
};

std::unique_ptr<JobRun> Calculated(const std::vector<Row>& rows)
{
    std::string text = "S;12\nM;10\nC;" + std::to_string(rows.size()) + "\nN;L;I\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        text += std::to_string(i + 1) + ";" + std::to_string(rows[i].Length) + ";" + rows[i].Current + "\n";
    }
    auto run = RunJob(ReadJob(text).Job);
    EXPECT_EQ(run->Fault, "");
    return run;
}

std::vector<int> Parents(const std::vector<Row>& rows)
{
    std::vector<int> parents;
    parents.reserve(rows.size());
    for (const Row& row : rows) {
        parents.push_back(row.Parent);
    }
    return parents;
}

// The one-way distance of each node, [0] the supply, summed along the parents.
std::vector<double> NodeDistances(const std::vector<Row>& rows)
{
    std::vector<double> distances{0};
    for (const Row& row : rows) {
        distances.push_back(distances[static_cast<std::size_t>(row.Parent)] + static_cast<double>(row.Length));
    }
    return distances;
}

// The nodes a series passes, found by their distances (every node's differs).
std::vector<int> Nodes(const ChartSeries& series, const std::vector<double>& distances)
{
    std::vector<int> nodes;
    for (const ChartPoint& point : series.Points) {
        int node = -1;
        for (std::size_t n = 0; n < distances.size(); ++n) {
            if (distances[n] == point.Distance) {
                node = static_cast<int>(n);
            }
        }
        nodes.push_back(node);
    }
    return nodes;
}

CableChoice LineOn(double section)
{
    CableChoice choice;
    choice.ChooseLine({section, ""}, 0);
    return choice;
}

// Three loads, a branch of two from load 1, the main run on to load 6, a
// second supply 20 m past it and a feeder of 30 m to load 5 on the branch.
const std::vector<Row> BranchedRows{{10, "1", 0},   {12, "1", 1},  {8, "1", 2},
                                    {15, "0,5", 1}, {6, "0,5", 4}, {7, "1", 3}};

class ChartContentTest : public testing::Test {
protected:
    CommaSeparator comma;
};

TEST_F(ChartContentTest, BranchSecondSupplyAndFeederOnTheCheckedCable)
{
    const auto run = Calculated(BranchedRows);
    ReportChoices choices;
    choices.Cable = CableSize{4, ""};
    choices.Wiring.Parent = Parents(BranchedRows);
    choices.Wiring.SecondSupply = 12;
    choices.Wiring.SecondLength = 20;
    choices.Wiring.Feeders.push_back({5, 30, {}});
    // Both supplies 5 % low.
    choices.Installation.TolerancePercent = 5;
    const ChartData chart = BuildReport(run->State, run->Texts, choices).Chart;
    const ChosenCableCheck check = CheckChosenCables(run->State, LineOn(4), choices.Installation, choices.Wiring);
    ASSERT_EQ(check.Check.Rows.size(), 6U);

    // Its rows are no chain: the table's distances would be wrong.
    EXPECT_TRUE(chart.Table.Points.empty());

    const std::vector<double> distances = NodeDistances(BranchedRows);
    EXPECT_EQ(chart.Cable.Name, "Кабель 4 мм²");
    ASSERT_EQ(chart.Cable.Points.size(), 6U);
    EXPECT_EQ(Nodes(chart.Cable, distances), (std::vector<int>{0, 1, 2, 3, 6, -1}));
    EXPECT_EQ(chart.Cable.Points.front(), (ChartPoint{0, 11.4}));
    EXPECT_TRUE(chart.Cable.EndsAtSecondSupply);
    const ChartPoint secondSupply{distances[6] + 20, 12};
    EXPECT_EQ(chart.Cable.Points.back().Distance, secondSupply.Distance);
    EXPECT_NEAR(chart.Cable.Points.back().Voltage, 11.4, 1e-12);

    ASSERT_EQ(chart.Branches.size(), 1U);
    EXPECT_EQ(chart.Branches[0].Name, "Ветвь от узла 1");
    EXPECT_EQ(chart.BranchesName, "Ветвь от узла 1");
    EXPECT_EQ(Nodes(chart.Branches[0], distances), (std::vector<int>{1, 4, 5}));
    EXPECT_FALSE(chart.Branches[0].EndsAtSecondSupply);

    // The supplies are marked at their nominal voltage, as the chart marks the first.
    EXPECT_EQ(chart.SupplyVoltage, 12);

    // Every load's voltage is its row's in the check.
    for (const ChartSeries* series : {&chart.Cable, &chart.Branches[0]}) {
        const std::vector<int> nodes = Nodes(*series, distances);
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i] > 0) {
                EXPECT_EQ(series->Points[i].Voltage,
                          check.Check.Rows[static_cast<std::size_t>(nodes[i] - 1)].NodeVoltage)
                    << series->Name << ", load " << nodes[i];
            }
        }
    }

    ASSERT_EQ(chart.Marks.size(), 2U);
    EXPECT_EQ(chart.Marks[0].What, ChartMark::Kind::SecondSupply);
    EXPECT_EQ(chart.Marks[0].Label, "ИП2");
    EXPECT_EQ(chart.Marks[0].At, secondSupply);
    EXPECT_EQ(chart.Marks[1].What, ChartMark::Kind::Feeder);
    EXPECT_EQ(chart.Marks[1].Label, "Ф 5");
    EXPECT_EQ(chart.Marks[1].At, (ChartPoint{distances[5], check.Check.Rows[4].NodeVoltage}));
}

struct TraceCase {
    std::string name;
    std::vector<int> parents;  // of rows 1 …
    bool secondSupply;
    std::vector<std::vector<int>> traces;  // the main run first; -1 the second supply
    std::string branchesName;
};

class Traces : public ChartContentTest, public testing::WithParamInterface<TraceCase> {};

// Row n is 2^(n-1) m long, so that every node's distance differs.
TEST_P(Traces, RowsJoinTheTraceEndingAtTheirParent)
{
    const TraceCase& c = GetParam();
    std::vector<Row> rows;
    int length = 1;
    for (const int parent : c.parents) {
        rows.push_back({length, "0,1", parent});
        length *= 2;
    }
    const auto run = Calculated(rows);
    ReportChoices choices;
    choices.Cable = CableSize{10, ""};
    choices.Wiring.Parent = c.parents;
    if (c.secondSupply) {
        choices.Wiring.SecondSupply = 12;
        choices.Wiring.SecondLength = 0.5;
    }
    const ChartData chart = BuildReport(run->State, run->Texts, choices).Chart;
    const std::vector<double> distances = NodeDistances(rows);
    std::vector<std::vector<int>> traces{Nodes(chart.Cable, distances)};
    for (const ChartSeries& branch : chart.Branches) {
        traces.push_back(Nodes(branch, distances));
    }
    EXPECT_EQ(traces, c.traces);
    EXPECT_EQ(chart.BranchesName, c.branchesName);
    EXPECT_EQ(chart.Table.Points.empty(), !chart.Branches.empty());
}

INSTANTIATE_TEST_SUITE_P(
    ChartContent, Traces,
    testing::Values(
        TraceCase{"Chain", {0, 1, 2}, false, {{0, 1, 2, 3}}, ""},
        TraceCase{"ChainFedFromBothEnds", {0, 1, 2}, true, {{0, 1, 2, 3, -1}}, ""},
        TraceCase{"TwoBranchesFromOneNode",
                  {0, 1, 2, 2, 2, 0},
                  false,
                  {{0, 1, 2, 3}, {2, 4}, {2, 5}, {0, 6}},
                  "Ветви от узлов 0, 2"},
        TraceCase{"TwoBranchesFromLoad1", {0, 1, 2, 1, 1}, false, {{0, 1, 2, 3}, {1, 4}, {1, 5}}, "Ветви от узла 1"},
        TraceCase{
            "BranchOfABranch", {0, 1, 1, 3, 3, 2}, false, {{0, 1, 3, 4}, {1, 2, 6}, {3, 5}}, "Ветви от узлов 1, 3"},
        TraceCase{
            "SecondSupplyAtTheEndOfABranch", {0, 1, 2, 1, 4}, true, {{0, 1, 2, 3}, {1, 4, 5, -1}}, "Ветвь от узла 1"},
        TraceCase{"ManyBranchNodes",
                  {0, 1, 2, 3, 4, 0, 1, 2, 3, 4},
                  false,
                  {{0, 1, 2, 3, 4, 5}, {0, 6}, {1, 7}, {2, 8}, {3, 9}, {4, 10}},
                  "Ветви от узлов 0, 1, 2, 3 и других"}),
    CaseName<TraceCase>);

// Without an operating point there are no row figures: no trace of the cable.
TEST_F(ChartContentTest, NoCableTraceWithoutAnOperatingPoint)
{
    const auto run = Calculated({{100, "5", 0}, {10, "1", 0}});
    ReportChoices choices;
    choices.Cable = CableSize{0.5, ""};
    choices.Wiring.Kind = LoadKind::Power;
    choices.Wiring.Parent = {0, 0};
    choices.Wiring.Feeders.push_back({1, 20, {}});
    const ReportContent report = BuildReport(run->State, run->Texts, choices);
    ASSERT_TRUE(CheckChosenCables(run->State, LineOn(0.5), {}, choices.Wiring).NoOperatingPoint());
    EXPECT_TRUE(report.Chart.Cable.Points.empty());
    EXPECT_TRUE(report.Chart.Branches.empty());
    EXPECT_TRUE(report.Chart.Marks.empty());
}

}  // namespace
