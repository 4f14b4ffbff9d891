// The sheet of a network job against "--check" of the same job: every figure
// the sheet prints is --check's, written by the sheet's formatter.

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "line/cable/check_format.h"
#include "line/cli/job_command.h"
#include "line/report/report_content.h"

#include "line_input.h"
#include "tests/line/check_csv_read.h"

namespace {

// S 12 V, M 10 V, five loads of 10 m and 1 A, and the records given.
std::string FiveLoads(const std::string& records)
{
    return "S;12\nM;10\nC;5\n" + records + "N;L;I\n1;10;1\n2;10;1\n3;10;1\n4;10;1\n5;10;1\n";
}

double Number(std::string text)
{
    for (char& c : text) {
        if (c == ',')
            c = '.';
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
    return value;
}

std::string Rounded(const std::string& text, std::string (*figure)(double))
{
    return text.empty() ? std::string(NotComputedText) : figure(Number(text));
}

// The sheet's row against --check's record of the same segment.
void ExpectRowOfCheck(const ReportLoad& row, const std::vector<std::string>& csv)
{
    ASSERT_EQ(csv.size(), 10U);
    EXPECT_EQ(row.Length, csv[1]);
    EXPECT_EQ(row.Section, SizeText({Number(csv[3]), ""}));
    EXPECT_EQ(row.NodeVoltage, csv[4].empty() ? "" : LoadVoltageFigure(Number(csv[4])));
    EXPECT_EQ(row.Drop, DropFigure(Number(csv[5])));
    EXPECT_EQ(row.Loss, LossFigure(Number(csv[6])));
    EXPECT_EQ(row.SegmentCurrent, CurrentFigure(Number(csv[7])));
    EXPECT_EQ(row.Capacity, Rounded(csv[8], CapacityFigure));
    EXPECT_EQ(row.Note, csv[9]);
}

struct NetworkJob {
    const char* name;
    std::string job;
    std::optional<CableSize> cable;
    std::vector<std::string> feedRows;  // the sheet's feed rows, in order
    bool fits;
};

void PrintTo(const NetworkJob& job, std::ostream* out)
{
    *out << job.name;
}

class SheetOfANetwork : public testing::TestWithParam<NetworkJob> {
protected:
    CommaSeparator comma;
};

TEST_P(SheetOfANetwork, PrintsTheFiguresOfCheck)
{
    const NetworkJob& c = GetParam();
    const CommandResult check = CheckJobCommand("участок.csv", c.job, c.cable, false);
    ASSERT_EQ(check.Status, ExitStatus::Done);
    ASSERT_TRUE(check.Output.has_value());
    const CheckCsvRead csv = ReadCheckCsv(*check.Output);
    const ReportCommandResult report = ReportJobCommand("участок.csv", c.job, "участок.csv", c.cable);
    ASSERT_EQ(report.Report.Status, ExitStatus::Done);
    ASSERT_TRUE(report.Content.has_value());
    const ReportContent& sheet = *report.Content;

    ASSERT_TRUE(sheet.Verdict.has_value());
    EXPECT_EQ(sheet.Verdict->Fits, c.fits);
    const std::string verdict = csv.Values.at("Вердикт");
    EXPECT_TRUE(sheet.Verdict->Headline.ends_with(" — " + verdict)) << sheet.Verdict->Headline;

    // The loads' rows, then the feed segments' named as --check names them.
    std::size_t loadRows = 0;
    for (const auto& [name, fields] : csv.Rows)
        loadRows += name.front() >= '0' && name.front() <= '9' ? 1 : 0;
    ASSERT_EQ(sheet.Loads.size(), loadRows);
    for (const ReportLoad& load : sheet.Loads) {
        SCOPED_TRACE(load.Number);
        ExpectRowOfCheck(load, csv.Rows.at(std::to_string(load.Number)));
    }
    std::vector<std::string> feedRows;
    for (const ReportLoad& feed : sheet.Feeds) {
        SCOPED_TRACE(feed.Name);
        feedRows.push_back(feed.Name);
        ASSERT_TRUE(csv.Rows.contains(feed.Name));
        ExpectRowOfCheck(feed, csv.Rows.at(feed.Name));
    }
    EXPECT_EQ(feedRows, c.feedRows);

    // The supply's current, then each feed segment's under --check's name of
    // it, in the verdict with its device.
    if (!sheet.Loads.empty()) {
        std::vector<std::string> currents{
            "Ток первого участка I1 = " + CurrentText(Number(csv.Values.at("Ток источника (А)"))) + ","};
        for (const ReportLoad& feed : sheet.Feeds) {
            const std::string name = feed.Name == "ИП2"
                                         ? "Ток второго источника"
                                         : "Ток подпитки в узле " + feed.Name.substr(feed.Name.find(' ') + 1);
            currents.push_back(name + " " + CurrentText(Number(csv.Values.at(name + " (А)"))) + ",");
        }
        std::vector<std::string> printed;
        for (const std::string& line : sheet.Verdict->Lines) {
            if (line.starts_with("Ток ") && !line.starts_with("Ток КЗ"))
                printed.push_back(line.substr(0, line.find(" А,") + std::string(" А,").size()));
        }
        EXPECT_EQ(printed, currents);
    }

    if (csv.Values.contains("Купить")) {
        ASSERT_EQ(sheet.CableFacts.size(), 1U);
        EXPECT_EQ(sheet.CableFacts.front(), (ReportField{"Купить", csv.Values.at("Купить")}));
    } else {
        EXPECT_TRUE(sheet.CableFacts.empty());
    }
    if (!sheet.Loads.empty()) {
        EXPECT_EQ(sheet.LastVoltage, LoadVoltageFigure(Number(csv.Values.at("Напряжение на последней нагрузке (В)"))));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, SheetOfANetwork,
    testing::Values(
        NetworkJob{"BothEndsAndAFeederOfItsOwn",
                   FiveLoads("Второй источник (В);12\nДлина до второго источника (м);10\nПодпитка;3;20;2,5\n"),
                   std::nullopt,
                   {"ИП2", "Ф 3"},
                   true},
        // The second supply lower than the first takes current: a negative
        // current on its row, marked.
        NetworkJob{"SecondSupplyTakesCurrent",
                   FiveLoads("Второй источник (В);10,5\nДлина до второго источника (м);5\n"),
                   CableSize{16, ""},
                   {"ИП2"},
                   false},
        NetworkJob{"PowerLoadsOnABranchAndAFeederInTheLinesCable",
                   "S;12\nM;10\nC;5\nВид нагрузок;power\nПодпитка;5;30\nN;L;I;Д;У;Р;С;Свой кабель;От узла\n"
                   "1;10;1\n2;10;1\n3;10;1\n4;10;1;;;;;;2\n5;10;1\n",
                   std::nullopt,
                   {"Ф 5"},
                   true},
        NetworkJob{"NoOperatingPoint",
                   "S;12\nM;10\nC;1\nВид нагрузок;power\nN;L;I\n1;100;5\n",
                   CableSize{0.5, ""},
                   {},
                   false}),
    [](const testing::TestParamInfo<NetworkJob>& job) { return std::string(job.param.name); });

TEST(NetworkSheet, MarksTheReverseCurrentAndTheMissingOperatingPoint)
{
    const CommaSeparator comma;
    const ReportCommandResult reverse = ReportJobCommand(
        "a.csv", FiveLoads("Второй источник (В);10,5\nДлина до второго источника (м);5\n"), "a.csv", CableSize{16, ""});
    ASSERT_TRUE(reverse.Content.has_value());
    ASSERT_EQ(reverse.Content->Feeds.size(), 1U);
    EXPECT_EQ(reverse.Content->Feeds.front().Note, ReverseCurrentText);
    EXPECT_EQ(reverse.Content->Feeds.front().SegmentCurrent.front(), '-');

    const ReportCommandResult none =
        ReportJobCommand("a.csv", "S;12\nM;10\nC;1\nВид нагрузок;power\nN;L;I\n1;100;5\n", "a.csv", CableSize{0.5, ""});
    ASSERT_TRUE(none.Content.has_value());
    ASSERT_TRUE(none.Content->Verdict.has_value());
    EXPECT_NE(none.Content->Verdict->Headline.find(std::string("не подходит: ") + NoOperatingPointText),
              std::string::npos);
    // No figure holds: no rows, no voltages, nothing under the headline.
    EXPECT_TRUE(none.Content->Verdict->Lines.empty());
    EXPECT_TRUE(none.Content->Loads.empty());
    EXPECT_EQ(none.Content->LastVoltage, "");
}

// The plan as the sheet assumes it, after the installation's fields, with
// the job file's words: what differs from a chain of fixed currents fed from
// its start.
TEST(NetworkSheet, AssumesThePlan)
{
    const CommaSeparator comma;
    const auto assumed = [](const std::string& job) {
        const ReportCommandResult report = ReportJobCommand("a.csv", job, "a.csv");
        EXPECT_TRUE(report.Content.has_value());
        std::vector<ReportField> fields = report.Content->Assumptions;
        // The installation's come first.
        const auto protection = std::find_if(fields.begin(), fields.end(),
                                             [](const ReportField& field) { return field.Label == "Защита"; });
        EXPECT_NE(protection, fields.end());
        return std::vector<ReportField>(protection + 1, fields.end());
    };
    EXPECT_EQ(assumed(FiveLoads("")), std::vector<ReportField>{});
    EXPECT_EQ(assumed(FiveLoads("Вид нагрузок;current\n")), std::vector<ReportField>{});
    EXPECT_EQ(assumed(FiveLoads("Второй источник (В);12\nДлина до второго источника (м);10,5\nПодпитка;3;20;2,5\n"
                                "Подпитка;5;50\nПодпитка;9;50\nДопуск источника (%);5\n")),
              (std::vector<ReportField>{{"Второй источник", "12 В, расчет от 11,4 В, в 10,5 м от нагрузки 5"},
                                        {"Подпитка", "узел 3, 20 м, сечение 2,5 мм²"},
                                        {"Подпитка", "узел 5, 50 м, кабель линии"}}));
    EXPECT_EQ(assumed(FiveLoads("Вид нагрузок;power\n")),
              (std::vector<ReportField>{{"Вид нагрузок", "постоянная мощность"},
                                        {"Номинальное напряжение нагрузок", "12 В (напряжение источника)"}}));
    const std::string ownKinds = "S;12\nM;10\nC;3\nВид нагрузок;resistance\nНоминальное напряжение нагрузок (В);11,5\n"
                                 "N;L;I;Д;У;Р;С;Свой кабель;От узла;Вид нагрузки\n"
                                 "1;10;1;;;;;;;current\n2;10;1;;;;;;1;\n3;10;1;;;;;;;current\n";
    EXPECT_EQ(assumed(ownKinds),
              (std::vector<ReportField>{{"Вид нагрузок", "постоянное сопротивление; постоянный ток: строки 1, 3"},
                                        {"Номинальное напряжение нагрузок", "11,5 В"}}));
}

}  // namespace
