// How the line is wired and fed, in the job file: its records, the rows'
// columns "От узла" and "Вид нагрузки", and the files they refuse.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "line/jobs/job_file.h"
#include "line/jobs/windows_1251.h"
#include "line/jobs/wiring_records.h"

#include "case_name.h"

namespace {

std::string Lines(const std::vector<std::string>& records)
{
    std::string text;
    for (const std::string& record : records)
        text += record + "\r\n";
    return text;
}

const std::string Heading = "N;Длина Ln (м);Ток нагрузки (А);Напряжение в узле (В);Удельное сопротивление (Ом/м);"
                            "Сечение (мм²);Диаметр (мм)";

// Five rows of 10 m and 1 A, wired as plan says.
Job FiveLoads(WiringPlan plan = {})
{
    Job job;
    job.Supply = "12";
    job.Minimum = "10";
    job.Count = "5";
    for (int n = 1; n <= 5; ++n)
        job.Rows.push_back({"10", "1", "", "", "", ""});
    job.Wiring = std::move(plan);
    return job;
}

std::string FiveLoadsFile(const std::vector<std::string>& records, const std::string& heading = "N",
                          const std::vector<std::string>& rowTails = {})
{
    std::vector<std::string> lines = {"a;12", "b;10", "c;5"};
    lines.insert(lines.end(), records.begin(), records.end());
    lines.push_back(heading);
    for (std::size_t n = 1; n <= 5; ++n)
        lines.push_back(std::to_string(n) + ";10;1" + (n <= rowTails.size() ? rowTails[n - 1] : ""));
    return Lines(lines);
}

TEST(WriteJob, WritesTheWiringAfterTheOtherRecordsAndItsColumnsAfterTheOwnCable)
{
    WiringPlan plan;
    plan.Kind = LoadKind::Power;
    plan.NominalVoltage = 11.5;
    plan.SecondSupply = 12;
    plan.SecondLength = 20.25;
    plan.Feeders = {{5, 50, std::nullopt}, {3, 30.5, 2.5}};
    plan.Parent = {0, 1, 1};
    plan.RowKind = {std::nullopt, std::nullopt, std::nullopt, LoadKind::Resistance};
    Job job = FiveLoads(plan);
    job.Title.Object = "Склад";
    job.Cables.Line = CableSize{4, ""};
    job.Cables.Rows = {{2, CableSize{6, ""}}};
    EXPECT_EQ(WriteJob(job, false), Lines({
                                        "Выходное напряжение источника питания (В);12",
                                        "Минимальное напряжение питания последней нагрузки (В);10",
                                        "Количество нагрузок питания;5",
                                        "Объект;Склад",
                                        "Кабель линии;4",
                                        "Вид нагрузок;power",
                                        "Номинальное напряжение нагрузок (В);11,5",
                                        "Второй источник (В);12",
                                        "Длина до второго источника (м);20,25",
                                        "Подпитка;5;50",
                                        "Подпитка;3;30,5;2,5",
                                        Heading + ";Свой кабель;От узла;Вид нагрузки",
                                        "1;10;1;;;;;;;",
                                        "2;10;1;;;;;6;;",
                                        "3;10;1;;;;;;1;",
                                        "4;10;1;;;;;;;resistance",
                                        "5;10;1;;;;;;;",
                                    }));

    // Each column only when a row has a value in it; a parent of n - 1 is none.
    WiringPlan parents;
    parents.Parent = {0, 0, 2};
    EXPECT_EQ(
        WriteJob(FiveLoads(parents), false).substr(WriteJob(FiveLoads(), false).find("N;")),
        Lines({Heading + ";От узла", "1;10;1;;;;;", "2;10;1;;;;;0", "3;10;1;;;;;", "4;10;1;;;;;", "5;10;1;;;;;"}));
    WiringPlan chain;
    chain.Parent = {0, 1, 2, 3};
    chain.RowKind = {std::nullopt, std::nullopt};
    EXPECT_EQ(WriteJob(FiveLoads(chain)), WriteJob(FiveLoads()));
}

// A job with the default plan is written byte for byte as before the plan
// existed, and an old file opens with the default plan.
TEST(WriteJob, LeavesTheDefaultPlanOff)
{
    EXPECT_EQ(WriteJob(FiveLoads(), false), Lines({
                                                "Выходное напряжение источника питания (В);12",
                                                "Минимальное напряжение питания последней нагрузки (В);10",
                                                "Количество нагрузок питания;5",
                                                Heading,
                                                "1;10;1;;;;",
                                                "2;10;1;;;;",
                                                "3;10;1;;;;",
                                                "4;10;1;;;;",
                                                "5;10;1;;;;",
                                            }));
    EXPECT_EQ(ReadJob(FiveLoadsFile({})).Job.Wiring, WiringPlan{});
}

struct PlanCase {
    std::string name;
    WiringPlan plan;
};

void PrintTo(const PlanCase& c, std::ostream* os)
{
    *os << c.name;
}

class WiringRoundTrip : public testing::TestWithParam<PlanCase> {};

TEST_P(WiringRoundTrip, ReadsBackWhatWasWritten)
{
    const Job job = FiveLoads(GetParam().plan);
    const JobReadResult read = ReadJob(WriteJob(job));
    EXPECT_EQ(read.Job, job);
    EXPECT_FALSE(read.HoldsMore);
    EXPECT_EQ(WriteJob(read.Job), WriteJob(job));
}

WiringPlan Plan(const std::function<void(WiringPlan&)>& change)
{
    WiringPlan plan;
    change(plan);
    return plan;
}

INSTANTIATE_TEST_SUITE_P(
    Plans, WiringRoundTrip,
    testing::ValuesIn(std::vector<PlanCase>{
        {"Default", {}},
        {"Power", Plan([](WiringPlan& p) { p.Kind = LoadKind::Power; })},
        {"ResistanceAtANominalVoltage", Plan([](WiringPlan& p) {
             p.Kind = LoadKind::Resistance;
             p.NominalVoltage = 1.0 / 3;
         })},
        {"SecondSupplyWithoutLength", Plan([](WiringPlan& p) { p.SecondSupply = 24; })},
        {"LengthWithoutSecondSupply", Plan([](WiringPlan& p) { p.SecondLength = 0.1; })},
        {"SixteenFeeders", Plan([](WiringPlan& p) {
             for (int n = 1; n <= MaxFeeders; ++n)
                 p.Feeders.push_back({n % 5 + 1, n * 0.5, n % 2 == 0 ? std::optional<double>(n) : std::nullopt});
         })},
        {"TwoFeedersToOneNodeAndOnePastTheCount", Plan([](WiringPlan& p) {
             p.Feeders = {{5, 0, std::nullopt}, {5, 50, 1.5}, {1000, 1e-5, 1e5}};
         })},
        {"Branches", Plan([](WiringPlan& p) {
             p.Parent = {0, 0, 1, 0, 2};
         })},
        {"RowKinds", Plan([](WiringPlan& p) {
             p.Kind = LoadKind::Power;
             p.RowKind = {LoadKind::Current, std::nullopt, LoadKind::Power, std::nullopt, LoadKind::Resistance};
         })},
    }),
    CaseName<PlanCase>);

TEST(ReadJob, ReadsTheWiringAsASpreadsheetMayHoldIt)
{
    // Windows-1251 labels and headings, a dot, the columns moved and in
    // another order, a parent of n - 1 written out, a feeder's empty section.
    const JobReadResult read = ReadJob(FiveLoadsFile(
        {Windows1251FromUtf8("Вид нагрузок;resistance"), "Подпитка;4;12.5;", "Длина до второго источника (м);7"},
        Windows1251FromUtf8("N;;;;;;;Вид нагрузки;;От узла"), {";;;;;power;;", ";;;;;;;0", ";;;;;;;2", ";;;;;;;1"}));
    WiringPlan expected;
    expected.Kind = LoadKind::Resistance;
    expected.SecondLength = 7;
    expected.Feeders = {{4, 12.5, std::nullopt}};
    expected.Parent = {0, 0, 2, 1};
    expected.RowKind = {LoadKind::Power};
    EXPECT_EQ(read.Job.Wiring, expected);
    EXPECT_TRUE(read.HoldsMore);
    EXPECT_EQ(read.Job.Rows.size(), 5U);

    const auto holdsMore = [](const std::vector<std::string>& records, const std::string& heading = "N",
                              const std::vector<std::string>& rowTails = {}) {
        return ReadJob(FiveLoadsFile(records, heading, rowTails)).HoldsMore;
    };
    EXPECT_FALSE(holdsMore({"Вид нагрузок;power", "Подпитка;5;50;2,5", "Подпитка;2;0"}));
    EXPECT_FALSE(holdsMore({}, "N;;;;;;;От узла", {";;;;;", ";;;;;0"}));
    EXPECT_FALSE(holdsMore({}, "N;;;;;;;Свой кабель;От узла;Вид нагрузки", {";;;;;;;power"}));
    EXPECT_TRUE(holdsMore({"Второй источник (В);12,0"}));
    EXPECT_TRUE(holdsMore({"Подпитка;05;50"}));
    EXPECT_TRUE(holdsMore({"Подпитка;5;50;2,5;примечание"}));
    EXPECT_TRUE(holdsMore({}, "N;;;;;;;От узла", {";;;;;0"}));              // row 1 from node 0 written out
    EXPECT_TRUE(holdsMore({}, "N;;;;;;;;От узла", {";;;;;;", ";;;;;;0"}));  // not right after the seventh
    EXPECT_TRUE(holdsMore({}, "N;;;;;;;Вид нагрузки;От узла", {";;;;;power;0"}));
}

struct RefusalCase {
    std::string name;
    std::string bytes;
    int line;
    std::string reason;
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class WiringRefusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(WiringRefusals, NameTheLineAndReason)
{
    const RefusalCase& c = GetParam();
    try {
        ReadJob(c.bytes);
        FAIL() << "read";
    } catch (const JobFileError& error) {
        EXPECT_EQ(error.Line, c.line);
        EXPECT_EQ(error.Reason, c.reason);
    }
}

std::string SeventeenFeeders()
{
    std::vector<std::string> records;
    for (int n = 1; n <= MaxFeeders + 1; ++n)
        records.push_back("Подпитка;" + std::to_string(n) + ";10");
    return FiveLoadsFile(records);
}

INSTANTIATE_TEST_SUITE_P(
    Files, WiringRefusals,
    testing::ValuesIn(std::vector<RefusalCase>{
        {"UnknownKind", FiveLoadsFile({"Вид нагрузок;Power"}), 4,
         "Вид нагрузок: «Power» не подходит; можно current, power, resistance"},
        {"ZeroNominalVoltage", FiveLoadsFile({"Номинальное напряжение нагрузок (В);0"}), 4,
         "Номинальное напряжение нагрузок (В): «0» не подходит; можно число больше 0"},
        {"NegativeSecondSupply", FiveLoadsFile({"Объект;x", "Второй источник (В);-12"}), 5,
         "Второй источник (В): «-12» не подходит; можно число больше 0"},
        {"SecondLengthNoNumber", FiveLoadsFile({"Длина до второго источника (м);20 м"}), 4,
         "Длина до второго источника (м): «20 м» не подходит; можно число не меньше 0"},
        {"RepeatedKind", FiveLoadsFile({"Вид нагрузок;power", "Вид нагрузок;power"}), 5,
         "запись «Вид нагрузок» повторяется"},
        {"FeederWithoutLength", FiveLoadsFile({"Подпитка;5"}), 4, "меньше 3 полей"},
        {"FeederToNode0", FiveLoadsFile({"Подпитка;0;50"}), 4,
         "Подпитка, узел: «0» не подходит; можно целое число 1–1000"},
        {"FeederPast1000", FiveLoadsFile({"Подпитка;1001;50"}), 4,
         "Подпитка, узел: «1001» не подходит; можно целое число 1–1000"},
        {"FeederNodeFraction", FiveLoadsFile({"Подпитка;2,5;50"}), 4,
         "Подпитка, узел: «2,5» не подходит; можно целое число 1–1000"},
        {"FeederNegativeLength", FiveLoadsFile({"Подпитка;5;-1"}), 4,
         "Подпитка, длина (м): «-1» не подходит; можно число не меньше 0"},
        {"FeederLengthNoNumber", FiveLoadsFile({"Подпитка;5;далеко"}), 4,
         "Подпитка, длина (м): «далеко» не подходит; можно число не меньше 0"},
        {"FeederSectionZero", FiveLoadsFile({"Подпитка;5;50;0"}), 4,
         "Подпитка, сечение (мм²): «0» не подходит; можно число больше 0"},
        {"FeederSectionAwg", FiveLoadsFile({"Подпитка;5;50;AWG10"}), 4,
         "Подпитка, сечение (мм²): «AWG10» не подходит; можно число больше 0"},
        {"SeventeenFeeders", SeventeenFeeders(), 20, "подпиток больше 16"},
        {"ParentOfItself", FiveLoadsFile({}, "N;;;;;;;От узла", {"", "", ";;;;;3"}), 7,
         "От узла: «3» не подходит; можно целое число 0–2"},
        {"ParentOfRow1", FiveLoadsFile({}, "N;;;;;;;От узла", {";;;;;1"}), 5, "От узла: «1» не подходит; можно 0"},
        {"ParentNegative", FiveLoadsFile({}, "N;;;;;;;От узла", {"", ";;;;;-1"}), 6,
         "От узла: «-1» не подходит; можно целое число 0–1"},
        {"RowKindUnknown", FiveLoadsFile({}, "N;;;;;;;Вид нагрузки", {"", "", "", ";;;;;мощность"}), 8,
         "Вид нагрузки: «мощность» не подходит; можно current, power, resistance"},
    }),
    CaseName<RefusalCase>);

}  // namespace
