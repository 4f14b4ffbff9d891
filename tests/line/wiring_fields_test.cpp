// The plan as the check window's fields and cells, read back as the job file
// reads it, and what a job saved with such a plan gives when read again.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "line/jobs/job_file.h"
#include "line/jobs/wiring_fields.h"

#include "case_name.h"
#include "line_input.h"

namespace {

WiringPlan NetworkPlan()
{
    WiringPlan plan;
    plan.Kind = LoadKind::Power;
    plan.NominalVoltage = 11.5;
    plan.SecondSupply = 12;
    plan.SecondLength = 20.25;
    plan.Feeders = {{5, 50, std::nullopt}, {3, 30.5, 2.5}};
    plan.Parent = {0, 1, 1};
    plan.RowKind = {std::nullopt, LoadKind::Resistance};
    return plan;
}

}  // namespace

TEST(WiringFields, ShowAPlanAndReadItBack)
{
    const CommaSeparator comma;
    const WiringPlan plan = NetworkPlan();
    const WiringFields fields = WiringFieldsOf(plan);
    EXPECT_EQ(fields.NominalVoltage, "11,5");
    EXPECT_EQ(fields.SecondLength, "20,25");
    EXPECT_EQ(fields.Feeders, (std::vector<FeederFields>{{"5", "50", ""}, {"3", "30,5", "2,5"}}));
    const WiringReading read = ReadWiringFields(fields, plan);
    ASSERT_TRUE(read.Plan) << read.Problem;
    EXPECT_EQ(*read.Plan, plan);

    // Empty fields are the defaults; a dot and spaces are read as in a job file.
    const WiringFields defaults = WiringFieldsOf({});
    EXPECT_EQ(defaults, (WiringFields{LoadKind::Current, "", "", "", {}}));
    EXPECT_EQ(ReadWiringFields(defaults, {}).Plan, WiringPlan{});
    const WiringReading dotted = ReadWiringFields({LoadKind::Current, " 11.5 ", "", "", {{"2", "0", ""}}}, {});
    ASSERT_TRUE(dotted.Plan);
    EXPECT_EQ(dotted.Plan->NominalVoltage, 11.5);
    EXPECT_EQ(dotted.Plan->Feeders, (std::vector<Feeder>{{2, 0, std::nullopt}}));
}

struct RefusedFields {
    const char* name;
    WiringFields Fields;
    const char* Problem;
};

class WiringFieldsRefused : public testing::TestWithParam<RefusedFields> {};

TEST_P(WiringFieldsRefused, SaysWhyAsTheJobFileDoes)
{
    const WiringReading read = ReadWiringFields(GetParam().Fields, {});
    EXPECT_FALSE(read.Plan);
    EXPECT_EQ(read.Problem, GetParam().Problem);
}

INSTANTIATE_TEST_SUITE_P(
    Values, WiringFieldsRefused,
    testing::Values(RefusedFields{"NominalZero",
                                  {LoadKind::Power, "0", "", "", {}},
                                  "Номинальное напряжение нагрузок (В): «0» не подходит; можно число больше 0"},
                    RefusedFields{"SecondSupplyExponent",
                                  {LoadKind::Current, "", "1e1", "", {}},
                                  "Второй источник (В): «1e1» не подходит; можно число больше 0"},
                    RefusedFields{"NegativeLength",
                                  {LoadKind::Current, "", "12", "-1", {}},
                                  "Длина до второго источника (м): «-1» не подходит; можно число не меньше 0"},
                    RefusedFields{"FeederNodeZero",
                                  {LoadKind::Current, "", "", "", {{"5", "50", ""}, {"0", "50", ""}}},
                                  "Подпитка 2, узел: «0» не подходит; можно целое число 1–1000"},
                    RefusedFields{"FeederWithoutLength",
                                  {LoadKind::Current, "", "", "", {{"5", "", ""}}},
                                  "Подпитка 1, длина (м): «» не подходит; можно число не меньше 0"},
                    RefusedFields{"FeederSectionZero",
                                  {LoadKind::Current, "", "", "", {{"5", "50", "0"}}},
                                  "Подпитка 1, сечение (мм²): «0» не подходит; можно число больше 0"},
                    RefusedFields{"SeventeenFeeders",
                                  {LoadKind::Current, "", "", "", std::vector<FeederFields>(17, {"1", "1", ""})},
                                  "подпиток больше 16"}),
    CaseName<RefusedFields>);

TEST(WiringFields, RowCellsAreReadAndRefusedAsTheJobsColumns)
{
    // Row 4 from node 1, then back to the chain: no entry is left.
    WiringReading read = ReadParentCell({}, 4, "1");
    ASSERT_TRUE(read.Plan);
    EXPECT_EQ(read.Plan->Parent, (std::vector<int>{0, 1, 2, 1}));
    read = ReadParentCell(*read.Plan, 4, "");
    ASSERT_TRUE(read.Plan);
    EXPECT_EQ(read.Plan->Parent, std::vector<int>{});
    read = ReadParentCell({}, 4, "4");
    EXPECT_FALSE(read.Plan);
    EXPECT_EQ(read.Problem, "От узла: «4» не подходит; можно целое число 0–3");

    read = ReadRowKindCell({}, 3, LoadKindText(LoadKind::Power));
    ASSERT_TRUE(read.Plan);
    EXPECT_EQ(read.Plan->RowKind, (std::vector<std::optional<LoadKind>>{std::nullopt, std::nullopt, LoadKind::Power}));
    EXPECT_EQ(RowKindCellText(*read.Plan, 3), "постоянная мощность");
    read = ReadRowKindCell(*read.Plan, 3, "resistance");
    ASSERT_TRUE(read.Plan);
    EXPECT_EQ(KindOf(*read.Plan, 3), LoadKind::Resistance);
    read = ReadRowKindCell(*read.Plan, 3, "");
    ASSERT_TRUE(read.Plan);
    EXPECT_TRUE(read.Plan->RowKind.empty());
    read = ReadRowKindCell({}, 3, "мощность");
    EXPECT_FALSE(read.Plan);
    EXPECT_EQ(read.Problem, "Вид нагрузки: «мощность» не подходит; можно current, power, resistance");
}

// What the cells make is what a job saved with it reads back.
TEST(WiringFields, CellsMakeThePlanAJobReadsBack)
{
    WiringPlan plan = *ReadParentCell({}, 5, "2").Plan;
    plan = *ReadParentCell(plan, 3, "0").Plan;
    plan = *ReadRowKindCell(plan, 2, "power").Plan;
    plan.Feeders = {{4, 25, 1.5}};
    Job job{"12", "10", "5", {}, {}, {}, {}, {}};
    for (int n = 1; n <= 5; ++n)
        job.Rows.push_back({"10", "1", "", "", "", ""});
    job.Wiring = plan;
    EXPECT_EQ(ReadJob(WriteJob(job)).Job.Wiring, plan);
}

TEST(WiringFields, NewFeederRunsToTheLastLoadAlongTheLine)
{
    WiringPlan plan;
    EXPECT_EQ(NewFeeder(plan, {10, 20, 5}), (Feeder{3, 35, std::nullopt}));
    plan.Parent = {0, 0};  // row 2 from the supply
    EXPECT_EQ(NewFeeder(plan, {10, 20, 5}), (Feeder{3, 25, std::nullopt}));
    EXPECT_EQ(NewFeeder(plan, {}), (Feeder{1, 0, std::nullopt}));
}
