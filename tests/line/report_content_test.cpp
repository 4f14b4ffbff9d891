#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "line/cable/cable_check.h"
#include "line/jobs/job_file.h"
#include "line/jobs/job_run.h"
#include "line/jobs/rejection_notice.h"
#include "line/report/report_content.h"

#include "case_name.h"
#include "line_input.h"

namespace {

// A job file's text: supply, minimum and one "length;current" per row.
std::string JobText(const std::string& supply, const std::string& minimum, const std::vector<std::string>& rows)
{
    std::string text = "S;" + supply + "\nM;" + minimum + "\nC;" + std::to_string(rows.size()) + "\nN;L;I\n";
    int n = 1;
    for (const std::string& row : rows) {
        text += std::to_string(n++) + ";" + row + "\n";
    }
    return text;
}

std::unique_ptr<JobRun> Calculated(const std::string& supply, const std::string& minimum,
                                   const std::vector<std::string>& rows)
{
    auto run = RunJob(ReadJob(JobText(supply, minimum, rows)).Job);
    EXPECT_EQ(run->Fault, "");
    return run;
}

const std::vector<std::string> FiveEqualRows(5, "10;1");

ReportChoices CableChoice(const std::optional<CableSize>& cable)
{
    ReportChoices choices;
    choices.Cable = cable;
    return choices;
}

ReportChoices ChangedJob(const std::string& fileName)
{
    ReportChoices choices;
    choices.JobFileName = fileName;
    choices.ChangedAfterCalculation = true;
    return choices;
}

std::vector<std::string> NodeVoltages(const ReportContent& report)
{
    std::vector<std::string> texts;
    for (const ReportLoad& load : report.Loads) {
        texts.push_back(load.NodeVoltage);
    }
    return texts;
}

std::vector<double> Distances(const ChartSeries& series)
{
    std::vector<double> distances;
    for (const ChartPoint& point : series.Points) {
        distances.push_back(point.Distance);
    }
    return distances;
}

class ReportContentTest : public testing::Test {
protected:
    CommaSeparator comma;
};

TEST_F(ReportContentTest, FirstWorkedExample)
{
    const auto run = Calculated("12", "10", FiveEqualRows);
    const ReportContent report = BuildReport(run->State, run->Texts, {});

    EXPECT_EQ(report.SupplyVoltage, "12");
    EXPECT_EQ(report.MinVoltage, "10");
    EXPECT_EQ(report.LoadCount, "5");

    ASSERT_EQ(report.Rows.size(), 5u);
    EXPECT_EQ(report.Rows[0].Number, 1);
    EXPECT_EQ(report.Rows[0].Cells, (std::array<std::string, 6>{"10", "1", "11,92", "0,004", "4,6375", "2,429948"}));
    EXPECT_EQ(report.Rows[1].Cells[4], "3,091666");
    EXPECT_EQ(report.Rows[4].Number, 5);
    EXPECT_EQ(report.Rows[4].Cells[2], "10");

    EXPECT_EQ(report.RequiredSection, "2,79 мм²");  // rounded up
    EXPECT_EQ(report.SmallestIec, "4 мм²");
    EXPECT_EQ(report.SmallestAwg, "AWG12 (3,31 мм²)");
    EXPECT_EQ(report.Cable, "4 мм²");
    EXPECT_EQ(NodeVoltages(report),
              (std::vector<std::string>{"11,53", "11,16", "10,88", "10,70", "10,60"}));  // rounded down
    EXPECT_EQ(report.Loads[0].Drop, "0,47");                                             // drops and losses rounded up
    EXPECT_EQ(report.Loads[0].Loss, "2,32");
    EXPECT_EQ(report.Loads[4].Drop, "0,10");
    EXPECT_EQ(report.Loads[4].Number, 5);
    EXPECT_TRUE(report.LoadsBelowMinimum.empty());
    EXPECT_EQ(report.OneWayLength, "50");
    EXPECT_EQ(report.TotalCurrent, "5");
    EXPECT_EQ(report.LastVoltage, "10,60");
    EXPECT_EQ(report.TotalLoss, "5,11");
    EXPECT_EQ(report.LossShare, "8,5");  // of 60 W

    const ChartData& chart = report.Chart;
    EXPECT_EQ(chart.SupplyVoltage, 12);
    EXPECT_EQ(chart.MinVoltage, 10);
    EXPECT_EQ(chart.Table.Name, "Напряжение по таблице");
    EXPECT_EQ(chart.Cable.Name, "Кабель 4 мм²");
    const std::vector<double> distances = {0, 10, 20, 30, 40, 50};
    EXPECT_EQ(Distances(chart.Table), distances);
    EXPECT_EQ(Distances(chart.Cable), distances);
    for (std::size_t n = 0; n <= 5; ++n) {
        EXPECT_EQ(chart.Table.Points[n].Voltage, n == 0 ? 12 : run->State.NodeVoltage[n]) << n;
    }
    EXPECT_EQ(chart.Table.Points[5].Voltage, 10);
    const std::vector<double> chain = {12, 11.53625, 11.16525, 10.887, 10.7015, 10.60875};
    for (std::size_t n = 0; n <= 5; ++n) {
        EXPECT_EQ(chart.Cable.Points[n].Voltage, chain[n]) << n;
    }
}

// The cable's rows give each segment's length as typed, not as the
// difference of two running distances ("6,709999…").
TEST_F(ReportContentTest, CableRowsHaveTheTypedLengths)
{
    const auto run = Calculated("24", "20", {"100,3;1", "6,71;1", "0,1;1", "0,7;1"});
    const ReportContent report = BuildReport(run->State, run->Texts, {});
    std::vector<std::string> lengths;
    for (const ReportLoad& load : report.Loads) {
        lengths.push_back(load.Length);
    }
    EXPECT_EQ(lengths, (std::vector<std::string>{"100,3", "6,71", "0,1", "0,7"}));

    std::vector<std::string> rows(1000);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i] = "0," + std::to_string(i % 9 + 1) + ";0,01";
    }
    const auto many = Calculated("24", "12", rows);
    const ReportContent thousand = BuildReport(many->State, many->Texts, {});
    ASSERT_EQ(thousand.Loads.size(), 1000u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(thousand.Loads[i].Length, rows[i].substr(0, 3)) << i + 1;
    }
}

TEST_F(ReportContentTest, SkippedRowIsListedWithoutResultsAndNotCharted)
{
    // Row 5 has no current: once rows 1 to 4 have used up the current, row 5
    // is skipped and keeps results it never had.
    const auto run = Calculated("12", "10", {"10;1", "10;1", "10;1", "10;1", "10;"});
    ASSERT_FALSE(run->State.Computed[5]);
    const ReportContent report = BuildReport(run->State, run->Texts, {});

    ASSERT_EQ(report.Rows.size(), 5u);
    EXPECT_EQ(report.Rows[3].Cells[2], "10,72569");
    EXPECT_EQ(report.Rows[4].Number, 5);
    EXPECT_EQ(report.Rows[4].Cells, (std::array<std::string, 6>{"10", "0", "—", "—", "—", "—"}));
    EXPECT_EQ(report.RowsNote,
              "Строка 5 не рассчитана (—): расчет идет до последней нагрузки, которая потребляет ток (строка 4).");
    EXPECT_EQ(Distances(report.Chart.Table), (std::vector<double>{0, 10, 20, 30, 40}));
    // The cable still runs to load 5, which draws nothing.
    ASSERT_EQ(report.Loads.size(), 5u);
    EXPECT_EQ(report.Loads[4].Drop, "0,00");
    EXPECT_EQ(Distances(report.Chart.Cable), (std::vector<double>{0, 10, 20, 30, 40, 50}));
    EXPECT_EQ(report.OneWayLength, "50");
    EXPECT_EQ(report.TotalCurrent, "4");
}

struct RowsNoteCase {
    std::string name;
    std::vector<std::string> rows;
    std::string note;
};

class RowsNote : public ReportContentTest, public testing::WithParamInterface<RowsNoteCase> {};

// Every row of the count is listed; the note names the rows without results
// and why the calculation stopped before them.
TEST_P(RowsNote, NamesTheRowsLeftAndWhy)
{
    const RowsNoteCase& c = GetParam();
    const auto run = Calculated("12", "10", c.rows);
    const ReportContent report = BuildReport(run->State, run->Texts, {});
    EXPECT_EQ(report.RowsNote, c.note);
    ASSERT_EQ(report.Rows.size(), c.rows.size());
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        EXPECT_EQ(report.Rows[i].Cells[5] == "—", !run->State.Computed[i + 1]) << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    ReportContent, RowsNote,
    testing::Values(
        RowsNoteCase{"EveryRowComputed", {"10;1", ";", "10;1"}, ""},
        RowsNoteCase{"NoCurrentAtTheEnd",
                     {"10;1", "10;1", "10;", "10;", "10;"},
                     "Строки 3–5 не рассчитаны (—): расчет идет до последней нагрузки, которая потребляет ток "
                     "(строка 2)."},
        // Nothing at all after the last load: the note names that load, not the
        // last segment, which is the same row.
        RowsNoteCase{"NothingAfterTheLastLoad",
                     {"10;1", "10;1", ";"},
                     "Строка 3 не рассчитана (—): расчет идет до последней нагрузки, которая потребляет ток "
                     "(строка 2)."},
        RowsNoteCase{"NoLengthAtTheEnd",
                     {"10;1", "10;1", ";1", ";1"},
                     "Строки 3, 4 не рассчитаны (—): расчет идет до последнего участка, у которого есть длина "
                     "(строка 2)."},
        RowsNoteCase{
            "NoCurrentAtAll", {"10;", "10;"}, "Строки 1, 2 не рассчитаны (—): ни одна нагрузка не потребляет ток."},
        RowsNoteCase{"NoLengthAtAll", {";1"}, "Строка 1 не рассчитана (—): ни у одного участка нет длины."}),
    CaseName<RowsNoteCase>);

struct CableCase {
    std::string name;
    std::string cable;  // as the user types it
    std::string cableText;
    std::string seriesName;
    std::vector<int> below;
};

class ChosenCable : public ReportContentTest, public testing::WithParamInterface<CableCase> {};

TEST_P(ChosenCable, ChecksTheChainOnIt)
{
    const CableCase& c = GetParam();
    const auto run = Calculated("12", "10", FiveEqualRows);
    const std::optional<CableSize> cable = ParseCableSize(c.cable);
    ASSERT_TRUE(cable.has_value());
    const ReportContent report = BuildReport(run->State, run->Texts, CableChoice(cable));

    // The standard sizes follow the requirement, whatever cable was chosen.
    EXPECT_EQ(report.SmallestIec, "4 мм²");
    EXPECT_EQ(report.Cable, c.cableText);
    EXPECT_EQ(report.Chart.Cable.Name, c.seriesName);
    EXPECT_EQ(report.LoadsBelowMinimum, c.below);
    const ChainCheck check = CheckCable(run->State, cable->Area);
    ASSERT_EQ(report.Loads.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(report.Loads[i].BelowMinimum, check.Rows[i].BelowMinimum) << i + 1;
        EXPECT_EQ(report.Chart.Cable.Points[i + 1].Voltage, check.Rows[i].NodeVoltage) << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    ReportContent, ChosenCable,
    testing::Values(CableCase{"TooThin", "2,5", "2,5 мм²", "Кабель 2,5 мм²", {4, 5}},
                    CableCase{"Thicker", "6", "6 мм²", "Кабель 6 мм²", {}},
                    CableCase{"Awg", "AWG10", "AWG10 (5,26 мм²)", "Кабель AWG10 (5,26 мм²)", {}},
                    CableCase{"AwgTooThin", "AWG14", "AWG14 (2,08 мм²)", "Кабель AWG14 (2,08 мм²)", {3, 4, 5}}),
    CaseName<CableCase>);

TEST_F(ReportContentTest, NoCableWhenNoLoadDrawsCurrent)
{
    const auto run = Calculated("12", "10", {"10;", "10;"});
    const ReportContent report = BuildReport(run->State, run->Texts, {});

    EXPECT_EQ(report.Rows.size(), 2u);
    EXPECT_EQ(report.RequiredSection, "нагрузок нет");
    EXPECT_EQ(report.SmallestIec, "");
    EXPECT_EQ(report.SmallestAwg, "");
    EXPECT_EQ(report.Cable, "");
    EXPECT_TRUE(report.Loads.empty());
    EXPECT_EQ(report.LastVoltage, "");
    EXPECT_EQ(report.OneWayLength, "20");
    EXPECT_EQ(report.TotalCurrent, "0");
    EXPECT_EQ(report.Chart.Table.Points, (std::vector<ChartPoint>{{0, 12}}));
    EXPECT_TRUE(report.Chart.Cable.Points.empty());
}

TEST_F(ReportContentTest, NoDefaultCableBeyondTheLargestSize)
{
    // 10 km at 20 A on a 2 V budget needs 3710 mm².
    const auto run = Calculated("12", "10", {"10000;20"});
    const ReportContent report = BuildReport(run->State, run->Texts, {});

    EXPECT_EQ(report.RequiredSection, "3710 мм²");
    EXPECT_EQ(report.SmallestIec, "нет стандартного сечения");
    EXPECT_EQ(report.SmallestAwg, "нет размера AWG");
    EXPECT_EQ(report.Cable, "");
    EXPECT_TRUE(report.Loads.empty());
    ASSERT_EQ(report.Rows.size(), 1u);

    // A chosen cable is checked all the same, even one far too thin.
    const ReportContent chosen = BuildReport(run->State, run->Texts, CableChoice(CableSize{1000, ""}));
    EXPECT_EQ(chosen.Cable, "1000 мм²");
    EXPECT_EQ(chosen.LoadsBelowMinimum, (std::vector<int>{1}));
}

TEST_F(ReportContentTest, InputsAreThoseTheCalculationUsed)
{
    // The supply is raised to minimum + 2 and the count made whole.
    auto job = ReadJob(JobText("10", "10", {"10;1", "10;1"})).Job;
    job.Count = "2,5";
    const auto fractional = RunJob(job);
    const ReportContent report = BuildReport(fractional->State, fractional->Texts, ChangedJob("a.csv"));
    EXPECT_EQ(report.SupplyVoltage, "12");
    EXPECT_EQ(report.LoadCount, "2");
    EXPECT_EQ(report.JobFileName, "a.csv");
    EXPECT_TRUE(report.ChangedAfterCalculation);
}

TEST_F(ReportContentTest, TellsTheFilesRejectedTextsAndWhatWasUsed)
{
    // The supply falls back to 12, the current of row 1 to 0; a minimum of 12
    // then raises the supply to 14, which the calculation used.
    const JobReadResult file = ReadJob("S;abc\nM;12\nC;2\nN;L;I\n1;10;x\n2;10;1\n");
    const auto run = RunJob(file.Job);
    ReportChoices choices;
    choices.Rejected = ReportedRejections(*run, file);
    const ReportContent report = BuildReport(run->State, run->Texts, choices);

    EXPECT_EQ(report.RejectedTexts,
              (std::vector<std::string>{"строка 1, столбец 2: значение «abc» не принято, взято 14",
                                        "строка 5, столбец 3: значение «x» не принято, взято 0"}));
    EXPECT_EQ(report.SupplyVoltage, "14");
    EXPECT_TRUE(BuildReport(run->State, run->Texts, {}).RejectedTexts.empty());
}

TEST_F(ReportContentTest, FaultReportHasTheEnteredTextsAndNoResults)
{
    FormTexts texts;
    texts.SetField(FormField::Supply, "24");
    texts.SetCell(1, 1, "10");
    texts.SetCell(2, 1, "1");
    texts.SetCell(3, 1, "11,5");  // a result of an earlier calculation
    texts.SetCell(1, 2, std::string(400, '9'));
    ReportChoices choices;
    choices.JobFileName = "a.csv";
    choices.Rejected = {{TextPlace{5, 3}, "x", "0"}};
    const ReportContent report = BuildFaultReport("Floating point overflow.", texts, 2, choices);

    EXPECT_EQ(report.CalculationFault, "Floating point overflow.");
    EXPECT_EQ(report.JobFileName, "a.csv");
    EXPECT_EQ(report.SupplyVoltage, "24");
    EXPECT_EQ(report.LoadCount, "5");
    EXPECT_EQ(report.RejectedTexts,
              (std::vector<std::string>{"строка 5, столбец 3: значение «x» не принято, взято 0"}));
    ASSERT_EQ(report.Rows.size(), 2u);
    EXPECT_EQ(report.Rows[0].Cells, (std::array<std::string, 6>{"10", "1", "—", "—", "—", "—"}));
    EXPECT_EQ(report.Rows[1].Cells[0], std::string(400, '9'));
    EXPECT_EQ(report.RowsNote, "Результатов нет (—): расчет остановлен ошибкой.");
    EXPECT_EQ(report.RequiredSection, "");
    EXPECT_EQ(report.Cable, "");
    EXPECT_TRUE(report.Chart.Table.Points.empty());
}

}  // namespace

// The sheet names the size the cable check chooses: an exact standard size
// required by voltage drop is that size, not the next one; currents without
// lengths are no line, not no loads.
TEST_F(ReportContentTest, CableAsTheCheckChoosesIt)
{
    const auto exact = Calculated("48", "47,629", {"5;1"});
    const ReportContent report = BuildReport(exact->State, exact->Texts, {});
    EXPECT_EQ(report.SmallestIec, "0,5 мм²");
    // Laid by default (method B2), the smallest size rated is 1,5 mm².
    EXPECT_EQ(report.Cable.rfind("1,5", 0), 0u) << report.Cable;

    const auto noLine = Calculated("12", "10", {"0;1", "0;1"});
    EXPECT_EQ(BuildReport(noLine->State, noLine->Texts, {}).RequiredSection, NoSectionText(noLine->State));
    EXPECT_NE(BuildReport(noLine->State, noLine->Texts, {}).RequiredSection, NoLoadsText);
}
